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
//             Filled shapes (rect, roundrect, ellipse, polygon) may have, in place of
//             the fill, "gradient": { "type": "linear", "from": [x, y], "to": [x, y],
//             "stops": [[0, "#colour"], [1, "#colour"]] } or { "type": "radial",
//             "centre": [x, y], "radius": r | [rx, ry], "stops": ... } (2 to 4 stops,
//             positions 0..1 in order), and "shadow": { "dx", "dy", "blur" (0..64),
//             "color" }: a blurred copy of the shape under it.
//
// Every fault is reported with the file and the JSON path of the offending value.
#include "library.h"

#include <algorithm>
#include <array>
#include <optional>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>
// simdjson's inline results leave GCC unsure their parts are set: they are,
// on every path that reads them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <simdjson.h>

#include "context.h"
#include "file_read.h"

namespace esc {

using nlohmann::json;
namespace dom = simdjson::dom;

namespace {

// The context that a clip under construction belongs to. instantiate() sets a clip's ctx_ only
// after its constructor has returned, so a constructor that needs the context has to ask
// constructing(), which reads this. Each thread has its own, so libraries at work on different
// threads do not disturb one another.
thread_local Context* tConstructing = nullptr;

// Limits that keep hostile art from costing the game its memory, its stack or
// its arithmetic: every number is checked against its range before it is used
// or cast, and symbols nest no deeper than the clip code walks by recursion.
constexpr size_t kMaxFileBytes = 64u << 20;
constexpr int kMaxJsonDepth = 64;
// Also bounds memory: a frame list takes one flag per frame of its symbol, however short it is in
// the file.
constexpr int kMaxFrames = 10000;
// Counted as validate() counts: a symbol that holds no other has height 1, so 64 levels pass and
// 65 do not.
constexpr int kMaxNesting = 64;

// Both ends belong to the range.
struct Range {
    double lo, hi;
};

// The range of each numeric field, in stage units, degrees and factors:
// generous beside any real art, small enough that products stay finite.
Range rangeOf(std::string_view key) {
    struct Entry { std::string_view key; Range r; };
    static constexpr Entry ranges[] = {
        {"x", {-1e5, 1e5}},       {"y", {-1e5, 1e5}},      {"w", {0, 1e5}},         {"h", {0, 1e5}},
        {"radius", {0, 1e5}},     {"strokeWidth", {0, 1e3}}, {"size", {0, 1e3}},     {"scale", {-1e3, 1e3}},
        {"scaleX", {-1e3, 1e3}},  {"scaleY", {-1e3, 1e3}}, {"rotation", {-36000, 36000}}, {"alpha", {0, 1}},
        {"point", {-1e5, 1e5}},   {"dx", {-1e3, 1e3}},     {"dy", {-1e3, 1e3}},     {"blur", {0, 64}},
        {"at", {0, 1}}};
    for (const Entry& e : ranges)
        if (e.key.size() == key.size() && e.key[0] == key[0] && e.key == key) return e.r;
    return {-1e5, 1e5};
}

std::string numberText(double v) {
    std::ostringstream os;
    os << v;
    return os.str();
}

// Asked before numberOf(), which does not check the type itself.
bool isNumber(dom::element v) {
    auto t = v.type();
    return t == dom::element_type::INT64 || t == dom::element_type::UINT64 || t == dom::element_type::DOUBLE;
}
// The parser sorts numbers by their spelling, so 3 is whole and 3.0 is a double; a frame written
// 3.0 is therefore refused.
bool isWhole(dom::element v) {
    auto t = v.type();
    return t == dom::element_type::INT64 || t == dom::element_type::UINT64;
}
// Needs a value that passed isNumber(): the unsafe getters do not look at the type. Very large
// integers are rounded on the way to double, but they lie far outside the ranges that the callers
// test next.
double numberOf(dom::element v) {
    switch (v.type()) {
    case dom::element_type::INT64: return (double)v.get_int64().value_unsafe();
    case dom::element_type::UINT64: return (double)v.get_uint64().value_unsafe();
    default: return v.get_double().value_unsafe();
    }
}

// A value as the file spells it, for messages (4294967297, 1e+308, "x").
std::string valueText(dom::element v) {
    // Numbers go through nlohmann's writer, which gives enough digits to tell the value apart from
    // its neighbours. Other values are shown as compact JSON, so a string keeps its quotes.
    switch (v.type()) {
    case dom::element_type::INT64: return json(v.get_int64().value_unsafe()).dump();
    case dom::element_type::UINT64: return json(v.get_uint64().value_unsafe()).dump();
    case dom::element_type::DOUBLE: return json(v.get_double().value_unsafe()).dump();
    default: return simdjson::minify(v);
    }
}

// A whole number from lo to hi, read without a narrowing cast (4294967297 is
// not 1, 1e19 is not anything).
bool wholeIn(dom::element v, int64_t lo, int64_t hi, int& out) {
    // The parser uses the unsigned type for numbers too large for int64_t. The comparison casts hi
    // to unsigned, so hi must not be negative; both bounds must also fit an int, since the result
    // is cast to one once it is in range.
    if (v.type() == dom::element_type::UINT64) {
        uint64_t u = v.get_uint64().value_unsafe();
        if (u > (uint64_t)hi || (int64_t)u < lo) return false;
        out = (int)u;
        return true;
    }
    if (v.type() != dom::element_type::INT64) return false;
    int64_t i = v.get_int64().value_unsafe();
    if (i < lo || i > hi) return false;
    out = (int)i;
    return true;
}

// Image files are named relative to the asset folder and stay inside it.
bool plainRelativePath(const std::string& file) {
    // A backslash separates folders on some systems, and a NUL would end the name early when it
    // reaches a C interface.
    if (file.empty() || file[0] == '/' || file.find('\\') != std::string::npos || file.find('\0') != std::string::npos)
        return false;
    size_t start = 0;
    // With <=, a name that ends in a slash still yields its empty last part and is refused. So
    // "art/bg.png" passes, while "art//bg.png", "art/" and "../bg.png" do not.
    while (start <= file.size()) {
        size_t slash = file.find('/', start);
        std::string part = file.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return true;
}

// Where a value sits in its file ("symbols.title.art[2].fill"). Spelt out only
// when a fault names it: the art has hundreds of thousands of values, all of
// them fine in a shipped file.
struct Where {
    // Points at the enclosing place, which usually sits on the caller's stack. A Where is
    // therefore for passing down into calls and must not be kept after the one it hangs from is
    // gone. The key is a view as well, into a literal or the parsed document.
    const Where* up = nullptr;
    std::string_view key;  // a field's name, or empty for an item of a list
    size_t index = 0;

    Where field(std::string_view k) const { return {this, k, 0}; }
    Where item(size_t i) const { return {this, {}, i}; }
    std::string text() const {
        std::vector<const Where*> chain;
        // The links run from the value outwards, so they are collected first and then written in
        // reverse, from the top of the file down.
        for (const Where* w = this; w; w = w->up) chain.push_back(w);
        std::string out;
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            const Where& w = **it;
            if (w.key.empty()) out += "[" + std::to_string(w.index) + "]";
            else {
                if (!out.empty()) out += '.';
                out += w.key;
            }
        }
        return out;
    }
};

// The fields an object may have, each found in one walk over the object: a
// name the format does not know is a fault of its own.
template <size_t N>
struct Fields {
    // An empty slot means that the field is absent. A field written as null fills its slot and is
    // then refused for its type, so null is no way to ask for a default.
    std::array<std::optional<dom::element>, N> at;
    const std::optional<dom::element>& operator[](size_t i) const { return at[i]; }
};

// The fields of each kind of object, in the order their slots are named below.
constexpr std::array<std::string_view, 19> kShapeFields = {"type", "x", "y", "w", "h", "radius", "points", "fill", "stroke",
                                                           "strokeWidth", "text", "size", "bold", "align", "color", "file",
                                                           "gradient", "shadow", "frames"};
enum ShapeField { ShType, ShX, ShY, ShW, ShH, ShRadius, ShPoints, ShFill, ShStroke, ShStrokeWidth, ShText, ShSize, ShBold,
                  ShAlign, ShColor, ShFile, ShGradient, ShShadow, ShFrames };
constexpr std::array<std::string_view, 4> kShadowFields = {"dx", "dy", "blur", "color"};
enum ShadowField { SdDx, SdDy, SdBlur, SdColor };
constexpr std::array<std::string_view, 5> kSymbolFields = {"class", "frames", "labels", "art", "children"};
// Must keep the order of kSymbolFields.
enum SymbolField { SyClass, SyFrames, SyLabels, SyArt, SyChildren };
constexpr std::array<std::string_view, 14> kChildFields = {"name", "symbol", "shape", "frames", "x", "y", "scale", "scaleX",
                                                           "scaleY", "rotation", "alpha", "visible", "buttonMode", "passThrough"};
// Must keep the order of kChildFields.
enum ChildField { ChName, ChSymbol, ChShape, ChFrames, ChX, ChY, ChScale, ChScaleX, ChScaleY, ChRotation, ChAlpha, ChVisible,
                  ChButtonMode, ChPassThrough };

struct Parser {
    std::string file;
    std::vector<std::string> faults;
    std::string assetDir;  // where image files must be found; empty: not checked

