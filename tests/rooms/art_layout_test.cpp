// Every room's art and every level module's, checked as a player meets it: the
// room's chain script is played through the whole game (the real shell, rooms
// and module loader), and after every command the scene on view is read for
// what a player must be able to read and press.
//
// What is checked, and the judgements behind it:
// - Text: every line of text drawn on the stage (captions, labels, signs, the
//   numbers of a clue, an item's count) is at least 18 stage units high, its
//   font size as drawn. A text written on a box (a filled box of the same art
//   drawn before it that it overlaps: a caption's dark label, a plate, a card)
//   lies inside that box with at least 3 units to spare on every side. The ink
//   is measured with the game font's own advances, from the letters' tops to
//   the baseline (the descenders' feet where a letter hangs), wrapped as the
//   renderer wraps it at the text's width.
// - Magnifier badges (the art kit's dark disc with a glass and handle) lie over
//   nothing a player needs: no other pressable thing, no text and no clue (a
//   clip whose instance name says "clue") but the one its own spot frames. The
//   band's icons slide past one another as the band packs, so a badge in the
//   band is read against the scene and its own icon only.
// - An open examine panel holds all it shows inside its frame.
// - Pressable things: none lies under a Back button (nor, in a scene without
//   one, where the close-ups' Back button stands) or reaches into the item
//   band (but the band's own parts); each is at least 60 x 60 and clear of the
//   options button's corner. Blockers, which only swallow presses, are left out.
// While the room's blocker is up something is moving (a door swinging, a panel
// sliding), and the scene is read only once it has settled.
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "modules/module_room.h"
#include "platform/fakes.h"
#include "platform/headless/script.h"
#include "platform/stage.h"
#include "room2_fixture.h"

