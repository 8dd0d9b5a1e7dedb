// Scripted play (see script.h).
#include "script.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <sstream>
#include <vector>

#include "platform/file_read.h"
#include "platform/find.h"

namespace esc {

namespace {

// A line that ends in \r\n gives no stray \r in its last word, and runs of blanks give no empty
// words. There is no quoting: a PATH or FILE cannot hold a space, and a VALUE that does is cut up
// here, so expect takes its text from restAfter() instead.
std::vector<std::string> words(std::string_view line) {
    std::vector<std::string> out;
    std::string cur;
    for (char ch : line) {
        if (ch == ' ' || ch == '\t' || ch == '\r') {
            // A string that was moved from holds an unspecified value, so it is cleared before the
            // next word is gathered in it.
            if (!cur.empty()) out.push_back(std::move(cur)), cur.clear();
        } else {
            cur += ch;
        }
    }
    // The last word has no blank after it to push it out.
    if (!cur.empty()) out.push_back(std::move(cur));
    return out;
}

// Everything after the first n words, as written (a VALUE may hold spaces).
std::string restAfter(std::string_view line, int n) {
    size_t i = 0;
    auto skipSpace = [&] { while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i; };
    for (int k = 0; k < n; ++k) {
        skipSpace();
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    }
    // After n words the position is at most line.size(), so substr() cannot throw; a line with
    // fewer words gives an empty rest. For `expect room.name  "a b" ` and n = 2 the result is `"a
    // b"`, quotes and inner space included.
    skipSpace();
    std::string rest(line.substr(i));
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r')) rest.pop_back();
    return rest;
}

// A plain decimal number as a person writes it: -12, 3.5, 1e3. No hex, no
// "inf" or "nan", no leading "+", and nothing after it (a NUL ends no word).
bool number(const std::string& s, double& out) {
    // The spelling is checked by hand first because strtod() alone would also take hex, "inf", a
    // leading "+" and leading blanks.
    size_t i = 0, n = s.size();
    auto digits = [&] {
        size_t from = i;
        while (i < n && s[i] >= '0' && s[i] <= '9') ++i;
        return i > from;
    };
    if (i < n && s[i] == '-') ++i;
    bool whole = digits();
    bool fraction = false;
    if (i < n && s[i] == '.') {
        ++i;
        fraction = digits();
    }
    // Digits on one side of the point are enough: "5." and ".5" pass, while "-", "." and the empty
    // string do not.
    if (!whole && !fraction) return false;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < n && (s[i] == '-' || s[i] == '+')) ++i;
        // An exponent needs a digit of its own, so "1e" and "1e+" are refused.
        if (!digits()) return false;
    }
    if (i != n) return false;
    char* end = nullptr;
    // The spelling "1e999" passes the checks above but converts to infinity, which isfinite()
    // refuses; out has been written by then, so a caller must not use it after false. The test on
    // end also refuses a conversion that stops early, as at the point under a locale that writes
    // decimals with a comma.
    out = std::strtod(s.c_str(), &end);
    return end == s.c_str() + n && std::isfinite(out);
}

// The longest wait a script may ask for: a day of game time, which the game
// passes in well under a second. Anything longer is a mistake, not a test.
constexpr double kMaxWaitMs = 24 * 3600 * 1000.0;
// Values in `expect` are JSON; deeper than this they are not a dump's value.
constexpr int kMaxValueDepth = 64;
// Pointer moves stay within this far off the stage.
constexpr double kFarOff = 100000;