    // A fault reads like this: title.json: symbols.title.art[2].fill: bad colour '#12'.
    void fault(const Where& where, const std::string& what) { faults.push_back(file + ": " + where.text() + ": " + what); }

    // names[0, known) are the fields this object may have.
    template <size_t N>
    bool fields(dom::object o, const Where& where, const std::array<std::string_view, N>& names, Fields<N>& out,
                size_t known = N) {
        bool ok = true;
        for (auto [k, v] : o) {
            size_t i = 0;
            // Length and first letter first: an art file holds millions of field names.
            while (i < known && !(names[i].size() == k.size() && !k.empty() && names[i][0] == k[0] && names[i] == k)) ++i;
            if (i == known) {
                fault(where, "unknown field '" + std::string(k) + "'");
                ok = false;
            } else out.at[i] = v;
        }
        return ok;
    }

    // An absent optional field is a success that leaves out alone, so the default already stored
    // there stands. An absent required one is a fault of the object and is reported at where, not
    // at the field.
    bool number(const std::optional<dom::element>& v, std::string_view key, const Where& where, double& out, bool required) {
        if (!v) {
            if (required) fault(where, "missing field '" + std::string(key) + "'");
            return !required;
        }
        if (!isNumber(*v)) { fault(where.field(key), "expected a number"); return false; }
        double d = numberOf(*v);
        Range r = rangeOf(key);
        // Written as the negation of "inside the range" so that a NaN, for which both comparisons
        // are false, would be refused too.
        if (!(d >= r.lo && d <= r.hi)) {
            fault(where.field(key), "expected a number from " + numberText(r.lo) + " to " + numberText(r.hi) + ", not " + valueText(*v));
            return false;
        }
        out = d;
        return true;
    }

    // An image file must lie inside the asset folder and be there now, not
    // only when it is first drawn.
    bool imageFile(const std::string& name, const Where& where) {
        namespace fs = std::filesystem;
        // The spelling is checked first, and the real location after it: a well-spelt name can
        // still lead elsewhere through a symbolic link.
        if (!plainRelativePath(name)) {
            fault(where, "expected a path inside the asset folder, not '" + name + "'");
            return false;
        }
        // Without an asset folder, as when text is loaded on its own, there is nothing to look the
        // file up in.
        if (assetDir.empty()) return true;
        std::error_code ec;
        fs::path root = fs::weakly_canonical(assetDir, ec);
        // Resolves links, but accepts a path whose last parts do not exist, so that a missing file
        // gets its own message further down.
        fs::path real = fs::weakly_canonical(fs::path(assetDir) / name, ec);
        // Compares whole path components, not characters: the file is inside when the root's
        // components run out first. For the root /game/assets, the path /game/assets2/a.png
        // differs at the second component, although its text starts the same.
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

    // An absent field keeps the value already in out.
    bool boolean(const std::optional<dom::element>& v, std::string_view key, const Where& where, bool& out) {
        if (!v) return true;
        if (v->type() != dom::element_type::BOOL) { fault(where.field(key), "expected true or false"); return false; }
        out = v->get_bool().value_unsafe();
        return true;
    }

    bool color(const std::optional<dom::element>& v, std::string_view key, const Where& where, bool& has, Color& out) {
        if (!v) return true;
        if (v->type() != dom::element_type::STRING) { fault(where.field(key), "expected a colour string"); return false; }
        std::string_view s = v->get_string().value_unsafe();
        if (s == "none") { has = false; return true; }
        auto hex = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        };
        // "#rgb" doubles each digit, "#rrggbb" is opaque.
        std::string_view h = s.size() > 1 && s[0] == '#' ? s.substr(1) : std::string_view{};
        bool ok = (h.size() == 3 || h.size() == 6 || h.size() == 8) &&
                  std::none_of(h.begin(), h.end(), [&](char c) { return hex(c) < 0; });
        if (!ok) {
            fault(where.field(key), "bad colour '" + std::string(s) + "'");
            return false;
        }
        Color c = 0;
        for (char ch : h) {
            c = (c << 4) | (Color)hex(ch);
            if (h.size() == 3) c = (c << 4) | (Color)hex(ch);
        }
        if (h.size() != 8) c = (c << 8) | 0xff;
        out = c;
        has = true;
        return true;
    }