namespace esc::test {
namespace {

constexpr double kLeastText = 18;
constexpr double kPadding = 3;
constexpr double kBandLeft = 1150;
constexpr double kLeastPress = 60;
const Rect kOptionsCorner = Rect::of(10, 10, 90, 90);
const Rect kBackSpot = Rect::of(20, 630, 130, 76);  // the close-ups' Back button (room_common's backbtn)
const Rect kStageRect = Rect::of(0, 0, Stage::kWidth, Stage::kHeight);

// The advance of each printable ASCII character, in thousandths of the font
// size, of the game's font (DejaVu Sans) and its bold face; anything else is
// taken as a full em. Its line is 1.164 of the size.
constexpr int kAdvance[2][95] = {
    {318, 401, 460, 838, 636, 950, 780, 275, 390, 390, 500, 838, 318, 361, 318, 337, 636, 636, 636, 636,
     636, 636, 636, 636, 636, 636, 337, 337, 838, 838, 838, 531, 1000, 684, 686, 698, 770, 632, 575, 775,
     752, 295, 295, 656, 557, 863, 748, 787, 603, 787, 695, 635, 611, 732, 684, 989, 685, 611, 685, 390,
     337, 390, 838, 500, 500, 613, 635, 550, 635, 615, 352, 635, 634, 278, 278, 579, 278, 974, 634, 612,
     635, 635, 411, 521, 392, 634, 592, 818, 592, 592, 525, 636, 337, 636, 838},
    {348, 456, 521, 838, 696, 1002, 872, 306, 457, 457, 523, 838, 380, 415, 380, 365, 696, 696, 696, 696,
     696, 696, 696, 696, 696, 696, 400, 400, 838, 838, 838, 580, 1000, 774, 762, 734, 830, 683, 683, 821,
     837, 372, 372, 775, 637, 995, 837, 850, 733, 850, 770, 720, 682, 812, 774, 1103, 771, 724, 725, 457,
     365, 457, 838, 500, 500, 675, 716, 593, 716, 678, 435, 716, 712, 343, 343, 665, 343, 1042, 712, 687,
     716, 716, 493, 595, 478, 712, 652, 924, 645, 652, 582, 712, 365, 712, 838}};
constexpr double kLineHeight = 1.164, kAscenderTop = 0.16, kDescent = 0.236;

double ems(std::string_view s, bool bold) {
    double w = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        unsigned char ch = s[i];
        if (ch >= 32 && ch < 127) w += kAdvance[bold][ch - 32] / 1000.0;
        else if ((ch & 0xc0) != 0x80) w += 1;  // the first byte of a character beyond ASCII
    }
    return w;
}

// The box the text's ink fills, in the text's own units: its lines wrapped at
// the box's width word by word, as the renderer does.
Rect inkOf(const Shape& s, const std::string& words) {
    double size = s.fontSize, widest = 0, line = 0;
    int lines = 1;
    std::istringstream in(words);
    std::string word;
    while (in >> word) {
        double w = ems(word, s.bold) * size, gap = line > 0 ? ems(" ", s.bold) * size : 0;
        if (s.w > 0 && line > 0 && line + gap + w > s.w) {
            widest = std::max(widest, line);
            line = w;
            ++lines;
        } else {
            line += gap + w;
        }
    }
    widest = std::max(widest, line);
    double h = lines * kLineHeight * size;
    double x0 = s.x;
    if (s.align == TextAlign::Centre) x0 += (s.w - widest) / 2;
    else if (s.align == TextAlign::Right) x0 += s.w - widest;
    // Each line box holds the ink from the ascenders' tops down to the baseline,
    // or to the descenders' feet where a letter hangs below it.
    const double top = s.y + std::max(0.0, (s.h - h) / 2);
    const bool hangs = words.find_first_of("gjpqy,;()[]{}|@$Q_") != std::string::npos;
    return Rect{x0, top + kAscenderTop * size, x0 + widest, top + h - (hangs ? 0 : kDescent) * size};
}

bool overlaps(const Rect& a, const Rect& b, double by = 0.5) {
    return !a.empty() && !b.empty() && std::min(a.right, b.right) - std::max(a.left, b.left) > by &&
           std::min(a.bottom, b.bottom) - std::max(a.top, b.top) > by;
}

bool holds(const Rect& outer, const Rect& inner, double margin) {
    return inner.left >= outer.left + margin - 0.01 && inner.right <= outer.right - margin + 0.01 &&
           inner.top >= outer.top + margin - 0.01 && inner.bottom <= outer.bottom - margin + 0.01;
}

double yScale(const Matrix& m) { return std::hypot(m.c, m.d); }

// Room 1's panels lie over its dark "panel_mc", the other rooms' over "panel_stop".
bool isBlocker(const Clip& c) {
    return c.name == "stop_mc" || c.name == "panel_stop" || c.name == "panel_mc" || c.name.ends_with("_hit");
}
bool isBackButton(const Clip& c) { return c.name == "backbtn" || c.name == "back_btn" || c.name == "backbutton"; }
bool isBandPart(const Clip& c) {
    return c.name == "inventory" || c.name == "next_inv" || c.name == "prev_inv" || isBlocker(c);
}
bool pressable(const Clip& c) { return c.hasHandlers(PointerEvent::Press) || c.hasHandlers(PointerEvent::Click); }

// The magnifier badge as the art kit draws it: a dark disc ringed in cream,
// then the glass.
bool startsBadge(const std::vector<const Shape*>& art, size_t i) {
    const Shape& s = *art[i];
    return s.kind == ShapeKind::Ellipse && s.hasFill && s.fill == 0x00000060 && s.hasStroke && s.stroke == 0xfff6d8ff &&
           i + 1 < art.size() && art[i + 1]->kind == ShapeKind::Ellipse;
}

// What the scene on view draws and takes presses on, in stage units.
struct Seen {
    struct Text { const Clip* clip; std::string words; Rect ink; double height; Rect boxAt; bool boxed; const Clip* icon; };
    // icon: the band's icon a part belongs to (null in the scene)
    struct Press { const Clip* clip; Rect at; bool band; const Clip* icon; };
    struct Badge { const Clip* clip; Rect at; const Clip* icon; };
    std::vector<Text> texts;
    std::vector<Press> presses;
    std::vector<Badge> badges;
    std::vector<std::pair<const Clip*, Rect>> clues, backButtons;
    bool panelOpen = false;  // a panel's blocker is up (one sliding out after its close is no longer read)
};

void look(const Clip& c, const Matrix& parent, bool inBand, bool inPanel, const Clip* icon, Seen& seen) {
    if (!c.alive() || !c.visible || c.alpha <= 0.01) return;
    if (c.passThrough && c.parent() && c.parent()->name == "inventory") return;  // a used item's icon leaving the band
    const Matrix m = parent * c.localMatrix();
    inBand = inBand || isBandPart(c);
    if (!icon && c.parent() && c.parent()->name == "inventory") icon = &c;
    if (c.name.starts_with("panel") && c.name.ends_with("_mc") && !c.children().empty()) {
        // An examine panel is read while it is open and has come to rest: its frame wholly on the stage.
        if (!seen.panelOpen || !holds(kStageRect, c.children().front()->screenBounds(), 0)) return;
        inPanel = true;
    }
    const Rect whole = c.screenBounds();
    if (!overlaps(whole, kStageRect)) return;
    if (pressable(c) && !isBlocker(c)) seen.presses.push_back({&c, whole, inBand, icon});
    if (isBackButton(c)) seen.backButtons.push_back({&c, whole});
    if (c.name.find("clue") != std::string::npos) seen.clues.push_back({&c, whole});
    const auto art = c.art();
    std::vector<std::pair<Rect, size_t>> boxes;  // filled boxes of this art, in stage units, with their place
    for (size_t i = 0; i < art.size(); ++i) {
        const Shape& s = *art[i];
        const Rect at = m.apply(s.bounds());
        if ((s.kind == ShapeKind::Rect || s.kind == ShapeKind::RoundRect) && s.hasFill && (s.fill & 0xff) >= 0x40)
            boxes.push_back({at, i});
        if (startsBadge(art, i)) seen.badges.push_back({&c, at, icon});
        if (s.kind != ShapeKind::Text) continue;
        const std::string& words = s.ownerText ? c.text : s.text;
        if (words.find_first_not_of(' ') == std::string::npos) continue;
        Seen::Text t{&c, words, m.apply(inkOf(s, words)), s.fontSize * yScale(m), {}, false, icon};
        if (!overlaps(t.ink, kStageRect)) continue;
        // Its box: the last filled box drawn before it that its ink overlaps.
        for (auto it = boxes.rbegin(); it != boxes.rend(); ++it)
            if (it->second < i && overlaps(it->first, t.ink)) {
                t.boxAt = it->first;
                t.boxed = true;
                break;
            }
        seen.texts.push_back(t);
    }
    for (auto& ch : c.children()) look(*ch, m, inBand, inPanel, icon, seen);
}

std::string where(const Rect& r) {
    std::ostringstream o;
    o << std::lround(r.left) << "," << std::lround(r.top) << " to " << std::lround(r.right) << "," << std::lround(r.bottom);
    return o.str();
}

std::string nameOf(const Clip& c, const Clip& room) {
    std::string p;
    for (const Clip* k = &c; k && k != &room; k = k->parent())
        p = (k->name.empty() ? std::string(k->symbol() ? k->symbol()->name : "?") : k->name) + (p.empty() ? "" : "." + p);
    return p;
}

// What is wrong with the scene on view, one line each ("scene: part: rule"),
// with the script line where it was first seen.
void faultsOf(Clip& room, const std::string& scene, int line, std::map<std::string, int>& out) {
    bool panelOpen = false;
    for (const char* blocker : {"panel_stop", "panel_mc"})
        if (Clip* b = room.child(blocker)) panelOpen = panelOpen || isShown(*b);
    Seen seen;
    seen.panelOpen = panelOpen;
    const Matrix world = room.parent() ? room.parent()->worldMatrix() : Matrix{};
    if (!panelOpen) {
        look(room, world, false, false, nullptr, seen);
    } else {
        // The scene lies under the panel's blocker: what is read is the panel and the band.
        const Matrix m = world * room.localMatrix();
        for (auto& ch : room.children())
            if (isBandPart(*ch) || (ch->name.starts_with("panel") && ch->name != "panel_mc")) look(*ch, m, false, false, nullptr, seen);
    }
    auto fault = [&](const Clip& c, const std::string& rule) { out.emplace(scene + ": " + nameOf(c, room) + ": " + rule, line); };
    auto figure = [](double v) { return std::to_string((int)std::floor(v)); };

    for (auto& t : seen.texts) {
        if (t.height < kLeastText - 0.01) fault(*t.clip, "text \"" + t.words + "\" is " + figure(t.height) + " units high");
        if (t.boxed && !holds(t.boxAt, t.ink, kPadding)) fault(*t.clip, "text \"" + t.words + "\" leaves under " + std::to_string((int)kPadding) + " units of its box free (ink " + where(t.ink) + ", box " + where(t.boxAt) + ")");
    }
    for (auto& p : seen.presses) {
        if (p.at.width() < kLeastPress - 0.01 || p.at.height() < kLeastPress - 0.01)
            fault(*p.clip, "pressable " + figure(p.at.width()) + " x " + figure(p.at.height()));
        if (overlaps(p.at, kOptionsCorner)) fault(*p.clip, "pressable under the options button");
        if (!p.band && p.at.right > kBandLeft + 0.5) fault(*p.clip, "pressable reaches into the item band");
        for (auto& [back, at] : seen.backButtons)
            if (back != p.clip && overlaps(p.at, at)) fault(*p.clip, "pressable under the Back button");
        // Where no Back button shows, a player who pressed Back twice to come
        // out of a close-up lands the second press where it stood.
        if (seen.backButtons.empty() && !panelOpen && overlaps(p.at, kBackSpot))
            fault(*p.clip, "pressable where a close-up's Back button stands");
    }
    // An open panel holds everything it shows inside its frame (a lid or a door swung open too).
    for (auto& ch : room.children()) {
        if (!panelOpen || !ch->name.starts_with("panel") || ch->name == "panel_mc" || !ch->name.ends_with("_mc") || !isShown(*ch))
            continue;
        if (ch->children().empty()) continue;
        const Rect frame = ch->children().front()->screenBounds();
        if (!holds(kStageRect, frame, 0)) continue;
        for (auto& part : ch->children())
            if (part != ch->children().front() && isShown(*part) && !holds(frame, part->screenBounds(), -1))
                fault(*part, "reaches out of its panel");
    }
    for (auto& b : seen.badges) {
        // The pressable thing the badge belongs to: the clip drawing it or the nearest one above.
        const Clip* own = b.clip;
        while (own && !pressable(*own)) own = own->parent();
        // The band's icons slide past each other as it packs: a band badge is read
        // against the scene and its own icon's words only.
        for (auto& p : seen.presses)
            if (p.clip != own && !(b.icon && p.icon) && overlaps(b.at, p.at)) fault(*b.clip, "badge over " + nameOf(*p.clip, room));
        for (auto& t : seen.texts)
            if (!(b.icon && t.icon && b.icon != t.icon) && overlaps(b.at, t.ink)) fault(*b.clip, "badge over the text \"" + t.words + "\"");
        // It may lie on the clue its own spot frames (the spot's centre lies on it), never on another.
        const Point spot = own ? own->screenBounds().centre() : b.at.centre();
        for (auto& [clue, at] : seen.clues) {
            bool framed = at.contains(spot);
            for (const Clip* k = b.clip; k && !framed; k = k->parent()) framed = k == clue;
            if (!framed && overlaps(b.at, at)) fault(*b.clip, "badge over " + nameOf(*clue, room));
        }
    }
}

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The whole game as the program plays a script: every layer's classes, the
// game's art, and the level modules the build packed, served as the content
// server would serve them.
class ArtLayout : public ::testing::TestWithParam<int>, public Harness {
protected:
    static constexpr const char* kServer = "https://content.invalid";