// JSON as one line; text that is not UTF-8 (a script may hold any bytes) is
// shown with replacement characters instead of stopping the run.
std::string jsonText(const nlohmann::json& j) { return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

// The edges count as on the stage, as they do in centreOf().
bool onStage(double x, double y) { return x >= 0 && y >= 0 && x <= Stage::kWidth && y <= Stage::kHeight; }

std::string offStage(const char* cmd, double x, double y) {
    std::ostringstream os;
    os << cmd << ": (" << x << ", " << y << ") lies outside the stage (0 to " << Stage::kWidth << ", 0 to " << Stage::kHeight << ")";
    return os.str();
}

// An answer with command set is what keeps runAll() from passing over the line as if it were
// blank.
ScriptRunner::Answer fail(std::string msg) {
    ScriptRunner::Answer a;
    a.command = true;
    a.ok = false;
    a.error = std::move(msg);
    return a;
}

// With no output, an interactive run prints "ok" for this answer and a plain run prints nothing.
ScriptRunner::Answer done(std::string output = {}) {
    ScriptRunner::Answer a;
    a.command = true;
    a.output = std::move(output);
    return a;
}

// The value as a script writes it: JSON when it reads as JSON (3, true, null,
// "a b"), otherwise the bare word as a string (s5, playPage).
nlohmann::json parseValue(const std::string& text) {
    if (!jsonDepthWithin(text, kMaxValueDepth)) return text;  // the caller refuses it first
    // A bare word such as playPage makes the parser throw, so the exception is the ordinary way to
    // the string case. A number too large for a double throws as well and is kept as its text.
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception&) {
        return text;
    }
}

// Gives the point where a tap on the clip lands: the centre of its bounds on the screen. On false
// the reason is in error and c must not be used, as it may already hold a centre that lies off the
// stage.
bool centreOf(Clip& clip, Point& c, std::string& error) {
    Rect r = clip.screenBounds();
    if (r.empty()) { error = "'" + clip.path() + "' draws nothing to tap"; return false; }
    c = r.centre();
    if (c.x < 0 || c.y < 0 || c.x > Stage::kWidth || c.y > Stage::kHeight) {
        std::ostringstream os;
        os << "the centre of '" << clip.path() << "' (" << c.x << ", " << c.y << ") lies outside the stage";
        error = os.str();
        return false;
    }
    return true;
}

}  // namespace

// How long a `wait` lets a download under way finish before time passes
// without it (a server that stalls must not stall the script for ever).
constexpr double kSettleMs = 20000;

ScriptRunner::ScriptRunner(Context& ctx, ScriptHost host) : ctx_(ctx), host_(std::move(host)) {
    if (!host_.wait) host_.wait = [this](double ms) { ctx_.loop.advance(ms); };
    heldBefore_ = ctx_.loop.inboxHeld();
    if (host_.settle) ctx_.loop.holdInbox(true);
}

ScriptRunner::~ScriptRunner() { ctx_.loop.holdInbox(heldBefore_); }

// Turns a PATH into one clip, or gives null with the reason in error. With shownOnly the search is
// left to findOne(), as for commands that act like a finger; without it, hidden clips can be
// inspected too.
Clip* ScriptRunner::locate(const std::string& path, bool shownOnly, std::string& error) {
    Clip* root = ctx_.stage.root();
    if (!root) { error = "there is no root clip"; return nullptr; }
    auto aliases = host_.aliases ? host_.aliases() : std::map<std::string, Clip*>{};
    if (shownOnly) return findOne(*root, path, error, aliases);
    // Hidden clips count too; of several, the one that is shown is meant.
    PathMatch m = findPath(*root, path, aliases, false);
    if (!m.error.empty()) { error = m.error; return nullptr; }
    // A single match is taken even when it is hidden.
    if (m.clips.size() == 1) return m.clips[0];
    std::vector<Clip*> shown;
    for (Clip* c : m.clips)
        if (isShown(*c)) shown.push_back(c);
    // Three matches of which one is shown give that one. None or two shown leave the path
    // ambiguous, and the message then counts all the matches, here 3.
    if (shown.size() == 1) return shown[0];
    error = "'" + path + "' names " + std::to_string(m.clips.size()) + " clips";
    return nullptr;
}