    // [x, y], each within the range of a point.
    bool point(const std::optional<dom::element>& v, std::string_view key, const Where& where, Point& out) {
        if (!v) { fault(where, "missing field '" + std::string(key) + "'"); return false; }
        dom::array xy;
        if (v->get_array().get(xy) || xy.size() != 2 || !isNumber(xy.at(0).value_unsafe()) || !isNumber(xy.at(1).value_unsafe())) {
            fault(where.field(key), "expected [x, y]");
            return false;
        }
        Range r = rangeOf("point");
        double px = numberOf(xy.at(0).value_unsafe()), py = numberOf(xy.at(1).value_unsafe());
        if (!(px >= r.lo && px <= r.hi && py >= r.lo && py <= r.hi)) {
            fault(where.field(key), "expected coordinates from " + numberText(r.lo) + " to " + numberText(r.hi));
            return false;
        }
        out = {px, py};
        return true;
    }

    // { "type": "linear", "from": [x, y], "to": [x, y], "stops": [[0, "#colour"], [1, "#colour"]] }
    // { "type": "radial", "centre": [x, y], "radius": r or [rx, ry], "stops": ... }
    bool gradient(dom::element j, const Where& where, Gradient& g) {
        if (j.type() != dom::element_type::OBJECT) { fault(where, "expected an object"); return false; }
        dom::object o = j.get_object().value_unsafe();
        dom::element type;
        std::string_view kind;
        if (o["type"].get(type) || type.type() != dom::element_type::STRING) { fault(where, "missing field 'type'"); return false; }
        kind = type.get_string().value_unsafe();
        if (kind == "linear") g.kind = Gradient::Kind::Linear;
        else if (kind == "radial") g.kind = Gradient::Kind::Radial;
        else { fault(where.field("type"), "expected linear or radial, not '" + std::string(kind) + "'"); return false; }
        // A radial gradient's own fields stand after the linear one's, so each
        // kind is read against its own names.
        bool linear = g.kind == Gradient::Kind::Linear;
        std::array<std::string_view, 4> names = {"type", "stops", linear ? "from" : "centre", linear ? "to" : "radius"};
        Fields<4> f;
        bool ok = fields(o, where, names, f);
        if (linear) {
            ok &= point(f[2], "from", where, g.from);
            ok &= point(f[3], "to", where, g.to);
            if (ok && g.from.x == g.to.x && g.from.y == g.to.y) { fault(where.field("to"), "must differ from 'from'"); ok = false; }
        } else {
            ok &= point(f[2], "centre", where, g.centre);
            if (!f[3]) { fault(where, "missing field 'radius'"); ok = false; }
            else if (f[3]->type() == dom::element_type::ARRAY) {
                Point r;
                if (!point(f[3], "radius", where, r)) ok = false;
                else { g.rx = r.x; g.ry = r.y; }
            } else if (number(f[3], "radius", where, g.rx, true)) g.ry = g.rx;
            else ok = false;
            if (ok && !(g.rx > 0 && g.ry > 0)) { fault(where.field("radius"), "expected a radius above 0"); ok = false; }
        }
        Where at = where.field("stops");
        dom::array stops;
        if (!f[1]) { fault(where, "missing field 'stops'"); return false; }
        if (f[1]->get_array().get(stops) || stops.size() < 2 || stops.size() > Gradient::kMaxStops) {
            fault(at, "expected a list of 2 to " + std::to_string(Gradient::kMaxStops) + " stops");
            return false;
        }
        size_t i = 0;
        for (dom::element e : stops) {
            Where item = at.item(i++);
            dom::array pair;
            if (e.get_array().get(pair) || pair.size() != 2) { fault(item, "expected [position, \"#colour\"]"); ok = false; continue; }
            Gradient::Stop stop;
            bool has = true;
            std::optional<dom::element> pos = pair.at(0).value_unsafe(), col = pair.at(1).value_unsafe();
            if (!isNumber(*pos) || !(numberOf(*pos) >= 0 && numberOf(*pos) <= 1)) {
                fault(item, "expected a position from 0 to 1, not " + valueText(*pos));
                ok = false;
                continue;
            }
            stop.at = numberOf(*pos);
            if (!color(col, "color", item, has, stop.color)) { ok = false; continue; }
            if (!has) { fault(item, "a stop needs a colour, not 'none'"); ok = false; continue; }
            if (!g.stops.empty() && stop.at < g.stops.back().at) {
                fault(item, "stops run backwards (" + numberText(stop.at) + " after " + numberText(g.stops.back().at) + ")");
                ok = false;
                continue;
            }
            g.stops.push_back(stop);
        }
        return ok;
    }