    void SetUp() override {
        ctx.services.modules = &loader;
        loadTheGame(*this);
        checkLibrary();
    }

    // Plays the chain script of level n, reading the scene after every command.
    std::map<std::string, int> playAndLook(int n) {
        const std::string file = std::string(ESCAPE_TEST_SCRIPTS) + (n <= 5 ? "/room" : "/level") + std::to_string(n) + "_chain.txt";
        std::istringstream script(slurp(file));
        std::vector<std::string> lines;
        int unlock = 0;
        for (std::string l; std::getline(script, l);) {
            if (l.starts_with("# options:")) {
                std::istringstream o(l.substr(10));
                std::string opt;
                long v = 0;
                while (o >> opt >> v) {
                    if (opt == "--seed") fakes.random = SeededRandom((uint64_t)v);
                    if (opt == "--unlock") unlock = (int)v;
                }
            }
            lines.push_back(l);
        }
        auto root = ctx.library.create("Mainclass");
        auto* main = dynamic_cast<Mainclass*>(root.get());
        EXPECT_TRUE(main);
        if (!main) return {};
        main->shippedDigests = digests();
        if (unlock > main->selectCnt) main->selectCnt = unlock;
        main->setContentServer(kServer);
        for (int m = 6; m <= 10; ++m) {
            std::string bytes = slurp(std::string(ESCAPE_MODULES_DIR) + "/content/game/varnholt/level" + std::to_string(m) + ".lvl");
            HttpResult r;
            r.ok = true;
            r.status = 200;
            r.bytes.assign(bytes.begin(), bytes.end());
            fakes.http.responses[main->URLArray[m]] = std::move(r);
        }
        ctx.stage.setRoot(root);
        // A download is handed over inside a wait, as in a headless run.
        fakes.http.hold = true;
        ScriptHost host;
        host.settle = [&](double) {
            fakes.http.release();
            return true;
        };
        host.quitRequested = [&] { return fakes.app.quitAsked; };
        host.aliases = [&] { return std::map<std::string, Clip*>{{"room", main->levelRoom()}}; };
        ScriptRunner runner(ctx, host);
        std::map<std::string, int> faults;
        int lineNo = 0;
        bool played = false;
        for (const std::string& l : lines) {
            ++lineNo;
            // What follows the level (its result screens) is the shell's, not the art's.
            if (played && !main->levelRoom()) break;
            ScriptRunner::Answer a = runner.run(l);
            if (!a.ok) {
                ADD_FAILURE() << file << ":" << lineNo << ": " << a.error;
                break;
            }
            Clip* room = main->levelRoom();
            auto* r = dynamic_cast<RoomBase*>(room);
            if (!a.command || !r || !room->onStage()) continue;
            played = true;
            if (Clip* stop = room->child("stop_mc"); stop && isShown(*stop)) continue;  // something is moving
            faultsOf(*room, "level" + std::to_string(n) + " " + r->debugState().value("scene", std::string("?")), lineNo, faults);
        }
        return faults;
    }

    std::map<int, std::string> digests() {
        std::map<int, std::string> out;
        auto doc = nlohmann::json::parse(slurp(std::string(ESCAPE_MODULES_DIR) + "/module_digests.json"));
        for (auto& [k, v] : doc.items()) out[std::stoi(k)] = v.get<std::string>();
        return out;
    }

    GameModuleLoader loader{ctx};
};

TEST_P(ArtLayout, EverySceneOnTheWayOutIsReadableAndPressable) {
    for (const auto& [f, line] : playAndLook(GetParam())) ADD_FAILURE() << f << " (from the chain's line " << line << " on)";
}

INSTANTIATE_TEST_SUITE_P(Levels, ArtLayout, ::testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9, 10),
                         [](const auto& info) { return "level" + std::to_string(info.param); });

}  // namespace
}  // namespace esc::test
