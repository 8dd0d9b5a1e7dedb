// Loading and checking asset files. The format (JSON):
//
//   { "symbols": { "<name>": {
//       "class": "<C++ class>",            optional; default: a class of the symbol's own name, if any
//       "frames": 5,                       optional, default 1
//       "labels": { "bg1": 1, "s1": 2 },   optional
//       "art": [ { <shape>, "frames": <frames> } ],          drawn under the children
//       "children": [ { "name": "hit1", "symbol": "<name>" | "shape": { <shape> },
//                       "frames": <frames>, "x", "y", "scale", "scaleX", "scaleY",
//                       "rotation", "alpha", "visible", "buttonMode", "passThrough" } ] } } }
//
//   <frames>: absent (every frame), a number, a label, or a list of numbers,
//             labels and [from, to] ranges.
//   <shape>:  "type": rect | roundrect | ellipse | polygon | line | text | image, with
//             x, y, w, h (box shapes; text may leave out h), radius (roundrect),
//             points [[x, y], ...] (polygon, line), fill / stroke ("#rgb", "#rrggbb",
//             "#rrggbbaa" or "none"), strokeWidth, and for text: text, size, bold,
//             align (left | centre | right), color; for image: file (under assets/).
//
// Every fault is reported with the file and the JSON path of the offending value.
#include "library.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "context.h"
#include "file_read.h"

namespace esc {

using nlohmann::json;

namespace {

thread_local Context* tConstructing = nullptr;

// Limits that keep hostile art from costing the game its memory, its stack or
// its arithmetic: every number is checked against its range before it is used
// or cast, and symbols nest no deeper than the clip code walks by recursion.
constexpr size_t kMaxFileBytes = 64u << 20;
constexpr int kMaxJsonDepth = 64;
constexpr int kMaxFrames = 10000;
constexpr int kMaxNesting = 64;

struct Range {
    double lo, hi;
};

// The range of each numeric field, in stage units, degrees and factors:
// generous beside any real art, small enough that products stay finite.
Range rangeOf(const char* key) {
    static const std::map<std::string, Range> ranges = {
        {"x", {-1e5, 1e5}},       {"y", {-1e5, 1e5}},      {"w", {0, 1e5}},         {"h", {0, 1e5}},
        {"radius", {0, 1e5}},     {"strokeWidth", {0, 1e3}}, {"size", {0, 1e3}},     {"scale", {-1e3, 1e3}},
        {"scaleX", {-1e3, 1e3}},  {"scaleY", {-1e3, 1e3}}, {"rotation", {-36000, 36000}}, {"alpha", {0, 1}},
        {"point", {-1e5, 1e5}}};
    auto it = ranges.find(key);
    return it == ranges.end() ? Range{-1e5, 1e5} : it->second;
}

std::string numberText(double v) {
    std::ostringstream os;
    os << v;
    return os.str();
}

// A whole number from lo to hi, read without a narrowing cast (4294967297 is
// not 1, 1e19 is not anything).
bool wholeIn(const json& v, int64_t lo, int64_t hi, int& out) {
    if (v.is_number_unsigned()) {
        uint64_t u = v.get<uint64_t>();
        if (u > (uint64_t)hi || (int64_t)u < lo) return false;
        out = (int)u;
        return true;
    }
    if (!v.is_number_integer()) return false;
    int64_t i = v.get<int64_t>();
    if (i < lo || i > hi) return false;
    out = (int)i;
    return true;
}

// Image files are named relative to the asset folder and stay inside it.
bool plainRelativePath(const std::string& file) {
    if (file.empty() || file[0] == '/' || file.find('\\') != std::string::npos || file.find('\0') != std::string::npos)
        return false;
    size_t start = 0;
    while (start <= file.size()) {
        size_t slash = file.find('/', start);
        std::string part = file.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return true;
}

struct Parser {
    std::string file;
    std::vector<std::string> faults;
    std::string assetDir;  // where image files must be found; empty: not checked

    void fault(const std::string& where, const std::string& what) { faults.push_back(file + ": " + where + ": " + what); }

    bool checkKeys(const json& j, const std::string& where, std::initializer_list<const char*> allowed) {
        bool ok = true;
        for (auto& item : j.items()) {
            const std::string& k = item.key();
            if (std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return k == a; })) {
                fault(where, "unknown field '" + k + "'");
                ok = false;
            }
        }
        return ok;
    }