    // { "dx": 4, "dy": 6, "blur": 8, "color": "#00000080" }, each optional.
    bool shadow(dom::element j, const Where& where, ShadowStyle& sh) {
        if (j.type() != dom::element_type::OBJECT) { fault(where, "expected an object"); return false; }
        Fields<kShadowFields.size()> f;
        bool ok = fields(j.get_object().value_unsafe(), where, kShadowFields, f);
        ok &= number(f[SdDx], "dx", where, sh.dx, false);
        ok &= number(f[SdDy], "dy", where, sh.dy, false);
        ok &= number(f[SdBlur], "blur", where, sh.blur, false);
        bool has = true;
        ok &= color(f[SdColor], "color", where, has, sh.color);
        if (!has) { fault(where.field("color"), "a shadow needs a colour, not 'none'"); ok = false; }
        return ok;
    }

    // A shape of the art (which may name its frames) or of an inline child
    // (which may not); its frames field, if any, is handed back in frames.
    bool shape(dom::element j, const Where& where, Shape& s, bool allowFrames, std::optional<dom::element>* frames = nullptr) {
        if (j.type() != dom::element_type::OBJECT) { fault(where, "expected an object"); return false; }
        Fields<kShapeFields.size()> f;
        bool ok = fields(j.get_object().value_unsafe(), where, kShapeFields, f, allowFrames ? kShapeFields.size() : size_t(ShFrames));
        if (frames) *frames = f[ShFrames];
        if (!f[ShType] || f[ShType]->type() != dom::element_type::STRING) { fault(where, "missing field 'type'"); return false; }
        static constexpr std::pair<std::string_view, ShapeKind> kinds[] = {
            {"rect", ShapeKind::Rect}, {"roundrect", ShapeKind::RoundRect}, {"ellipse", ShapeKind::Ellipse},
            {"polygon", ShapeKind::Polygon}, {"line", ShapeKind::Line}, {"text", ShapeKind::Text},
            {"image", ShapeKind::Image}};
        std::string_view type = f[ShType]->get_string().value_unsafe();
        auto k = std::find_if(std::begin(kinds), std::end(kinds), [&](auto& e) { return e.first == type; });
        if (k == std::end(kinds)) { fault(where.field("type"), "unknown shape type '" + std::string(type) + "'"); return false; }
        s.kind = k->second;
        ok &= number(f[ShX], "x", where, s.x, false);
        ok &= number(f[ShY], "y", where, s.y, false);
        ok &= number(f[ShStrokeWidth], "strokeWidth", where, s.strokeWidth, false);
        ok &= color(f[ShFill], "fill", where, s.hasFill, s.fill);
        ok &= color(f[ShStroke], "stroke", where, s.hasStroke, s.stroke);
        bool filled = s.kind == ShapeKind::Rect || s.kind == ShapeKind::RoundRect || s.kind == ShapeKind::Ellipse ||
                      s.kind == ShapeKind::Polygon;
        for (auto [slot, key] : {std::pair{ShGradient, "gradient"}, std::pair{ShShadow, "shadow"}})
            if (f[slot] && !filled) {
                fault(where.field(key), "only rect, roundrect, ellipse and polygon shapes take a " + std::string(key));
                ok = false;
            }
        if (filled && f[ShGradient]) {
            if (f[ShFill]) { fault(where, "'fill' and 'gradient' both given (one of the two)"); ok = false; }
            Gradient g;
            if (gradient(*f[ShGradient], where.field("gradient"), g)) {
                s.gradient = std::move(g);
                s.hasFill = true;
            } else ok = false;
        }
        if (filled && f[ShShadow]) {
            ShadowStyle sh;
            if (shadow(*f[ShShadow], where.field("shadow"), sh)) s.shadow = sh;
            else ok = false;
        }
        switch (s.kind) {
        case ShapeKind::Rect:
        case ShapeKind::RoundRect:
        case ShapeKind::Ellipse:
        case ShapeKind::Image:
            ok &= number(f[ShW], "w", where, s.w, true);
            ok &= number(f[ShH], "h", where, s.h, true);
            if (s.kind == ShapeKind::RoundRect) ok &= number(f[ShRadius], "radius", where, s.radius, true);
            if (s.kind == ShapeKind::Image) {
                if (!f[ShFile] || f[ShFile]->type() != dom::element_type::STRING) { fault(where, "missing field 'file'"); ok = false; }
                else if (std::string file(f[ShFile]->get_string().value_unsafe()); !imageFile(file, where.field("file"))) ok = false;
                else s.file = file;
            }
            break;
        case ShapeKind::Polygon:
        case ShapeKind::Line: {
            if (!f[ShPoints] || f[ShPoints]->type() != dom::element_type::ARRAY) { fault(where, "missing field 'points'"); return false; }
            Where at = where.field("points");
            dom::array pts = f[ShPoints]->get_array().value_unsafe();
            s.points.reserve(pts.size());
            size_t i = 0;
            for (dom::element pt : pts) {
                size_t n = i++;
                dom::array xy;
                if (pt.get_array().get(xy) || xy.size() != 2 || !isNumber(xy.at(0).value_unsafe()) || !isNumber(xy.at(1).value_unsafe())) {
                    fault(at.item(n), "expected [x, y]");
                    ok = false;
                    continue;
                }
                Range r = rangeOf("point");
                double px = numberOf(xy.at(0).value_unsafe()), py = numberOf(xy.at(1).value_unsafe());
                if (!(px >= r.lo && px <= r.hi && py >= r.lo && py <= r.hi)) {
                    fault(at.item(n), "expected coordinates from " + numberText(r.lo) + " to " + numberText(r.hi));
                    ok = false;
                    continue;
                }
                s.points.push_back({px, py});
            }
            size_t need = s.kind == ShapeKind::Polygon ? 3 : 2;
            if (ok && s.points.size() < need) { fault(at, "needs at least " + std::to_string(need) + " points"); ok = false; }
            if (s.kind == ShapeKind::Line) { s.hasStroke = true; if (!f[ShStroke]) s.stroke = s.fill; s.hasFill = false; }
            break;
        }
        case ShapeKind::Text: {
            if (!f[ShText] || f[ShText]->type() != dom::element_type::STRING) { fault(where, "missing field 'text'"); ok = false; }
            else s.text = f[ShText]->get_string().value_unsafe();
            ok &= number(f[ShSize], "size", where, s.fontSize, false);
            ok &= number(f[ShW], "w", where, s.w, true);
            s.h = s.fontSize * 1.3;
            ok &= number(f[ShH], "h", where, s.h, false);
            ok &= boolean(f[ShBold], "bold", where, s.bold);
            s.fill = 0xffffffff;
            ok &= color(f[ShColor], "color", where, s.hasFill, s.fill);
            if (f[ShAlign]) {
                std::string_view a = f[ShAlign]->type() == dom::element_type::STRING ? f[ShAlign]->get_string().value_unsafe() : "";
                if (a == "left") s.align = TextAlign::Left;
                else if (a == "centre" || a == "center") s.align = TextAlign::Centre;
                else if (a == "right") s.align = TextAlign::Right;
                else { fault(where.field("align"), "expected left, centre or right"); ok = false; }
            }
            break;
        }
        }
        return ok;
    }