ScriptRunner::Answer ScriptRunner::tap(const std::string& path) {
    std::string err;
    Clip* c = locate(path, true, err);
    if (!c) return fail("tap " + path + ": " + err);
    Point p;
    if (!centreOf(*c, p, err)) return fail("tap " + path + ": " + err);
    tapAt(ctx_.stage, p);
    return done();
}

ScriptRunner::Answer ScriptRunner::expect(const std::string& key, const std::string& value) {
    // The dump is taken afresh for this command, and got points into it, so doc has to live until
    // the message is built.
    nlohmann::json doc = dumpState(ctx_);
    nlohmann::json want = parseValue(value);
    const nlohmann::json* got = lookupKey(doc, key);
    // A missing key matches null and false but not 0. A string in the dump is compared with the
    // text as written when that text reads as some other JSON: the label "3" satisfies `expect KEY
    // 3`, although 3 parses as a number.
    bool same;
    if (!got) same = want.is_null() || want == false;  // the dump lists only what is set
    else if (got->is_string() && !want.is_string()) same = *got == value;
    else same = *got == want;
    if (same) return done();
    return fail("expect " + key + ": expected " + jsonText(want) + ", got " + (got ? jsonText(*got) : std::string("nothing")));
}

ScriptRunner::Answer ScriptRunner::run(std::string_view line) {
    auto w = words(line);
    if (w.empty() || w[0][0] == '#') return {};
    const std::string& cmd = w[0];
    Answer a;
    if (cmd == "tap") {
        if (w.size() != 2) return fail("usage: tap PATH");
        a = tap(w[1]);
    } else if (cmd == "tapxy") {
        double x, y;
        if (w.size() != 3 || !number(w[1], x) || !number(w[2], y)) return fail("usage: tapxy X Y");
        // As with tap: nothing off the stage can be pressed by a finger.
        if (!onStage(x, y)) return fail(offStage("tapxy", x, y));
        tapAt(ctx_.stage, {x, y});
        a = done();
    } else if (cmd == "centre") {
        // Where a tap of PATH would land, for a driver that presses there itself
        // (a browser test with real touches).
        if (w.size() != 2) return fail("usage: centre PATH");
        std::string err;
        Clip* c = locate(w[1], true, err);
        Point p;
        if (!c || !centreOf(*c, p, err)) return fail("centre " + w[1] + ": " + err);
        a = done(jsonText({{"x", p.x}, {"y", p.y}}));
    } else if (cmd == "press") {
        if (w.size() != 2) return fail("usage: press PATH");
        std::string err;
        Clip* c = locate(w[1], true, err);
        Point p;
        if (!c || !centreOf(*c, p, err)) return fail("press " + w[1] + ": " + err);
        ctx_.stage.pointerDown(p);
        a = done();
    } else if (cmd == "pressxy") {
        // The first half of a tap at stage coordinates: with move and release, a drag.
        double x, y;
        if (w.size() != 3 || !number(w[1], x) || !number(w[2], y)) return fail("usage: pressxy X Y");
        if (!onStage(x, y)) return fail(offStage("pressxy", x, y));
        ctx_.stage.pointerMove({x, y});
        ctx_.stage.pointerDown({x, y});
        a = done();
    } else if (cmd == "move") {
        double x, y;
        if (w.size() != 3 || !number(w[1], x) || !number(w[2], y)) return fail("usage: move X Y");
        if (std::abs(x) > kFarOff || std::abs(y) > kFarOff) return fail("move: the point lies too far off the stage");
        ctx_.stage.pointerMove({x, y});
        a = done();
    } else if (cmd == "release") {
        if (w.size() != 1) return fail("usage: release");
        ctx_.stage.pointerUp(ctx_.stage.pointer());
        a = done();
    } else if (cmd == "wait") {
        double ms;
        if (w.size() != 2 || !number(w[1], ms) || ms < 0) return fail("usage: wait MS (a number of milliseconds, 0 or more)");
        if (ms > kMaxWaitMs) return fail("wait: at most 86400000 ms (a day) at a time");
        if (host_.settle) {
            host_.settle(kSettleMs);
            ctx_.loop.takeInbox();
        }
        host_.wait(ms);
        a = done();
    } else if (cmd == "key") {
        if (w.size() != 2 || w[1] != "back") return fail("usage: key back");
        if (!ctx_.stage.keyDown(Key::Back) && ctx_.services.app) ctx_.services.app->quit();  // the system's own action
        a = done();
    } else if (cmd == "focus") {
        if (w.size() != 2 || (w[1] != "lost" && w[1] != "gained")) return fail("usage: focus lost|gained");
        ctx_.stage.focusChanged(w[1] == "gained");
        a = done();
    } else if (cmd == "dump") {
        if (w.size() != 1) return fail("usage: dump");
        a = done(jsonText(dumpState(ctx_)));
    } else if (cmd == "expect") {
        if (w.size() < 3) return fail("usage: expect KEY VALUE");
        if (!jsonDepthWithin(restAfter(line, 2), kMaxValueDepth))
            return fail("expect " + w[1] + ": the value nests deeper than " + std::to_string(kMaxValueDepth) + " levels");
        a = expect(w[1], restAfter(line, 2));
    } else if (cmd == "shot") {
        if (w.size() != 2) return fail("usage: shot FILE.png");
        if (!host_.shot) return fail("shot: this run cannot render");
        std::string err;
        if (!host_.shot(w[1], err)) return fail("shot " + w[1] + ": " + err);
        a = done();
    } else if (cmd == "tree") {
        if (w.size() != 2) return fail("usage: tree PATH");
        std::string err;
        Clip* c = locate(w[1], false, err);
        if (!c) return fail("tree " + w[1] + ": " + err);
        a = done(jsonText(clipTree(*c)));
    } else if (cmd == "expectframe") {
        if (w.size() != 3) return fail("usage: expectframe PATH N");
        std::string err;
        Clip* c = locate(w[1], false, err);
        if (!c) return fail("expectframe " + w[1] + ": " + err);
        double n;
        bool same;
        if (number(w[2], n)) same = c->currentFrame() == n;
        else same = c->currentLabel() && *c->currentLabel() == w[2];
        if (!same) {
            std::string actual = std::to_string(c->currentFrame());
            if (c->currentLabel()) actual += " (\"" + *c->currentLabel() + "\")";
            return fail("expectframe " + w[1] + ": expected " + w[2] + ", got " + actual);
        }
        a = done();
    } else if (cmd == "expectvisible") {
        if (w.size() != 3 || (w[2] != "true" && w[2] != "false")) return fail("usage: expectvisible PATH true|false");
        Clip* root = ctx_.stage.root();
        if (!root) return fail("expectvisible: there is no root clip");
        PathMatch m = findPath(*root, w[1], host_.aliases ? host_.aliases() : std::map<std::string, Clip*>{}, false);
        bool shown = false;
        for (Clip* c : m.clips) shown = shown || isShown(*c);
        if (shown != (w[2] == "true"))
            return fail("expectvisible " + w[1] + ": expected " + w[2] + ", got " + (shown ? "true" : "false") +
                        (m.error.empty() ? std::string() : " (" + m.error + ")"));
        a = done();
    } else {
        return fail("unknown command '" + cmd + "'");
    }
    // What the command set off for "now" (posted events, 0 ms delays) runs before the next one.
    ctx_.loop.runUntilUs(ctx_.loop.nowUs());
    return a;
}