    bool number(const json& j, const char* key, const std::string& where, double& out, bool required) {
        if (!j.contains(key)) {
            if (required) fault(where, std::string("missing field '") + key + "'");
            return !required;
        }
        if (!j[key].is_number()) { fault(where + "." + key, "expected a number"); return false; }
        double v = j[key].get<double>();
        Range r = rangeOf(key);
        if (!(v >= r.lo && v <= r.hi)) {
            fault(where + "." + key, "expected a number from " + numberText(r.lo) + " to " + numberText(r.hi) + ", not " + j[key].dump());
            return false;
        }
        out = v;
        return true;
    }

    // An image file must lie inside the asset folder and be there now, not
    // only when it is first drawn.
    bool imageFile(const std::string& name, const std::string& where) {
        namespace fs = std::filesystem;
        if (!plainRelativePath(name)) {
            fault(where, "expected a path inside the asset folder, not '" + name + "'");
            return false;
        }
        if (assetDir.empty()) return true;
        std::error_code ec;
        fs::path root = fs::weakly_canonical(assetDir, ec);
        fs::path real = fs::weakly_canonical(fs::path(assetDir) / name, ec);
        auto [r, f] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
        if (ec || r != root.end()) {
            fault(where, "'" + name + "' leads out of the asset folder");
            return false;
        }
        if (!fs::is_regular_file(real, ec)) {
            fault(where, "no image file '" + name + "' in the asset folder");
            return false;
        }
        return true;
    }

    bool boolean(const json& j, const char* key, const std::string& where, bool& out) {
        if (!j.contains(key)) return true;
        if (!j[key].is_boolean()) { fault(where + "." + key, "expected true or false"); return false; }
        out = j[key].get<bool>();
        return true;
    }

    bool color(const json& j, const char* key, const std::string& where, bool& has, Color& out) {
        if (!j.contains(key)) return true;
        if (!j[key].is_string()) { fault(where + "." + key, "expected a colour string"); return false; }
        std::string s = j[key];
        if (s == "none") { has = false; return true; }
        auto hex = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        };
        std::string h = s.size() > 1 && s[0] == '#' ? s.substr(1) : "";
        if (h.size() == 3) h = {h[0], h[0], h[1], h[1], h[2], h[2]};
        if (h.size() == 6) h += "ff";
        if (h.size() != 8 || std::any_of(h.begin(), h.end(), [&](char c) { return hex(c) < 0; })) {
            fault(where + "." + key, "bad colour '" + s + "'");
            return false;
        }
        Color c = 0;
        for (char ch : h) c = (c << 4) | (Color)hex(ch);
        out = c;
        has = true;
        return true;
    }