    // Frame lists may name frames by number, by label or by [from, to] range.
    bool frames(const std::optional<dom::element>& j, const Where& where, const Symbol& owner, FrameSet& out) {
        // Starts from an empty set. The labels and the frame count of the owner must have been
        // read before this is called, since entries are resolved against both.
        out = {};
        if (!j) { out.all = true; return true; }
        // One slot more than there are frames, so that frame numbers, which start at 1, serve as
        // indices directly; slot 0 stays unused.
        out.on.assign(owner.frames + 1, false);
        // Returns false so that a caller can report the number and give up in one statement.
        auto badNumber = [&](const std::string& n, const Where& at) {
            fault(at, "bad frame number " + n + " (symbol '" + owner.name + "' has " + std::to_string(owner.frames) + " frames)");
            return false;
        };
        auto one = [&](dom::element v, const Where& at) -> bool {
            if (isWhole(v)) {
                int f = 0;
                if (!wholeIn(v, 1, owner.frames, f)) return badNumber(valueText(v), at);
                out.on[f] = true;
                return true;
            }
            if (v.type() == dom::element_type::STRING) {
                auto f = owner.frameOf(std::string(v.get_string().value_unsafe()));
                if (!f) { fault(at, "unknown frame label '" + std::string(v.get_string().value_unsafe()) + "'"); return false; }
                out.on[*f] = true;
                return true;
            }
            dom::array range;
            // Both the type and the length are tested before the two ends are read. A range
            // includes both ends, and [3, 3] is the single frame 3.
            if (!v.get_array().get(range) && range.size() == 2 && isWhole(range.at(0).value_unsafe()) &&
                isWhole(range.at(1).value_unsafe())) {
                int a = 0, b = 0;
                if (!wholeIn(range.at(0).value_unsafe(), 1, owner.frames, a)) return badNumber(valueText(range.at(0).value_unsafe()), at);
                if (!wholeIn(range.at(1).value_unsafe(), 1, owner.frames, b)) return badNumber(valueText(range.at(1).value_unsafe()), at);
                // Refused rather than swapped or taken as empty.
                if (a > b) { fault(at, "range runs backwards"); return false; }
                for (int f = a; f <= b; ++f) out.on[f] = true;
                return true;
            }
            fault(at, "expected a frame number, a label or a [from, to] range");
            return false;
        };
        // An outer list is a list of entries, not a range: [2, 5] means frames 2 and 5, while [[2,
        // 5]] means 2, 3, 4 and 5. An empty list is accepted and leaves the item on no frame at
        // all.
        if (j->type() == dom::element_type::ARRAY) {
            bool ok = true;
            size_t i = 0;
            dom::array list = j->get_array().value_unsafe();
            for (dom::element v : list) ok &= one(v, where.item(i++));
            return ok;
        }
        return one(*j, where);
    }

    // The fields are read in a fixed order, whatever their order in the file: the frame count
    // first, then the labels, which are checked against it, then art and children, whose frame
    // lists use both.
    void symbol(std::string_view name, dom::element j, Symbol& s, const Where& where) {
        s.name = name;
        s.file = file;
        if (j.type() != dom::element_type::OBJECT) { fault(where, "expected an object"); return; }
        Fields<kSymbolFields.size()> f;
        fields(j.get_object().value_unsafe(), where, kSymbolFields, f);
        // Whether the class exists is left to validate(), as it may be registered after the file
        // is loaded.
        if (auto& c = f[SyClass]) {
            if (c->type() == dom::element_type::STRING) s.className = c->get_string().value_unsafe();
            else fault(where.field("class"), "expected a class name");
        }
        if (auto& fr = f[SyFrames]) {
            int n = 0;
            // A bad count leaves the default in place, so the labels and frame lists below are
            // still checked, against that default.
            if (!wholeIn(*fr, 1, kMaxFrames, n))
                fault(where.field("frames"), "expected a frame count from 1 to " + std::to_string(kMaxFrames));
            else s.frames = n;
        }
        if (auto& l = f[SyLabels]) {
            if (l->type() != dom::element_type::OBJECT) fault(where.field("labels"), "expected an object of label: frame");
            else {
                Where at = where.field("labels");
                dom::object list = l->get_object().value_unsafe();
                for (auto [label, v] : list) {
                    int n = 0;
                    if (!wholeIn(v, 1, s.frames, n))
                        fault(at.field(label), "bad frame number " + valueText(v) + " (symbol has " + std::to_string(s.frames) + " frames)");
                    else s.labels[std::string(label)] = n;
                }
            }
        }
        if (auto& a = f[SyArt]) {
            if (a->type() != dom::element_type::ARRAY) fault(where.field("art"), "expected a list of shapes");
            else {
                Where art = where.field("art");
                dom::array list = a->get_array().value_unsafe();
                s.art.reserve(list.size());
                size_t i = 0;
                for (dom::element e : list) {
                    Where at = art.item(i++);
                    ArtItem item;
                    std::optional<dom::element> fr;
                    // Frames are looked at only when the shape itself was read without a fault.
                    // What is left out here does not matter, since a fault makes loadText() drop
                    // the file.
                    if (shape(e, at, item.shape, true, &fr) && frames(fr, at.field("frames"), s, item.frames))
                        s.art.push_back(std::move(item));
                }
            }
        }
        if (auto& c = f[SyChildren]) {
            if (c->type() != dom::element_type::ARRAY) fault(where.field("children"), "expected a list of children");
            else {
                Where children = where.field("children");
                dom::array list = c->get_array().value_unsafe();
                s.children.reserve(list.size());
                size_t i = 0;
                for (dom::element e : list) child(e, children.item(i++), s);
            }
        }
    }