int ScriptRunner::runAll(const std::function<bool(std::string&)>& nextLine, std::ostream& out, std::ostream& err,
                         bool interactive, const std::string& source) {
    std::string line;
    int lineNo = 0;
    int code = 0;
    while (nextLine(line)) {
        // Blank lines and comments are counted too, so the number agrees with the script as an
        // editor shows it.
        ++lineNo;
        Answer a = run(line);
        if (!a.command) continue;
        if (!a.ok) {
            if (interactive) {
                // endl flushes, so a program that drives the run through a pipe gets this answer
                // before it has to send the next line.
                out << "error: line " << lineNo << ": " << a.error << std::endl;
                code = 1;
            } else {
                err << source << ":" << lineNo << ": " << a.error << std::endl;
                return 1;
            }
        } else if (!a.output.empty()) {
            out << a.output << std::endl;
        } else if (interactive) {
            out << "ok" << std::endl;
        }
        // Asked after a command; a blank line or a comment has already gone back to the top of the
        // loop.
        if (host_.quitRequested && host_.quitRequested()) break;
    }
    return interactive ? 0 : code;
}

nlohmann::json dumpState(const Context& ctx) {
    Clip* root = ctx.stage.root();
    // A null document holds no keys, so without a root clip `expect KEY null` passes for any key.
    if (!root) return nullptr;
    nlohmann::json d = root->debugState();
    // The root entry below needs an object to go into, so a state of another kind is replaced by
    // an empty one.
    if (!d.is_object()) d = nlohmann::json::object();
    // A state that has its own "root" entry keeps it unchanged.
    if (!d.contains("root")) {
        const std::string* label = root->currentLabel();
        d["root"] = {{"frame", root->currentFrame()}, {"label", label ? nlohmann::json(*label) : nlohmann::json(nullptr)}};
    }
    return d;
}