    bool shape(const json& j, const std::string& where, Shape& s, bool allowFrames) {
        if (!j.is_object()) { fault(where, "expected an object"); return false; }
        bool ok = true;
        if (allowFrames)
            ok &= checkKeys(j, where, {"type", "x", "y", "w", "h", "radius", "points", "fill", "stroke", "strokeWidth",
                                       "text", "size", "bold", "align", "color", "file", "frames"});
        else
            ok &= checkKeys(j, where, {"type", "x", "y", "w", "h", "radius", "points", "fill", "stroke", "strokeWidth",
                                       "text", "size", "bold", "align", "color", "file"});
        if (!j.contains("type") || !j["type"].is_string()) { fault(where, "missing field 'type'"); return false; }
        static const std::map<std::string, ShapeKind> kinds = {
            {"rect", ShapeKind::Rect}, {"roundrect", ShapeKind::RoundRect}, {"ellipse", ShapeKind::Ellipse},
            {"polygon", ShapeKind::Polygon}, {"line", ShapeKind::Line}, {"text", ShapeKind::Text},
            {"image", ShapeKind::Image}};
        auto k = kinds.find(j["type"].get<std::string>());
        if (k == kinds.end()) { fault(where + ".type", "unknown shape type '" + j["type"].get<std::string>() + "'"); return false; }
        s.kind = k->second;
        ok &= number(j, "x", where, s.x, false);
        ok &= number(j, "y", where, s.y, false);
        ok &= number(j, "strokeWidth", where, s.strokeWidth, false);
        ok &= color(j, "fill", where, s.hasFill, s.fill);
        ok &= color(j, "stroke", where, s.hasStroke, s.stroke);
        switch (s.kind) {
        case ShapeKind::Rect:
        case ShapeKind::RoundRect:
        case ShapeKind::Ellipse:
        case ShapeKind::Image:
            ok &= number(j, "w", where, s.w, true);
            ok &= number(j, "h", where, s.h, true);
            if (s.kind == ShapeKind::RoundRect) ok &= number(j, "radius", where, s.radius, true);
            if (s.kind == ShapeKind::Image) {
                if (!j.contains("file") || !j["file"].is_string()) { fault(where, "missing field 'file'"); ok = false; }
                else if (!imageFile(j["file"], where + ".file")) ok = false;
                else s.file = j["file"];
            }
            break;
        case ShapeKind::Polygon:
        case ShapeKind::Line: {
            if (!j.contains("points") || !j["points"].is_array()) { fault(where, "missing field 'points'"); return false; }
            const json& pts = j["points"];
            for (size_t i = 0; i < pts.size(); ++i) {
                if (!pts[i].is_array() || pts[i].size() != 2 || !pts[i][0].is_number() || !pts[i][1].is_number()) {
                    fault(where + ".points[" + std::to_string(i) + "]", "expected [x, y]");
                    ok = false;
                    continue;
                }
                Range r = rangeOf("point");
                double px = pts[i][0].get<double>(), py = pts[i][1].get<double>();
                if (!(px >= r.lo && px <= r.hi && py >= r.lo && py <= r.hi)) {
                    fault(where + ".points[" + std::to_string(i) + "]", "expected coordinates from " + numberText(r.lo) + " to " + numberText(r.hi));
                    ok = false;
                    continue;
                }
                s.points.push_back({px, py});
            }
            size_t need = s.kind == ShapeKind::Polygon ? 3 : 2;
            if (ok && s.points.size() < need) { fault(where + ".points", "needs at least " + std::to_string(need) + " points"); ok = false; }
            if (s.kind == ShapeKind::Line) { s.hasStroke = true; if (!j.contains("stroke")) s.stroke = s.fill; s.hasFill = false; }
            break;
        }
        case ShapeKind::Text: {
            if (!j.contains("text") || !j["text"].is_string()) { fault(where, "missing field 'text'"); ok = false; }
            else s.text = j["text"];
            ok &= number(j, "size", where, s.fontSize, false);
            ok &= number(j, "w", where, s.w, true);
            s.h = s.fontSize * 1.3;
            ok &= number(j, "h", where, s.h, false);
            ok &= boolean(j, "bold", where, s.bold);
            s.fill = 0xffffffff;
            ok &= color(j, "color", where, s.hasFill, s.fill);
            if (j.contains("align")) {
                std::string a = j["align"].is_string() ? j["align"].get<std::string>() : "";
                if (a == "left") s.align = TextAlign::Left;
                else if (a == "centre" || a == "center") s.align = TextAlign::Centre;
                else if (a == "right") s.align = TextAlign::Right;
                else { fault(where + ".align", "expected left, centre or right"); ok = false; }
            }
            break;
        }
        }
        return ok;
    }

    // Frame lists may name frames by number, by label or by [from, to] range.
    bool frames(const json* j, const std::string& where, const Symbol& owner, FrameSet& out) {
        out = {};
        if (!j) { out.all = true; return true; }
        out.on.assign(owner.frames + 1, false);
        auto one = [&](const json& v, const std::string& at) -> bool {
            auto setFrame = [&](int f, const std::string& a) {
                if (f < 1 || f > owner.frames) {
                    fault(a, "bad frame number " + std::to_string(f) + " (symbol '" + owner.name + "' has " +
                                 std::to_string(owner.frames) + " frames)");
                    return false;
                }
                out.on[f] = true;
                return true;
            };
            auto outOfRange = [&](const json& n, const std::string& a) {
                fault(a, "bad frame number " + n.dump() + " (symbol '" + owner.name + "' has " +
                             std::to_string(owner.frames) + " frames)");
                return false;
            };
            if (v.is_number_integer()) {
                int f = 0;
                if (!wholeIn(v, 1, owner.frames, f)) return outOfRange(v, at);
                return setFrame(f, at);
            }
            if (v.is_string()) {
                auto f = owner.frameOf(v.get<std::string>());
                if (!f) { fault(at, "unknown frame label '" + v.get<std::string>() + "'"); return false; }
                return setFrame(*f, at);
            }
            if (v.is_array() && v.size() == 2 && v[0].is_number_integer() && v[1].is_number_integer()) {
                int a = 0, b = 0;
                if (!wholeIn(v[0], 1, owner.frames, a)) return outOfRange(v[0], at);
                if (!wholeIn(v[1], 1, owner.frames, b)) return outOfRange(v[1], at);
                if (a > b) { fault(at, "range runs backwards"); return false; }
                bool ok = setFrame(a, at) && setFrame(b, at);
                for (int f = a; ok && f <= b; ++f) out.on[f] = true;
                return ok;
            }
            fault(at, "expected a frame number, a label or a [from, to] range");
            return false;
        };
        if (j->is_array()) {
            bool ok = true;
            for (size_t i = 0; i < j->size(); ++i) ok &= one((*j)[i], where + "[" + std::to_string(i) + "]");
            return ok;
        }
        return one(*j, where);
    }