    // Reads one placement: what to put there (a symbol by name or an inline shape), on which
    // frames, and the values that instantiate() later copies to the clip.
    void child(dom::element j, const Where& where, Symbol& owner) {
        if (j.type() != dom::element_type::OBJECT) { fault(where, "expected an object"); return; }
        Fields<kChildFields.size()> f;
        bool ok = fields(j.get_object().value_unsafe(), where, kChildFields, f);
        Placement p;
        if (auto& n = f[ChName]) {
            if (n->type() == dom::element_type::STRING) p.name = n->get_string().value_unsafe();
            else { fault(where.field("name"), "expected an instance name"); ok = false; }
        }
        // Equal answers mean that both fields are there or neither is; exactly one is required.
        if (f[ChSymbol].has_value() == f[ChShape].has_value()) {
            fault(where, "missing field 'symbol' (or 'shape'; one of the two)");
            ok = false;
        } else if (auto& sym = f[ChSymbol]) {
            // The name is only stored. The symbol may be further down or in another file, so
            // validate() looks it up once the library is together.
            if (sym->type() == dom::element_type::STRING) p.symbol = sym->get_string().value_unsafe();
            else { fault(where.field("symbol"), "expected a symbol name"); ok = false; }
        } else {
            Shape s;
            if (shape(*f[ChShape], where.field("shape"), s, false)) {
                // Marks text whose words belong to the clip: instantiate() copies them into the
                // clip's own text for such a shape.
                s.ownerText = s.kind == ShapeKind::Text;
                p.shape = std::move(s);
            } else ok = false;
        }
        ok &= frames(f[ChFrames], where.field("frames"), owner, p.frames);
        ok &= number(f[ChX], "x", where, p.x, false);
        ok &= number(f[ChY], "y", where, p.y, false);
        double scale = 1;
        // "scale" sets both axes and has to come before the two fields that set one. With scale 2
        // and scaleX 3 the child ends up 3 wide and 2 high.
        if (f[ChScale]) { ok &= number(f[ChScale], "scale", where, scale, false); p.scaleX = p.scaleY = scale; }
        ok &= number(f[ChScaleX], "scaleX", where, p.scaleX, false);
        ok &= number(f[ChScaleY], "scaleY", where, p.scaleY, false);
        ok &= number(f[ChRotation], "rotation", where, p.rotation, false);
        ok &= number(f[ChAlpha], "alpha", where, p.alpha, false);
        ok &= boolean(f[ChVisible], "visible", where, p.visible);
        ok &= boolean(f[ChButtonMode], "buttonMode", where, p.buttonMode);
        ok &= boolean(f[ChPassThrough], "passThrough", where, p.passThrough);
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

// What is wrong with a text that is not JSON, where it is: the fast parser
// only says that something is, so the text is read again by one that tells.
std::string syntaxFault(std::string_view text, const std::string& fileName, simdjson::error_code err) {
    // The value is thrown away; the parse is run for the exception it raises, which says where the
    // text goes wrong.
    try {
        json ignored = json::parse(text.begin(), text.end());
        (void)ignored;
    } catch (const json::parse_error& e) {
        std::string msg = e.what();
        auto colon = msg.find("]: ");  // drop nlohmann's "[json.exception...]" prefix
        if (colon != std::string::npos) msg = msg.substr(colon + 3);
        // nlohmann counts bytes from 1 and uses 0 where it has no position, so 0 must not be
        // reduced any further.
        return fileName + ": invalid JSON at " + position(text, e.byte ? e.byte - 1 : 0) + ": " + msg;
    } catch (const json::exception& e) {  // a number too large for a double
        std::string msg = e.what();
        auto colon = msg.find("] ");
        if (colon != std::string::npos) msg = msg.substr(colon + 2);
        return fileName + ": invalid JSON: " + msg;
    }
    // Reached when the second parser accepts a text that the first refused; the first one's
    // general message is then all there is.
    return fileName + ": invalid JSON: " + simdjson::error_message(err);
}

}  // namespace

Context* SymbolLibrary::constructing() { return tConstructing; }
// Keeps the previous context, so scopes can nest: a clip that builds others while it is being
// built gets its own context back afterwards, also when an exception ends the inner scope.
SymbolLibrary::ConstructingScope::ConstructingScope(Context* ctx) : old_(tConstructing) { tConstructing = ctx; }
SymbolLibrary::ConstructingScope::~ConstructingScope() { tConstructing = old_; }

namespace {

// The symbols of one file's "symbols" object, each checked on its own; a name
// the library holds already (`taken`) or the file names twice is a fault.
void readAll(Parser& p, dom::object symbols, const std::function<const Symbol*(std::string_view)>& taken,
             std::vector<std::shared_ptr<Symbol>>& parsed) {
    std::set<std::string_view> here;
    const Where inSymbols{nullptr, "symbols"};
    for (auto [name, j] : symbols) {
        Where where = inSymbols.field(name);
        if (const Symbol* old = taken ? taken(name) : nullptr) {
            p.fault(where, "symbol defined twice (first in " + old->file + ")");
            continue;
        }
        if (!here.insert(name).second) {
            p.fault(where, "symbol defined twice (first in " + p.file + ")");
            continue;
        }
        auto s = std::make_shared<Symbol>();
        p.symbol(name, j, *s, where);
        parsed.push_back(std::move(s));
    }
}

}  // namespace

std::vector<std::string> SymbolLibrary::loadText(std::string_view text, const std::string& fileName) {
    Parser p{fileName, {}, assetDir};
    const std::string tooDeep = fileName + ": (top): nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    // The parser refuses nesting past the limit on its way through; only a
    // file it refuses is looked at again, for the place of its fault (and is
    // first checked for depth, as the second reader would go down with it).
    dom::parser parser;
    dom::element doc;
    if (parser.allocate(text.size(), kMaxJsonDepth) != simdjson::SUCCESS) return {fileName + ": not enough memory to read it"};
    if (auto err = parser.parse(text.data(), text.size()).get(doc)) {
        if (err == simdjson::DEPTH_ERROR || !jsonDepthWithin(text, kMaxJsonDepth)) return {tooDeep};
        return {syntaxFault(text, fileName, err)};
    }
    dom::object top, symbols;
    if (doc.get_object().get(top) || top["symbols"].get_object().get(symbols)) return {fileName + ": missing field 'symbols'"};
    static constexpr std::array<std::string_view, 2> kTopFields = {"symbols", "comment"};
    Fields<2> unused;
    p.fields(top, Where{nullptr, "(top)"}, kTopFields, unused);
    std::vector<std::shared_ptr<Symbol>> parsed;
    readAll(p, symbols, [this](std::string_view name) { return find(name); }, parsed);
    if (!p.faults.empty()) return p.faults;
    // A held group's symbols (a module's) are checked by whoever loads them,
    // and nothing outside the group can name them: what validate() found of
    // the rest still holds, and a level started again is not checked again.
    bool ownGroup = std::all_of(parsed.begin(), parsed.end(), [&](const auto& p) { return inGroup(p->name); });
    if (!parsed.empty() && !ownGroup) checked_.reset();
    for (auto& s : parsed) {
        std::string name = s->name;
        symbols_.emplace(std::move(name), std::move(s));
    }
    return {};
}

std::vector<std::string> SymbolLibrary::readSymbols(const dom::object& symbols, const std::string& fileName, SymbolTable& out) {
    Parser p{fileName, {}, {}};
    std::vector<std::shared_ptr<Symbol>> parsed;
    readAll(p, symbols, nullptr, parsed);
    for (auto& s : parsed) {
        std::string name = s->name;
        out.emplace(std::move(name), std::move(s));
    }
    return p.faults;
}

bool SymbolLibrary::addSymbols(const std::vector<std::shared_ptr<const Symbol>>& symbols) {
    for (const auto& s : symbols)
        if (symbols_.count(s->name)) return false;
    bool ownGroup = std::all_of(symbols.begin(), symbols.end(), [&](const auto& s) { return inGroup(s->name); });
    if (!symbols.empty() && !ownGroup) checked_.reset();
    for (const auto& s : symbols) symbols_.emplace(s->name, s);
    return true;
}

// The path is for opening the file; fileName is what messages and the symbols' own file field
// show.
std::vector<std::string> SymbolLibrary::loadFile(const std::string& path, const std::string& fileName) {
    FileRead f = readRegularFile(path, kMaxFileBytes, /*followLinks=*/true);
    if (f.status == FileRead::Absent) return {fileName + ": cannot be read (no such file)"};
    if (f.status == FileRead::Refused) return {fileName + ": cannot be read (it " + f.why + ")"};
    return loadText(f.text, fileName);
}

// Notes each .json file of the folder but reads only those named in first, or all of them when
// first is null. The others wait for need(). The result covers the files one by one; validate() is
// not run here.
std::vector<std::string> SymbolLibrary::loadDir(const std::string& dir, const std::vector<std::string>* first) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> files;
    for (auto& e : fs::directory_iterator(dir, ec))
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
    if (ec) return {dir + ": cannot be read (" + ec.message() + ")"};
    // A folder is listed in no particular order; sorting makes the load order, and with it the
    // order of faults, repeatable.
    std::sort(files.begin(), files.end());
    std::string base = fs::path(dir).filename().string();
    // A path with a closing slash has an empty last part: "game/assets/" takes its name from the
    // parent path, which gives "assets".
    if (base.empty()) base = fs::path(dir).parent_path().filename().string();
    // Set before any file is read, because loadText() hands it to the parser for checking image
    // files. A folder chosen earlier stays.
    if (assetDir.empty()) assetDir = dir;
    std::vector<std::string> faults;
    for (auto& f : files) {
        std::string plain = f.filename().string();
        // Filed under the bare file name, which is also what need() is asked for, so a file of the
        // same name in a folder loaded later takes over the entry.
        NotedFile& noted = files_[plain];
        noted = {f.string(), base + "/" + plain, false};
        if (first && std::find(first->begin(), first->end(), plain) == first->end()) continue;
        auto more = loadFile(noted.path, noted.name);
        // A file with faults added nothing to the library and stays unread, so need() will try it
        // again.
        noted.read = more.empty();
        faults.insert(faults.end(), more.begin(), more.end());
    }
    return faults;
}

std::vector<std::string> SymbolLibrary::need(const std::vector<std::string>& files,
                                             const std::map<std::string, std::string>& mustHold) {
    for (const std::string& plain : files) {
        auto it = files_.find(plain);
        if (it == files_.end() || it->second.read) continue;
        NotedFile& file = it->second;
        // What the library held before, checked: faults it had already are not this file's.
        if (!checked_) checked_ = validate();
        std::vector<std::string> before = *checked_;
        std::vector<std::string> more = loadFile(file.path, file.name);
        if (more.empty()) {
            if (auto must = mustHold.find(plain); must != mustHold.end()) {
                const Symbol* s = find(must->second);
                if (!s || s->file != file.name) more.push_back(file.name + ": symbols: no symbol '" + must->second + "'");
            }
            std::vector<std::string> after = validate();
            for (const std::string& f : after)
                if (std::find(before.begin(), before.end(), f) == before.end()) more.push_back(f);
            if (more.empty()) checked_ = std::move(after);
            else {
                // Taken out again whole: the other levels play on as before.
                std::erase_if(symbols_, [&](const auto& entry) { return entry.second->file == file.name; });
                checked_ = std::move(before);
            }
        }
        file.read = more.empty();
        // The files after it would be judged without it: they wait for the retry.
        if (!more.empty()) return more;
    }
    if (!checked_) checked_ = validate();
    return *checked_;
}

// Checks what single files cannot show: that named classes and symbols exist, that no symbol
// contains itself, and that nesting stays within kMaxNesting. It changes nothing and reports all
// kinds of fault in one list.
std::vector<std::string> SymbolLibrary::validate() const {
    std::vector<std::string> faults;
    for (auto& [name, s] : symbols_) {
        // Only a class the file names must be registered. A symbol without one is fine, as
        // instantiate() falls back to a plain Clip.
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
        // The child to look at next, so that a step can go on where it stopped once the symbol it
        // went into is finished.
        size_t next = 0;
    };
    std::map<const Symbol*, int> height;  // walked: levels from it down (1: holds no symbol)
    // The symbols on the current path, for a quick test; it has to be kept in step with path,
    // which holds the order needed for the message.
    std::set<const Symbol*> onPath;
    const Symbol* deepest = nullptr;
    int tooDeep = 0;
    for (auto& [name, top] : symbols_) {
        // Already measured as part of another symbol. Walking each symbol once keeps the work in
        // proportion to the number of placements, even when many symbols share the same parts.
        if (height.count(top.get())) continue;
        std::vector<Step> path{{top.get()}};
        onPath.insert(top.get());
        while (!path.empty()) {
            // A reference into path, which push_back() below may move elsewhere; that is why the
            // loop starts over right after it.
            Step& at = path.back();
            if (at.next < at.s->children.size()) {
                // Moves on before the child is examined, so that coming back to this step takes
                // the next one and not the same again.
                const Placement& p = at.s->children[at.next++];
                const Symbol* c = p.symbol.empty() ? nullptr : find(p.symbol);
                // An inline shape, an unknown name (already reported above) or a symbol with a
                // known height needs no descent.
                if (!c || height.count(c)) continue;
                if (onPath.count(c)) {
                    std::string loop;
                    // The path may begin above the loop, so the message starts at the symbol that
                    // is met again. With title > a > b on the path and a met again, it reads "a >
                    // b > a".
                    auto from = std::find_if(path.begin(), path.end(), [&](const Step& st) { return st.s == c; });
                    size_t shown = 0;
                    for (auto it = from; it != path.end(); ++it, ++shown) {
                        // Eight names are enough to find a loop; a longer one is cut short with
                        // dots.
                        if (shown == 8) { loop += "... > "; break; }
                        loop += it->s->name + " > ";
                    }
                    faults.push_back(c->file + ": symbols." + c->name + ": symbol contains itself (" + loop + c->name + ")");
                    // The child is reported but not entered, which is what lets the walk end.
                    continue;
                }
                onPath.insert(c);
                path.push_back({c});
                continue;
            }
            // All children are done by now, so their heights are known: a symbol without any has
            // 1, one that holds it has 2. A child that closes a loop may have no height yet and is
            // left out.
            int h = 1;
            for (const Placement& p : at.s->children)
                if (const Symbol* c = p.symbol.empty() ? nullptr : find(p.symbol))
                    if (auto it = height.find(c); it != height.end()) h = std::max(h, it->second + 1);
            height[at.s] = h;
            if (h > kMaxNesting) {
                ++tooDeep;
                // Only the deepest is spelt out, since the symbols on the way to it are often too
                // deep for the same reason. A plain chain of 70 has six symbols over the limit,
                // with heights 65 to 70: the top one is named and "5 more" are counted.
                if (!deepest || h > height[deepest]) deepest = at.s;
            }
            // Has to come before pop_back(), which destroys the step that at refers to.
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

struct SymbolLibrary::Group {
    std::weak_ptr<SymbolLibrary*> library;
    std::string prefix;
    ~Group() {
        if (auto lib = library.lock()) (*lib)->removeGroup(prefix);
    }
};

std::shared_ptr<const void> SymbolLibrary::holdGroup(std::string prefix) {
    if (auto it = groups_.find(prefix); it != groups_.end())
        if (auto held = it->second.lock()) return held;
    auto g = std::make_shared<Group>();
    g->library = self_;
    g->prefix = prefix;
    groups_[std::move(prefix)] = g;
    return g;
}

// The group's symbols are used by no clip any more, its classes by no symbol
// outside it: the library is as it was before the group came, and so is what
// validate() would say of it, unless the group itself had faults.
void SymbolLibrary::removeGroup(const std::string& prefix) {
    groups_.erase(prefix);
    auto within = [&](const std::string& name) { return name.compare(0, prefix.size(), prefix) == 0; };
    std::vector<ClassFactory> freed;  // destroyed last: a factory may hold what holds this library's clips
    for (auto it = classes_.lower_bound(prefix); it != classes_.end() && within(it->first);) {
        freed.push_back(std::move(it->second));
        it = classes_.erase(it);
    }
    for (auto it = symbols_.lower_bound(prefix); it != symbols_.end() && within(it->first);) it = symbols_.erase(it);
    if (checked_ && !checked_->empty()) checked_.reset();  // some of what it found may have been the group's
}

bool SymbolLibrary::inGroup(std::string_view name) const {
    for (auto& [prefix, group] : groups_)
        if (name.compare(0, prefix.size(), prefix) == 0 && !group.expired()) return true;
    return false;
}

void SymbolLibrary::registerClass(const std::string& className, ClassFactory factory) {
    classes_[className] = std::move(factory);
    if (!inGroup(className)) checked_.reset();
}

// The library keeps ownership of the symbol; null means that there is none of that name.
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
    for (auto& [prefix, group] : groups_)  // one or two at a time: the modules of the levels just played
        if (s.name.compare(0, prefix.size(), prefix) == 0) c->symbolHold_ = group.lock();
    return c;
}

// Builds a child from its placement: an inline shape gets a plain Clip of its own, a symbol goes
// through the other overload. It can return null, so a caller has to test the result.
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
    // Set after the clip is built and its symbol attached, so the placement's values replace
    // whatever the class's constructor gave these fields.
    c->name = p.name;
    c->x = p.x; c->y = p.y;
    c->scaleX = p.scaleX; c->scaleY = p.scaleY;
    c->rotation = p.rotation; c->alpha = p.alpha;
    c->visible = p.visible;
    c->buttonMode = p.buttonMode;
    c->passThrough = p.passThrough;
    return c;
}

// Builds a clip by symbol name, named after the symbol, or gives null when there is no such
// symbol. onCreated() is called here and in neither instantiate(), and it comes last, so it finds
// the name and context already set.
std::shared_ptr<Clip> SymbolLibrary::create(std::string_view symbolName) {
    const Symbol* s = find(symbolName);
    if (!s) return nullptr;
    auto c = instantiate(*s);
    c->name = std::string(symbolName);
    c->onCreated();
    return c;
}

}  // namespace esc

#pragma GCC diagnostic pop