nlohmann::json clipTree(const Clip& c) {
    nlohmann::json j;
    j["name"] = c.name;
    // This is the name of the symbol, not its className; a clip without a symbol shows null.
    j["class"] = c.symbol() ? nlohmann::json(c.symbol()->name) : nlohmann::json(nullptr);
    j["frame"] = c.currentFrame();
    const std::string* label = c.currentLabel();
    j["label"] = label ? nlohmann::json(*label) : nlohmann::json(nullptr);
    j["visible"] = c.visible;
    j["alpha"] = c.alpha;
    j["x"] = c.x;
    j["y"] = c.y;
    j["text"] = c.text;
    // Only a clip that glows says so, so trees of clips without one read as before.
    if (c.glow) {
        // Room for #, six digits and the closing NUL; the mask keeps the value to six digits, so
        // 0x3366 is written as #003366.
        char colour[8];
        std::snprintf(colour, sizeof colour, "#%06x", (unsigned)(c.glow->color & 0xffffff));
        j["glow"] = {{"color", colour}, {"alpha", c.glow->alpha}, {"blurX", c.glow->blurX},
                     {"blurY", c.glow->blurY}, {"strength", c.glow->strength}, {"quality", c.glow->quality}};
    }
    // Starts as an array so that a clip without live children shows [] and not null.
    nlohmann::json kids = nlohmann::json::array();
    for (auto& ch : c.children())
        if (ch->alive()) kids.push_back(clipTree(*ch));
    j["children"] = std::move(kids);
    return j;
}

// Follows the key part by part and returns a pointer into doc, so the result is good only while
// doc lives unchanged. For "gameScore.3" the first part finds the list and the second its element
// at index 2.
const nlohmann::json* lookupKey(const nlohmann::json& doc, std::string_view key) {
    const nlohmann::json* cur = &doc;
    size_t start = 0;
    // With <=, a key that ends in a dot still has a last, empty part, which is looked up like the
    // others.
    while (start <= key.size()) {
        size_t dot = key.find('.', start);
        std::string part(key.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (cur->is_object()) {
            auto it = cur->find(part);
            if (it == cur->end()) return nullptr;
            cur = &*it;
        } else if (cur->is_array()) {
            double n;
            // Refuses 0, 2.5 and positions past the end before the cast, so the index that is used
            // lies within the list. An empty list has no valid position.
            if (!number(part, n) || n < 1 || n > (double)cur->size() || n != std::floor(n)) return nullptr;
            cur = &(*cur)[(size_t)n - 1];
        } else {
            // Parts are left over but the value is a plain one with nothing inside it.
            return nullptr;
        }
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return cur;
}

}  // namespace esc