    void symbol(const std::string& name, const json& j, Symbol& s) {
        std::string where = "symbols." + name;
        s.name = name;
        s.file = file;
        if (!j.is_object()) { fault(where, "expected an object"); return; }
        checkKeys(j, where, {"class", "frames", "labels", "art", "children"});
        if (j.contains("class")) {
            if (j["class"].is_string()) s.className = j["class"];
            else fault(where + ".class", "expected a class name");
        }
        if (j.contains("frames")) {
            int n = 0;
            if (!wholeIn(j["frames"], 1, kMaxFrames, n))
                fault(where + ".frames", "expected a frame count from 1 to " + std::to_string(kMaxFrames));
            else s.frames = n;
        }
        if (j.contains("labels")) {
            if (!j["labels"].is_object()) fault(where + ".labels", "expected an object of label: frame");
            else
                for (auto& [label, f] : j["labels"].items()) {
                    int n = 0;
                    if (!wholeIn(f, 1, s.frames, n))
                        fault(where + ".labels." + label, "bad frame number " + f.dump() + " (symbol has " + std::to_string(s.frames) + " frames)");
                    else s.labels[label] = n;
                }
        }
        if (j.contains("art")) {
            if (!j["art"].is_array()) fault(where + ".art", "expected a list of shapes");
            else
                for (size_t i = 0; i < j["art"].size(); ++i) {
                    std::string at = where + ".art[" + std::to_string(i) + "]";
                    ArtItem item;
                    const json& a = j["art"][i];
                    if (shape(a, at, item.shape, true) &&
                        frames(a.is_object() && a.contains("frames") ? &a["frames"] : nullptr, at + ".frames", s, item.frames))
                        s.art.push_back(std::move(item));
                }
        }
        if (j.contains("children")) {
            if (!j["children"].is_array()) fault(where + ".children", "expected a list of children");
            else
                for (size_t i = 0; i < j["children"].size(); ++i) child(j["children"][i], where + ".children[" + std::to_string(i) + "]", s);
        }
    }

    void child(const json& j, const std::string& where, Symbol& owner) {
        if (!j.is_object()) { fault(where, "expected an object"); return; }
        bool ok = checkKeys(j, where, {"name", "symbol", "shape", "frames", "x", "y", "scale", "scaleX", "scaleY",
                                       "rotation", "alpha", "visible", "buttonMode", "passThrough"});
        Placement p;
        if (j.contains("name")) {
            if (j["name"].is_string()) p.name = j["name"];
            else { fault(where + ".name", "expected an instance name"); ok = false; }
        }
        if (j.contains("symbol") == j.contains("shape")) {
            fault(where, "missing field 'symbol' (or 'shape'; one of the two)");
            ok = false;
        } else if (j.contains("symbol")) {
            if (j["symbol"].is_string()) p.symbol = j["symbol"];
            else { fault(where + ".symbol", "expected a symbol name"); ok = false; }
        } else {
            Shape s;
            if (shape(j["shape"], where + ".shape", s, false)) {
                s.ownerText = s.kind == ShapeKind::Text;
                p.shape = s;
            } else ok = false;
        }
        ok &= frames(j.contains("frames") ? &j["frames"] : nullptr, where + ".frames", owner, p.frames);
        ok &= number(j, "x", where, p.x, false);
        ok &= number(j, "y", where, p.y, false);
        double scale = 1;
        if (j.contains("scale")) { ok &= number(j, "scale", where, scale, false); p.scaleX = p.scaleY = scale; }
        ok &= number(j, "scaleX", where, p.scaleX, false);
        ok &= number(j, "scaleY", where, p.scaleY, false);
        ok &= number(j, "rotation", where, p.rotation, false);
        ok &= number(j, "alpha", where, p.alpha, false);
        ok &= boolean(j, "visible", where, p.visible);
        ok &= boolean(j, "buttonMode", where, p.buttonMode);
        ok &= boolean(j, "passThrough", where, p.passThrough);
        if (ok) owner.children.push_back(std::move(p));
        else owner.children.push_back(Placement{});  // keep indices stable; the symbol is faulty anyway
    }
};

std::string position(std::string_view text, size_t byte) {
    size_t line = 1, col = 1;
    for (size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') { ++line; col = 1; }
        else ++col;
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(col);
}

}  // namespace

Context* SymbolLibrary::constructing() { return tConstructing; }
SymbolLibrary::ConstructingScope::ConstructingScope(Context* ctx) : old_(tConstructing) { tConstructing = ctx; }
SymbolLibrary::ConstructingScope::~ConstructingScope() { tConstructing = old_; }

std::vector<std::string> SymbolLibrary::loadText(std::string_view text, const std::string& fileName) {
    Parser p{fileName, {}, assetDir};
    if (!jsonDepthWithin(text, kMaxJsonDepth))
        return {fileName + ": (top): nested deeper than " + std::to_string(kMaxJsonDepth) + " levels"};
    json doc;
    try {
        doc = json::parse(text.begin(), text.end());
    } catch (const json::parse_error& e) {
        std::string msg = e.what();
        auto colon = msg.find("]: ");  // drop nlohmann's "[json.exception...]" prefix
        if (colon != std::string::npos) msg = msg.substr(colon + 3);
        return {fileName + ": invalid JSON at " + position(text, e.byte ? e.byte - 1 : 0) + ": " + msg};
    } catch (const json::exception& e) {  // a number too large for a double
        std::string msg = e.what();
        auto colon = msg.find("] ");
        if (colon != std::string::npos) msg = msg.substr(colon + 2);
        return {fileName + ": invalid JSON: " + msg};
    }
    if (!doc.is_object() || !doc.contains("symbols") || !doc["symbols"].is_object())
        return {fileName + ": missing field 'symbols'"};
    p.checkKeys(doc, "(top)", {"symbols", "comment"});
    std::vector<std::unique_ptr<Symbol>> parsed;
    for (auto& [name, j] : doc["symbols"].items()) {
        auto s = std::make_unique<Symbol>();
        if (symbols_.count(name)) {
            p.fault("symbols." + name, "symbol defined twice (first in " + symbols_.find(name)->second->file + ")");
            continue;
        }
        p.symbol(name, j, *s);
        parsed.push_back(std::move(s));
    }
    if (!p.faults.empty()) return p.faults;
    for (auto& s : parsed) symbols_[s->name] = std::move(s);
    return {};
}

std::vector<std::string> SymbolLibrary::loadFile(const std::string& path, const std::string& fileName) {
    FileRead f = readRegularFile(path, kMaxFileBytes, /*followLinks=*/true);
    if (f.status == FileRead::Absent) return {fileName + ": cannot be read (no such file)"};
    if (f.status == FileRead::Refused) return {fileName + ": cannot be read (it " + f.why + ")"};
    return loadText(f.text, fileName);
}

std::vector<std::string> SymbolLibrary::loadDir(const std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> files;
    for (auto& e : fs::directory_iterator(dir, ec))
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
    if (ec) return {dir + ": cannot be read (" + ec.message() + ")"};
    std::sort(files.begin(), files.end());
    std::string base = fs::path(dir).filename().string();
    if (base.empty()) base = fs::path(dir).parent_path().filename().string();
    if (assetDir.empty()) assetDir = dir;
    std::vector<std::string> faults;
    for (auto& f : files) {
        auto more = loadFile(f.string(), base + "/" + f.filename().string());
        faults.insert(faults.end(), more.begin(), more.end());
    }
    return faults;
}

std::vector<std::string> SymbolLibrary::validate() const {
    std::vector<std::string> faults;
    for (auto& [name, s] : symbols_) {
        if (!s->className.empty() && !classes_.count(s->className))
            faults.push_back(s->file + ": symbols." + name + ".class: unknown class '" + s->className + "'");
        for (size_t i = 0; i < s->children.size(); ++i) {
            const Placement& p = s->children[i];
            if (!p.symbol.empty() && !symbols_.count(p.symbol))
                faults.push_back(s->file + ": symbols." + name + ".children[" + std::to_string(i) + "]: unknown symbol '" + p.symbol + "'");
        }
    }
    // A symbol that holds itself, however deep, would build for ever; one that
    // nests deeper than kMaxNesting would be built, drawn and searched by a
    // recursion as deep. Walked with a stack of our own, so that no chain of
    // symbols can exhaust the real one.
    struct Step {
        const Symbol* s;
        size_t next = 0;
    };
    std::map<const Symbol*, int> height;  // walked: levels from it down (1: holds no symbol)
    std::set<const Symbol*> onPath;
    const Symbol* deepest = nullptr;
    int tooDeep = 0;
    for (auto& [name, top] : symbols_) {
        if (height.count(top.get())) continue;
        std::vector<Step> path{{top.get()}};
        onPath.insert(top.get());
        while (!path.empty()) {
            Step& at = path.back();
            if (at.next < at.s->children.size()) {
                const Placement& p = at.s->children[at.next++];
                const Symbol* c = p.symbol.empty() ? nullptr : find(p.symbol);
                if (!c || height.count(c)) continue;
                if (onPath.count(c)) {
                    std::string loop;
                    auto from = std::find_if(path.begin(), path.end(), [&](const Step& st) { return st.s == c; });
                    size_t shown = 0;
                    for (auto it = from; it != path.end(); ++it, ++shown) {
                        if (shown == 8) { loop += "... > "; break; }
                        loop += it->s->name + " > ";
                    }
                    faults.push_back(c->file + ": symbols." + c->name + ": symbol contains itself (" + loop + c->name + ")");
                    continue;
                }
                onPath.insert(c);
                path.push_back({c});
                continue;
            }
            int h = 1;
            for (const Placement& p : at.s->children)
                if (const Symbol* c = p.symbol.empty() ? nullptr : find(p.symbol))
                    if (auto it = height.find(c); it != height.end()) h = std::max(h, it->second + 1);
            height[at.s] = h;
            if (h > kMaxNesting) {
                ++tooDeep;
                if (!deepest || h > height[deepest]) deepest = at.s;
            }
            onPath.erase(at.s);
            path.pop_back();
        }
    }
    if (deepest)
        faults.push_back(deepest->file + ": symbols." + deepest->name + ": symbols nest " + std::to_string(height[deepest]) +
                         " deep in it (at most " + std::to_string(kMaxNesting) + ")" +
                         (tooDeep > 1 ? "; " + std::to_string(tooDeep - 1) + " more nest too deep" : ""));
    return faults;
}

void SymbolLibrary::registerClass(const std::string& className, ClassFactory factory) {
    classes_[className] = std::move(factory);
}

const Symbol* SymbolLibrary::find(std::string_view name) const {
    auto it = symbols_.find(name);
    return it == symbols_.end() ? nullptr : it->second.get();
}

std::vector<std::string> SymbolLibrary::symbolNames() const {
    std::vector<std::string> out;
    for (auto& [n, s] : symbols_) out.push_back(n);
    return out;
}

std::shared_ptr<Clip> SymbolLibrary::instantiate(const Symbol& s) {
    ConstructingScope scope(&ctx_);
    std::shared_ptr<Clip> c;
    const std::string& cls = s.className.empty() ? s.name : s.className;
    auto it = classes_.find(cls);
    c = it != classes_.end() ? it->second() : std::make_shared<Clip>();
    if (!c) c = std::make_shared<Clip>();
    c->ctx_ = &ctx_;
    c->attachSymbol(&s);
    return c;
}

std::shared_ptr<Clip> SymbolLibrary::instantiate(const Placement& p) {
    std::shared_ptr<Clip> c;
    if (p.shape) {
        ConstructingScope scope(&ctx_);
        c = std::make_shared<Clip>();
        c->ctx_ = &ctx_;
        c->setOwnShape(*p.shape);
        if (p.shape->ownerText) c->text = p.shape->text;
    } else if (const Symbol* s = find(p.symbol)) {
        c = instantiate(*s);
    } else {
        return nullptr;  // reported by validate()
    }
    c->name = p.name;
    c->x = p.x; c->y = p.y;
    c->scaleX = p.scaleX; c->scaleY = p.scaleY;
    c->rotation = p.rotation; c->alpha = p.alpha;
    c->visible = p.visible;
    c->buttonMode = p.buttonMode;
    c->passThrough = p.passThrough;
    return c;
}

std::shared_ptr<Clip> SymbolLibrary::create(std::string_view symbolName) {
    const Symbol* s = find(symbolName);
    if (!s) return nullptr;
    auto c = instantiate(*s);
    c->name = std::string(symbolName);
    c->onCreated();
    return c;
}

}  // namespace esc
