// The module reader and its checks. Reading goes in this order, each step
// only when the one before found nothing wrong: the file's size and nesting,
// the JSON and the header, the symbols (the asset schema, then what a module
// may and may not place), then the room's tables, the props and the puzzles,
// each checked against the symbols they name.
#include "modules/module_reader.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "platform/context.h"
#include "platform/library.h"

// simdjson's inline results leave GCC unsure their parts are set: they are,
// on every path that reads them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <simdjson.h>

namespace esc {

using nlohmann::json;
namespace dom = simdjson::dom;

namespace {

// Each load of a module gets symbol names of its own ("level7#3/"): a module
// downloaded again never meets the clips of the last one, and no name can
// reach the game's own symbols ('/' is not allowed in a module's names).
std::atomic<int> loadSerial{0};

// A whole number from lo to hi, as the parser found it.
bool wholeInParsed(dom::element v, int64_t lo, int64_t hi, int& out) {
    if (v.type() == dom::element_type::UINT64) return false;  // past any bound a module has
    if (v.type() != dom::element_type::INT64) return false;
    int64_t i = v.get_int64().value_unsafe();
    if (i < lo || i > hi) return false;
    out = (int)i;
    return true;
}
bool isWhole(dom::element v) { return v.type() == dom::element_type::INT64 || v.type() == dom::element_type::UINT64; }

// The small tables of a module (its room, props and puzzles: a few kilobytes
// beside the art) are checked on a tree of their own, built from the parsed
// file without reading its text again. Whole numbers that are not negative
// are unsigned, as a JSON reader of text would make them.
json tree(dom::element e) {
    switch (e.type()) {
    case dom::element_type::ARRAY: {
        json a = json::array();
        dom::array list = e.get_array().value_unsafe();
        for (dom::element v : list) a.push_back(tree(v));
        return a;
    }
    case dom::element_type::OBJECT: {
        json o = json::object();
        dom::object fields = e.get_object().value_unsafe();
        for (auto [k, v] : fields) o[std::string(k)] = tree(v);
        return o;
    }
    case dom::element_type::INT64: {
        int64_t i = e.get_int64().value_unsafe();
        return i >= 0 ? json((uint64_t)i) : json(i);
    }
    case dom::element_type::UINT64: return json(e.get_uint64().value_unsafe());
    case dom::element_type::DOUBLE: return json(e.get_double().value_unsafe());
    case dom::element_type::STRING: return json(std::string(e.get_string().value_unsafe()));
    case dom::element_type::BOOL: return json(e.get_bool().value_unsafe());
    case dom::element_type::NULL_VALUE: return json(nullptr);
    }
    return json();
}

// A module's own symbols while it is read, by their names in the file.
struct OwnSymbols {
    SymbolTable table;
    const Symbol* find(std::string_view name) const {
        auto it = table.find(name);
        return it == table.end() ? nullptr : it->second.get();
    }
    std::vector<std::string> symbolNames() const {
        std::vector<std::string> out;
        out.reserve(table.size());
        for (auto& [n, s] : table) out.push_back(n);
        return out;
    }
};

// Accepts an ASCII-style identifier: a letter or underscore, then letters, digits and underscores.
// "panel2_mc" passes, while "2nd", "a.b" and the empty string do not. Refusing dots matters
// because resolve() splits paths on them. The casts to unsigned char are needed since the cctype
// functions are undefined for negative values, and the emptiness test must come before s[0].
bool isName(std::string_view s, size_t maxLength) {
    if (s.empty() || s.size() > maxLength) return false;
    if (!std::isalpha((unsigned char)s[0]) && s[0] != '_') return false;
    return std::all_of(s.begin(), s.end(), [](char c) { return std::isalnum((unsigned char)c) || c == '_'; });
}

// A whole number from lo to hi, range-checked before it is narrowed: 4294967297
// is not 1, and 18446744073709551615 is not -1.
bool wholeIn(const json& v, int lo, int hi, int& out) {
    if (v.is_number_unsigned()) {
        uint64_t u = v.get<uint64_t>();
        if (hi < 0 || u > (uint64_t)hi || (lo > 0 && u < (uint64_t)lo)) return false;
    } else if (v.is_number_integer()) {
        int64_t i = v.get<int64_t>();
        if (i < lo || i > hi) return false;
    } else {
        return false;
    }
    out = (int)v.get<int64_t>();
    return true;
}

// Builds the place named in a fault, counting from zero: at("room.uses", 2) gives "room.uses[2]".
std::string at(const std::string& where, size_t i) { return where + "[" + std::to_string(i) + "]"; }

const std::set<std::string>& propActions() {
    static const std::set<std::string> names = {
        "stepEvery", "stepThrough", "flagOn", "unblockOn", "blockOn", "sceneAfter", "exitOn", "nextAfter",
        "pickable", "hideIfTaken", "useTarget", "piece", "pieceDrawn", "flagAndFrame",
        "press", "on", "roomOn", "showIf", "hideIf", "holder", "pieces", "drag", "timed", "code"};
    return names;
}

// The game's named sound effects a module may play (assets/sound).
const std::set<std::string>& soundNames() {
    static const std::set<std::string> names = {"pick", "wrong", "locked", "open", "solve", "click",
                                                "bell1", "bell2", "bell3", "bell4"};
    return names;
}

// The kinds of step, by the field that names them.
const std::map<std::string, Step::Kind>& stepKinds() {
    static const std::map<std::string, Step::Kind> kinds = {
        {"set", Step::Set},       {"clear", Step::Clear},   {"frame", Step::Frame},   {"part", Step::Part},
        {"show", Step::Show},     {"hide", Step::Hide},     {"room", Step::RoomClip}, {"scene", Step::Scene},
        {"block", Step::Block},   {"sound", Step::Sound},   {"tones", Step::Tones},   {"after", Step::After},
        {"if", Step::If},         {"remove", Step::Remove}, {"exit", Step::Exit},     {"advert", Step::Advert},
        {"refuse", Step::Refuse}, {"say", Step::Say},     {"roomShow", Step::RoomShow}, {"roomHide", Step::RoomHide},
        {"stop", Step::Stop},     {"count", Step::Count}};
    return kinds;
}

class Reader {
public:
    Reader(Context& ctx, int level, const ModuleLimits& limits)
        : shared_(ctx.library), level_(level), lim_(limits), file_("level" + std::to_string(level)) {}

    ModuleRead read(std::string_view bytes) {
        auto m = std::make_shared<Module>();
        if (bytes.size() > lim_.fileBytes) {
            fault("(file)", "the file is " + std::to_string(bytes.size()) + " bytes, more than the " +
                                std::to_string(lim_.fileBytes) + " allowed");
            return done();
        }
        // The JSON reader takes a NUL byte for the end of the text: whatever
        // follows one would pass unread.
        if (size_t nul = bytes.find('\0'); nul != std::string_view::npos) {
            fault("(file)", "not valid JSON (a NUL byte at byte " + std::to_string(nul) + ")");
            return done();
        }
        // One parse of the whole file: the art is read from it straight into
        // symbols, the small tables through a tree of their own.
        // The parser itself refuses brackets nested deeper than the limit, on
        // its way through (a separate pass over the bytes cost as much as the
        // parse of a big module's art).
        dom::parser parser;
        dom::element top;
        if (parser.allocate(bytes.size(), (size_t)lim_.jsonDepth) != simdjson::SUCCESS) {
            fault("(file)", "not enough memory to read it");
            return done();
        }
        if (auto e = parser.parse(bytes.data(), bytes.size()).get(top)) {
            if (e == simdjson::DEPTH_ERROR) fault("(file)", "nesting deeper than " + std::to_string(lim_.jsonDepth) + " levels");
            else fault("(file)", "not valid JSON");
            return done();
        }
        dom::object topObject, syms;
        json doc;
        if (top.get_object().get(topObject)) doc = tree(top);
        else {
            doc = json::object();
            for (auto [k, v] : topObject) {
                if (k != "symbols") doc[std::string(k)] = tree(v);
                else if (!v.get_object().get(syms)) doc["symbols"] = json::object();  // read below, from the parse
                else doc["symbols"] = tree(v);  // not an object: the header says so
            }
        }
        if (!header(doc, *m)) return done();
        if (!symbols(syms, *m)) return done();
        room(doc.contains("room") ? doc["room"] : json::object(), *m);
        if (doc.contains("props")) props(doc["props"], *m);
        if (doc.contains("puzzles")) puzzles(doc["puzzles"], *m);
        if (!faults_.empty()) return done();
        own(*m);
        module_ = m;
        return done();
    }

private:
    // --- faults and fields ---

    void fault(const std::string& where, const std::string& what) { faults_.push_back(file_ + ": " + where + ": " + what); }

    // The result holds either a module and no faults, or a null module and at least one fault;
    // there is no partly accepted module.
    ModuleRead done() { return {faults_.empty() ? module_ : nullptr, faults_}; }

    // Besides catching misspelt fields, this makes sure j is an object, so callers run it before
    // reading fields. It goes on after the first unknown field to report each one. A field added
    // to the format must be added to the caller's list as well, or files that use it are refused.
    bool keys(const json& j, const std::string& where, std::initializer_list<const char*> allowed) {
        if (!j.is_object()) {
            fault(where, "expected an object");
            return false;
        }
        bool ok = true;
        for (auto& item : j.items()) {
            const std::string& k = item.key();  // a named copy: clang 14 lambdas cannot capture a binding
            if (std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return k == a; })) {
                fault(where, "unknown field '" + k + "'");
                ok = false;
            }
        }
        return ok;
    }

    bool integer(const json& j, const char* key, const std::string& where, int& out, int lo, int hi, bool required = false) {
        if (!j.contains(key)) {
            if (required) fault(where, std::string("missing field '") + key + "'");
            return !required;
        }
        if (!wholeIn(j[key], lo, hi, out)) {
            fault(where + "." + key, "expected a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
            return false;
        }
        return true;
    }

    // Follows the same rules as integer(), but takes whole and fractional numbers alike. The
    // bounds are shown as whole numbers in the message, so a fractional bound would be printed cut
    // short.
    bool number(const json& j, const char* key, const std::string& where, double& out, double lo, double hi, bool required = false) {
        if (!j.contains(key)) {
            if (required) fault(where, std::string("missing field '") + key + "'");
            return !required;
        }
        const json& v = j[key];
        if (!v.is_number() || v.get<double>() < lo || v.get<double>() > hi) {
            fault(where + "." + key, "expected a number from " + std::to_string((int)lo) + " to " + std::to_string((int)hi));
            return false;
        }
        out = v.get<double>();
        return true;
    }

    bool boolean(const json& j, const char* key, const std::string& where, bool& out) {
        if (!j.contains(key)) return true;
        if (!j[key].is_boolean()) {
            fault(where + "." + key, "expected true or false");
            return false;
        }
        out = j[key].get<bool>();
        return true;
    }

    // Checks only the type and the length, which is counted in bytes. Whether the text is a name,
    // a path or a label is for the caller to check. An absent optional field leaves out unchanged.
    bool text(const json& j, const char* key, const std::string& where, std::string& out, bool required = false) {
        if (!j.contains(key)) {
            if (required) fault(where, std::string("missing field '") + key + "'");
            return !required;
        }
        const json& v = j[key];
        if (!v.is_string() || v.get_ref<const std::string&>().size() > lim_.nameLength) {
            fault(where + "." + key, "expected text of at most " + std::to_string(lim_.nameLength) + " characters");
            return false;
        }
        out = v.get<std::string>();
        return true;
    }

    // A line the room says in its caption strip: short enough to fit it.
    bool line(const json& j, const char* key, const std::string& where, std::string& out, bool required) {
        if (!j.contains(key)) {
            if (required) fault(where, std::string("missing field '") + key + "'");
            return !required;
        }
        const json& v = j[key];
        if (!v.is_string() || v.get_ref<const std::string&>().empty() || v.get_ref<const std::string&>().size() > kLineLength) {
            fault(where + "." + key, "expected a line of 1 to " + std::to_string(kLineLength) + " characters");
            return false;
        }
        out = v.get<std::string>();
        return true;
    }
    static constexpr size_t kLineLength = 60;  // what the caption strip holds at its size

    // A flag name; `empty` allows "" (none) and, for a use's own flag, "-".
    bool flagName(const json& j, const char* key, const std::string& where, std::string& out, bool required,
                  bool empty = true) {
        // text() runs first, so out may be the field's value or, when the field is absent,
        // whatever the struct held before.
        if (!text(j, key, where, out, required)) return false;
        // With empty set to false, a field that is present but "" falls through to the name check
        // and is refused, while an optional field left out altogether still passes.
        if (out.empty() && (empty || !j.contains(key))) return true;
        if (!isName(out, lim_.nameLength)) {
            fault(where + "." + key, "bad flag name '" + out + "'");
            return false;
        }
        return true;
    }

    // Unlike the number and text readers, an absent key still assigns out: t stays empty and the
    // Cond built from it replaces the old value. Each term's flag must be a proper name, and out
    // is untouched when one is not.
    bool condition(const json& j, const char* key, const std::string& where, Cond& out) {
        std::string t;
        if (!text(j, key, where, t)) return false;
        Cond c(t);
        for (const Cond::Term& term : c.terms())
            if (!isName(term.flag, lim_.nameLength)) {
                fault(where + "." + key, "bad condition '" + t + "'");
                return false;
            }
        out = c;
        return true;
    }

    // Reads an array by handing each entry to the callback along with its place, such as
    // "room.uses[2]". An absent list counts as success and leaves out alone. Entries that fail are
    // left out of the result while the rest are still checked, so out can be shorter than the JSON
    // list; the faults already recorded then refuse the whole module. The entry count is checked
    // before any entry is read.
    template <class T, class Each>
    bool list(const json& j, const char* key, const std::string& where, std::vector<T>& out, Each each) {
        if (!j.contains(key)) return true;
        const json& v = j[key];
        std::string w = where + "." + key;
        if (!v.is_array()) {
            fault(w, "expected a list");
            return false;
        }
        if (v.size() > lim_.rows) {
            fault(w, "more than " + std::to_string(lim_.rows) + " entries");
            return false;
        }
        bool ok = true;
        for (size_t i = 0; i < v.size(); ++i) {
            // Value-initialised, so a field the entry leaves out keeps the struct's own default,
            // or zero for a plain int.
            T item{};
            if (each(v[i], at(w, i), item)) out.push_back(std::move(item));
            else ok = false;
        }
        return ok;
    }

    bool intList(const json& j, const char* key, const std::string& where, std::vector<int>& out, int lo, int hi) {
        return list(j, key, where, out, [&](const json& v, const std::string& w, int& n) {
            if (!wholeIn(v, lo, hi, n)) {
                fault(w, "expected a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
                return false;
            }
            return true;
        });
    }

    bool nameList(const json& j, const char* key, const std::string& where, std::vector<std::string>& out) {
        return list(j, key, where, out, [&](const json& v, const std::string& w, std::string& s) {
            if (!v.is_string() || !isName(v.get<std::string>(), lim_.nameLength)) {
                fault(w, "expected a name");
                return false;
            }
            s = v.get<std::string>();
            return true;
        });
    }

    // --- the header ---

    bool header(const json& doc, Module& m) {
        if (!doc.is_object()) {
            fault("(top)", "expected an object");
            return false;
        }
        bool ok = keys(doc, "(top)", {"format", "version", "level", "comment", "symbols", "room", "props", "puzzles"});
        if (!doc.contains("format") || doc["format"] != "escape-level-module") {
            fault("format", "expected \"escape-level-module\"");
            return false;
        }
        if (!doc.contains("version") || !doc["version"].is_number_integer()) {
            fault("version", "missing format version");
            return false;
        }
        if (!wholeIn(doc["version"], kModuleFormatVersion, kModuleFormatVersion, m.version)) {
            fault("version", "format version " + doc["version"].dump() + "; this game reads version " +
                                 std::to_string(kModuleFormatVersion));
            return false;
        }
        int level = 0;
        if (!doc.contains("level") || !wholeIn(doc["level"], level_, level_, level)) {
            fault("level", "expected " + std::to_string(level_) + ", the level this module was fetched for");
            return false;
        }
        m.level = level_;
        if (!doc.contains("symbols") || !doc["symbols"].is_object()) {
            fault("symbols", "expected an object of symbols");
            return false;
        }
        return ok;
    }

    // --- symbols ---

    bool symbols(dom::object syms, Module& m) {
        if (syms.size() > lim_.symbols) {
            fault("symbols", "more than " + std::to_string(lim_.symbols) + " symbols");
            return false;
        }
        auto field = [](dom::object o, std::string_view key, dom::element& out) { return !o[key].get(out); };
        auto listOf = [](dom::object o, std::string_view key, dom::array& out) { return !o[key].get_array().get(out); };
        for (auto [key, s] : syms) {
            std::string name(key);
            std::string w = "symbols." + name;
            if (!isName(name, lim_.nameLength)) fault(w, "bad symbol name");
            dom::object so;
            if (s.get_object().get(so)) continue;  // the schema check below says so
            dom::element v;
            dom::array art, children;
            if (field(so, "class", v)) fault(w + ".class", "a module cannot bind a symbol to the game's code");
            int frames = 0;
            if (field(so, "frames", v) && isWhole(v) && !wholeInParsed(v, 1, lim_.frames, frames))
                fault(w + ".frames", "expected a frame count from 1 to " + std::to_string(lim_.frames));
            bool hasChildren = listOf(so, "children", children), hasArt = listOf(so, "art", art);
            if (hasChildren && children.size() > lim_.childrenPerSymbol)
                fault(w + ".children", "more than " + std::to_string(lim_.childrenPerSymbol) + " children");
            if (hasArt && art.size() > lim_.artPerSymbol)
                fault(w + ".art", "more than " + std::to_string(lim_.artPerSymbol) + " shapes");
            // Where a shape stands is spelt out only for a fault: the art holds thousands.
            auto shape = [&](dom::element sh, const std::function<std::string()>& sw) {
                dom::object o;
                if (sh.get_object().get(o)) return;
                bool image = false, tooManyPoints = false, tooLong = false;
                for (auto [k, f] : o) {  // one walk over the shape's fields
                    std::string_view t;
                    dom::array pts;
                    if (k == "type") image = !f.get_string().get(t) && t == "image";
                    else if (k == "points") tooManyPoints = !f.get_array().get(pts) && pts.size() > lim_.pointsPerShape;
                    else if (k == "text") tooLong = !f.get_string().get(t) && t.size() > lim_.textLength;
                }
                if (image) fault(sw(), "a module cannot read image files");
                if (tooManyPoints) fault(sw() + ".points", "more than " + std::to_string(lim_.pointsPerShape) + " points");
                if (tooLong) fault(sw() + ".text", "longer than " + std::to_string(lim_.textLength) + " characters");
            };
            if (hasArt) {
                size_t i = 0;
                for (dom::element a : art) {
                    shape(a, [&] { return at(w + ".art", i); });
                    ++i;
                }
            }
            if (hasChildren) {
                size_t i = 0;
                for (dom::element c : children) {
                    auto cw = [&] { return at(w + ".children", i); };
                    dom::object co;
                    std::string_view n;
                    if (!c.get_object().get(co)) {
                        if (field(co, "shape", v)) shape(v, [&] { return cw() + ".shape"; });
                        if (field(co, "name", v) && !v.get_string().get(n) && !n.empty() && !isName(n, lim_.nameLength))
                            fault(cw() + ".name", "bad instance name");
                    }
                    ++i;
                }
            }
        }
        if (!faults_.empty()) return false;
        // The asset schema itself, into symbols of the module's own.
        for (auto& f : SymbolLibrary::readSymbols(syms, file_, scratch_.table)) faults_.push_back(f);
        if (!faults_.empty()) return false;

        for (const std::string& name : scratch_.symbolNames()) {
            const Symbol* s = scratch_.find(name);
            for (size_t i = 0; i < s->children.size(); ++i) {
                const Placement& p = s->children[i];
                if (p.symbol.empty() || scratch_.find(p.symbol)) continue;
                std::string w = at("symbols." + name + ".children", i);
                const Symbol* game = shared_.find(p.symbol);
                if (!game) fault(w, "unknown symbol '" + p.symbol + "'");
                else if (!game->className.empty() || shared_.hasClass(game->name))
                    fault(w, "symbol '" + p.symbol + "' runs the game's own code; a module may place only plain art");
            }
        }
        if (!faults_.empty()) return false;
        // Symbols inside symbols, each walked once (a few symbols that each
        // place the next many times would otherwise cost a walk of every path):
        // how deep each nests (which also rules out a symbol holding itself),
        // and how many clips and polygon points one of it builds with all it
        // places, so that no module can make millions of them.
        struct Size {
            int height = 1;
            size_t clips = 1, points = 0;
        };
        std::map<const Symbol*, Size> sizes;
        std::vector<std::string> trail;
        auto shapePoints = [](const Shape& sh) { return sh.points.size(); };
        // `game`: a symbol of the game's own art, whose children are the game's too.
        std::function<std::optional<Size>(const Symbol&, bool)> measure = [&](const Symbol& s, bool game) -> std::optional<Size> {
            if (auto it = sizes.find(&s); it != sizes.end()) return it->second;
            trail.push_back(s.name);
            if ((int)trail.size() > lim_.nesting) return std::nullopt;
            Size me;
            for (const ArtItem& a : s.art) me.points += shapePoints(a.shape);
            for (const Placement& p : s.children) {
                Size child;
                const Symbol* c = nullptr;
                bool childGame = game;
                if (p.shape) child.points = shapePoints(*p.shape);
                else if (!game && (c = scratch_.find(p.symbol))) childGame = false;
                else if ((c = shared_.find(p.symbol))) childGame = true;
                if (c) {
                    std::optional<Size> cs = measure(*c, childGame);
                    if (!cs) return std::nullopt;
                    child = *cs;
                }
                me.height = std::max(me.height, child.height + 1);
                // Saturated just past the bounds: the sums cannot overflow.
                me.clips = std::min(me.clips + child.clips, lim_.clips + 1);
                me.points = std::min(me.points + child.points, lim_.points + 1);
            }
            trail.pop_back();
            if (me.height > lim_.nesting) return std::nullopt;
            return sizes[&s] = me;
        };
        for (const std::string& name : scratch_.symbolNames()) {
            trail.clear();
            std::optional<Size> size = measure(*scratch_.find(name), false);
            if (!size) {
                std::string chain;
                for (size_t i = 0; i < trail.size() && i < 4; ++i) chain += trail[i] + " > ";
                fault("symbols." + name, "symbols nested deeper than " + std::to_string(lim_.nesting) + " (" + chain + "...)");
                return false;
            }
            if (size->clips > lim_.clips) {
                fault("symbols." + name, "builds more than " + std::to_string(lim_.clips) + " clips with all it places");
                return false;
            }
            if (size->points > lim_.points) {
                fault("symbols." + name, "draws more than " + std::to_string(lim_.points) + " polygon points with all it places");
                return false;
            }
        }
        const Symbol* r = scratch_.find(m.roomSymbol());
        if (!r) {
            fault("symbols", "no room symbol '" + m.roomSymbol() + "'");
            return false;
        }
        if (r->frameOf("bg1") != 1) {
            fault("symbols." + m.roomSymbol() + ".labels", "frame 1 must be labelled \"bg1\"");
            return false;
        }
        room_ = r;
        return true;
    }

    // The module's symbols, checked, under the names of this load: children
    // that place one of them follow it there. Done last, once every check by
    // the names in the file is over; the symbols are the module's, and the
    // library shares them when the module is installed.
    void own(Module& m) {
        m.prefix = m.roomSymbol() + "#" + std::to_string(++loadSerial) + "/";
        m.symbols.reserve(scratch_.table.size());
        for (auto& [name, s] : scratch_.table) {
            s->name = m.prefix + s->name;
            for (Placement& p : s->children)
                if (!p.symbol.empty() && scratch_.find(p.symbol)) p.symbol = m.prefix + p.symbol;
            m.symbols.push_back(s);
        }
    }

    // The module's own symbol wins over a shared one of the same name, the order the placement
    // check also uses. Null when neither library has it.
    const Symbol* symbolOf(const std::string& name) const {
        if (const Symbol* s = scratch_.find(name)) return s;
        return shared_.find(name);
    }

    // The symbol at a dotted path of instance names below `from`; *leaf is set
    // when the path ends on an inline shape. Empty `why` when found.
    const Symbol* resolve(const Symbol& from, std::string_view path, std::string& why, bool* leaf = nullptr) const {
        // For "inventory.obj3" the first turn finds the child inventory and moves s to its symbol;
        // the second finds obj3 in that and ends, as no dot is left. A null result alone does not
        // mean failure: a path that ends on an inline shape returns null with an empty why and
        // sets *leaf. Callers that accept shapes must therefore test why and not the pointer.
        const Symbol* s = &from;
        std::string walked = from.name;
        size_t i = 0;
        if (leaf) *leaf = false;
        if (path.empty() || path.size() > lim_.nameLength * 4) {
            why = "bad path '" + std::string(path) + "'";
            return nullptr;
        }
        // The bound is <= and not <, so that a trailing dot is caught: in "a." the second turn
        // starts at i = 2, the size, and finds an empty segment, which is refused below.
        while (i <= path.size()) {
            size_t dot = path.find('.', i);
            std::string seg(path.substr(i, dot == std::string_view::npos ? std::string_view::npos : dot - i));
            // The step before ended on a shape, and a shape has no children to go on into.
            if (!s) {
                why = "no clip '" + std::string(path) + "': " + walked + " is a shape";
                return nullptr;
            }
            // Names match only direct children, and the first match wins when two children share a
            // name.
            auto p = std::find_if(s->children.begin(), s->children.end(), [&](const Placement& c) { return c.name == seg; });
            if (seg.empty() || p == s->children.end()) {
                why = "no clip '" + std::string(path) + "' (no '" + seg + "' in " + walked + ")";
                return nullptr;
            }
            walked = seg;
            // s becomes null here but the loop is not over: if another segment follows, the test
            // at the top of the next turn reports it.
            if (p->shape) {
                s = nullptr;
                if (leaf) *leaf = true;
            } else {
                s = symbolOf(p->symbol);
            }
            if (dot == std::string_view::npos) break;
            i = dot + 1;
        }
        why.clear();
        return s;
    }

    // Whether an instance of that name stands anywhere below the symbol.
    bool holds(const Symbol& s, const std::string& name, int depth = 0) const {
        // Searches depth first, where resolve() walks one exact path. The placement itself may be
        // of any kind, but the search goes down only into the module's own symbols, so a name
        // inside shared art is not found. The depth bound matches the nesting limit that symbols()
        // has already enforced.
        if (depth > lim_.nesting) return false;
        for (const Placement& p : s.children) {
            if (p.name == name) return true;
            if (const Symbol* c = scratch_.find(p.symbol))
                if (holds(*c, name, depth + 1)) return true;
        }
        return false;
    }

    // Checks a path and, unless frame is 0, that the clip it leads to has that frame. An inline
    // shape counts as a clip with one frame, so frame 1 passes on it and frame 2 is a fault.
    bool pathIn(const Symbol& from, const std::string& path, const std::string& where, int frame = 0) {
        std::string why;
        bool leaf = false;
        const Symbol* s = resolve(from, path, why, &leaf);
        if (!why.empty()) {
            fault(where, why);
            return false;
        }
        int frames = s ? s->frames : 1;
        if (frame != 0 && (frame < 1 || frame > frames)) {
            fault(where, "'" + path + "' has no frame " + std::to_string(frame) + " (it has " + std::to_string(frames) + ")");
            return false;
        }
        return true;
    }

    // A scene exists when the room's symbol has a frame with that label. room_ must already be
    // set.
    bool label(const std::string& l, const std::string& where) {
        if (room_->frameOf(l)) return true;
        fault(where, "no scene '" + l + "'");
        return false;
    }

    // --- the room ---

    bool itemNumber(const json& j, const char* key, const std::string& where, int& out, bool required = true) {
        // Two bounds in turn: the general 1 to 1000, then the room's own item count. In a room of
        // 5 items, 6 passes the first and fails the second. items_ must hold the room's count
        // before this is called.
        if (!integer(j, key, where, out, 1, 1000, required)) return false;
        if (!j.contains(key)) return true;
        if (out > items_) {
            fault(where + "." + key, "no item " + std::to_string(out) + " (the room has " + std::to_string(items_) + ")");
            return false;
        }
        return true;
    }

    // iconPath is true only for panel frames, where the path may be missing or empty. Such an
    // entry then has its frame checked only against the general limit, since there is no clip here
    // to measure it by. Elsewhere an empty path is a fault and the frame must exist on the clip.
    bool frameIf(const json& v, const std::string& w, FrameIf& f, bool iconPath) {
        if (!keys(v, w, {"when", "path", "frame"})) return false;
        bool ok = condition(v, "when", w, f.when) && text(v, "path", w, f.path, !iconPath) &&
                  integer(v, "frame", w, f.frame, 1, lim_.frames, true);
        if (!ok) return false;
        if (f.path.empty()) {
            if (iconPath) return true;
            fault(w + ".path", "an empty path");
            return false;
        }
        return pathIn(*room_, f.path, w + ".path", f.frame);
    }

    // The path is resolved from the room, and a shape is as good as a clip here, since no frame is
    // asked for.
    bool hideIf(const json& v, const std::string& w, HideIf& h) {
        if (!keys(v, w, {"when", "path"})) return false;
        return condition(v, "when", w, h.when) && text(v, "path", w, h.path, true) && pathIn(*room_, h.path, w + ".path");
    }

    // Looks for prefix and number together anywhere below the room: numbered("object", 3, ...)
    // wants an instance "object3". The text in what serves only the message.
    bool numbered(const std::string& prefix, int k, const std::string& where, const char* what) {
        std::string name = prefix + std::to_string(k);
        if (holds(*room_, name)) return true;
        fault(where, std::string("no ") + what + " " + name);
        return false;
    }

    void room(const json& r, Module& m) {
        const std::string w = "room";
        if (!keys(r, w, {"items", "zoomarr", "scenes", "restores", "uses", "panels", "slide", "counted", "removals", "form", "says",
                         "comment"}))
            return;
        RoomDef& d = m.room;
        d.level = m.level;
        if (!integer(r, "items", w, d.items, 0, 100)) return;
        items_ = d.items;
        if (items_ > 0) {
            std::string why;
            const Symbol* inv = resolve(*room_, "inventory", why);
            if (!inv) fault(w + ".items", "the room holds no inventory band");
            else
                for (int k = 1; k <= items_; ++k)
                    if (!holds(*inv, "obj" + std::to_string(k))) fault(w + ".items", "no inventory item obj" + std::to_string(k));
        }
        if (r.contains("zoomarr")) {
            const json& z = r["zoomarr"];
            if (!z.is_array() || z.size() > lim_.rows) fault(w + ".zoomarr", "expected a list of scene labels");
            else
                for (size_t k = 0; k < z.size(); ++k) {
                    std::string zw = at(w + ".zoomarr", k);
                    if (!z[k].is_string()) { fault(zw, "expected a scene label"); continue; }
                    std::string l = z[k];
                    d.zoomarr.push_back(l);
                    if (k == 0) {
                        if (!l.empty()) fault(zw, "entry 0 is unused and must be \"\"");
                        continue;
                    }
                    if (label(l, zw)) pathIn(*room_, "hit" + std::to_string(k), zw);
                }
        }
        // Counted items first: scenes and uses name their handlers.
        list(r, "counted", w, d.counted, [&](const json& v, const std::string& cw, CountedDef& c) {
            if (!keys(v, cw, {"handler", "item", "counter", "text", "completeAt", "completeFlag", "pieceFlag", "prefixLength",
                              "iconFrames"}))
                return false;
            bool ok = integer(v, "handler", cw, c.handler, 1, 2, true) && itemNumber(v, "item", cw, c.item) &&
                      flagName(v, "counter", cw, c.counter, true, false) && text(v, "text", cw, c.text) &&
                      integer(v, "completeAt", cw, c.completeAt, 0, 1000) &&
                      flagName(v, "completeFlag", cw, c.completeFlag, false) &&
                      flagName(v, "pieceFlag", cw, c.pieceFlag, false, false) &&
                      integer(v, "prefixLength", cw, c.prefixLength, 0, (int)lim_.nameLength) &&
                      boolean(v, "iconFrames", cw, c.iconFrames);
            if (ok && std::any_of(d.counted.begin(), d.counted.end(), [&](const CountedDef& o) { return o.handler == c.handler; })) {
                fault(cw + ".handler", "handler " + std::to_string(c.handler) + " is counted twice");
                return false;
            }
            return ok;
        });
        auto counted = [&](int handler, const std::string& where) {
            if (std::any_of(d.counted.begin(), d.counted.end(), [&](const CountedDef& c) { return c.handler == handler; }))
                return true;
            fault(where, "no counted item of handler " + std::to_string(handler));
            return false;
        };
        list(r, "scenes", w, d.scenes, [&](const json& v, const std::string& sw, SceneDef& s) {
            if (!keys(v, sw, {"label", "parent", "hotspots", "items", "targets", "frame", "pieces1", "pieces2", "endsSelection"}))
                return false;
            bool ok = text(v, "label", sw, s.label) && text(v, "parent", sw, s.parent) && boolean(v, "endsSelection", sw, s.endsSelection) &&
                      integer(v, "frame", sw, s.frame, 0, room_->frames);
            if (!ok) return false;
            if (s.label.empty() == (s.frame == 0)) {
                fault(sw, "a scene has either a label or a frame");
                return false;
            }
            if (!s.label.empty()) ok &= label(s.label, sw + ".label");
            if (!s.parent.empty()) ok &= label(s.parent, sw + ".parent");
            ok &= list(v, "hotspots", sw, s.hotspots, [&](const json& h, const std::string& hw, Hotspot& hs) {
                return keys(h, hw, {"name", "target"}) && text(h, "name", hw, hs.name, true) &&
                       text(h, "target", hw, hs.target, true) && pathIn(*room_, hs.name, hw + ".name") &&
                       label(hs.target, hw + ".target");
            });
            ok &= intList(v, "items", sw, s.items, 1, 1000);
            for (size_t i = 0; i < s.items.size(); ++i) ok &= numbered("object", s.items[i], at(sw + ".items", i), "scene item");
            ok &= intList(v, "targets", sw, s.targets, 1, 1000);
            for (size_t i = 0; i < s.targets.size(); ++i) ok &= numbered("hitobj", s.targets[i], at(sw + ".targets", i), "use target");
            for (int h : {1, 2}) {
                const char* key = h == 1 ? "pieces1" : "pieces2";
                auto& pieces = h == 1 ? s.pieces1 : s.pieces2;
                ok &= nameList(v, key, sw, pieces);
                if (!pieces.empty()) ok &= counted(h, sw + "." + key);
                for (size_t i = 0; i < pieces.size(); ++i)
                    if (!holds(*room_, pieces[i])) {
                        fault(at(sw + "." + key, i), "no piece " + pieces[i]);
                        ok = false;
                    }
            }
            return ok;
        });
        list(r, "restores", w, d.restores, [&](const json& v, const std::string& rw, Restore& rs) {
            if (!keys(v, rw, {"scenes", "frames", "hides"})) return false;
            bool ok = nameList(v, "scenes", rw, rs.scenes);
            for (size_t i = 0; i < rs.scenes.size(); ++i) ok &= label(rs.scenes[i], at(rw + ".scenes", i));
            ok &= list(v, "frames", rw, rs.frames, [&](const json& f, const std::string& fw, FrameIf& fi) { return frameIf(f, fw, fi, false); });
            ok &= list(v, "hides", rw, rs.hides, [&](const json& f, const std::string& hw, HideIf& hi) { return hideIf(f, hw, hi); });
            return ok;
        });
        list(r, "uses", w, d.uses, [&](const json& v, const std::string& uw, Use& u) {
            if (!keys(v, uw, {"item", "targets", "when", "flag", "block", "frames", "hideTarget", "consume", "advert", "lowers"}))
                return false;
            bool ok = itemNumber(v, "item", uw, u.item) && intList(v, "targets", uw, u.targets, 1, 1000) &&
                      condition(v, "when", uw, u.when) && boolean(v, "block", uw, u.block) &&
                      boolean(v, "hideTarget", uw, u.hideTarget) && boolean(v, "consume", uw, u.consume) &&
                      boolean(v, "advert", uw, u.advert) && integer(v, "lowers", uw, u.lowers, 0, 2);
            if (!ok) return false;
            if (v.contains("flag")) {
                ok &= text(v, "flag", uw, u.flag);
                if (ok && u.flag != "-" && !u.flag.empty() && !isName(u.flag, lim_.nameLength)) {
                    fault(uw + ".flag", "bad flag name '" + u.flag + "'");
                    ok = false;
                }
            }
            if (u.targets.empty()) {
                fault(uw + ".targets", "a use needs a target");
                ok = false;
            }
            for (size_t i = 0; i < u.targets.size(); ++i) ok &= numbered("hitobj", u.targets[i], at(uw + ".targets", i), "use target");
            if (u.lowers) ok &= counted(u.lowers, uw + ".lowers");
            ok &= list(v, "frames", uw, u.frames, [&](const json& f, const std::string& fw, FrameIf& fi) { return frameIf(f, fw, fi, false); });
            return ok;
        });
        list(r, "panels", w, d.panels, [&](const json& v, const std::string& pw, PanelDef& p) {
            if (!keys(v, pw, {"item", "panel", "frames", "usedUpBy", "onceFlag"})) return false;
            bool ok = itemNumber(v, "item", pw, p.item) && integer(v, "panel", pw, p.panel, 1, 100, true) &&
                      condition(v, "usedUpBy", pw, p.usedUpBy) && flagName(v, "onceFlag", pw, p.onceFlag, false);
            if (!ok) return false;
            std::string name = "panel" + std::to_string(p.panel) + "_mc", why;
            const Symbol* ps = resolve(*room_, name, why);
            if (!ps) {
                fault(pw + ".panel", why.empty() ? name + " is a shape" : why);
                return false;
            }
            ok &= pathIn(*ps, "close" + std::to_string(p.panel), pw + ".panel");
            ok &= list(v, "frames", pw, p.frames, [&](const json& f, const std::string& fw, FrameIf& fi) { return frameIf(f, fw, fi, true); });
            return ok;
        });
        list(r, "says", w, d.says, [&](const json& v, const std::string& sw, Say& s) {
            if (!(keys(v, sw, {"scenes", "path", "when", "line"}) && nameList(v, "scenes", sw, s.scenes) &&
                  text(v, "path", sw, s.path, true) && condition(v, "when", sw, s.when) && line(v, "line", sw, s.line, true)))
                return false;
            bool ok = pathIn(*room_, s.path, sw + ".path");
            for (size_t i = 0; i < s.scenes.size(); ++i) ok &= label(s.scenes[i], at(sw + ".scenes", i));
            if (ok && s.scenes.empty()) {
                fault(sw + ".scenes", "a line needs the scenes it is said in");
                ok = false;
            }
            return ok;
        });
        std::string form = "stack";
        if (text(r, "form", w, form)) {
            if (form == "hub") d.hub = true;
            else if (form != "stack") fault(w + ".form", "expected \"stack\" or \"hub\"");
        }
        std::string slide = "horizontal";
        if (text(r, "slide", w, slide)) {
            if (slide == "horizontal") d.slide = kSlideHorizontal;
            else if (slide == "vertical") d.slide = kSlideVertical;
            else if (slide == "none") d.slide = kSlideNone;
            else fault(w + ".slide", "expected \"horizontal\", \"vertical\" or \"none\"");
        }
        list(r, "removals", w, d.removals, [&](const json& v, const std::string& rw, Removal& rm) {
            if (!keys(v, rw, {"n", "when", "item"})) return false;
            bool ok = integer(v, "n", rw, rm.n, 1, 4, true) && flagName(v, "when", rw, rm.when, true, false) &&
                      itemNumber(v, "item", rw, rm.item);
            if (ok && std::any_of(d.removals.begin(), d.removals.end(), [&](const Removal& o) { return o.n == rm.n; })) {
                fault(rw + ".n", "freefun" + std::to_string(rm.n) + " is given twice");
                return false;
            }
            return ok;
        });
    }

    // --- props ---

    bool classed(const std::string& name, const std::string& where, Module& m) {
        // A true result promises that scratch_.find(name) is not null, which props() and puzzles()
        // rely on when they dereference it.
        if (!scratch_.find(name)) {
            fault(where, "no symbol '" + name + "' in the module");
            return false;
        }
        // bound_ is shared by props and puzzles, so a symbol with a prop list cannot also be a
        // puzzle, nor can two puzzles use one symbol. The room's own symbol is ruled out as well.
        // The name is claimed by insert() even if the rest of its entry later fails.
        if (name == m.roomSymbol() || !bound_.insert(name).second) {
            fault(where, "symbol '" + name + "' is given a class twice");
            return false;
        }
        return true;
    }

    // --- steps: what a press, a shown frame, a drag or a game won does ---

    bool tone(const json& v, const std::string& w, Tone& t) {
        return keys(v, w, {"hz", "ms"}) && number(v, "hz", w, t.hz, 50, 4000, true) && number(v, "ms", w, t.ms, 10, 4000, true);
    }

    bool toneList(const json& j, const char* key, const std::string& where, std::vector<Tone>& out) {
        if (j.contains(key) && j[key].is_array() && j[key].size() > lim_.tones) {
            fault(where + "." + key, "more than " + std::to_string(lim_.tones) + " tones");
            return false;
        }
        return list(j, key, where, out, [&](const json& v, const std::string& tw, Tone& t) { return tone(v, tw, t); });
    }

    bool step(const json& v, const std::string& w, const Symbol& prop, Step& st, int depth) {
        if (!v.is_object()) {
            fault(w, "expected a step {\"set\": ...}");
            return false;
        }
        // "frame" names a step of its own only alone: the part and room steps carry a frame too.
        const std::string* kind = nullptr;
        const std::string* frameKind = nullptr;
        for (auto& [name, kindOf] : stepKinds())
            if (v.contains(name)) {
                if (name == "frame") {
                    frameKind = &name;
                    continue;
                }
                if (kind) {
                    fault(w, "one step at a time ('" + *kind + "' and '" + name + "')");
                    return false;
                }
                kind = &name;
                st.kind = kindOf;
            }
        if (frameKind && kind && st.kind != Step::Part && st.kind != Step::RoomClip) {
            fault(w, "one step at a time ('" + *frameKind + "' and '" + *kind + "')");
            return false;
        }
        if (!kind && frameKind) {
            kind = frameKind;
            st.kind = Step::Frame;
        }
        if (!kind) {
            fault(w, "unknown step (known: set, clear, frame, part, show, hide, room, scene, block, sound, tones, after, if, "
                     "remove, exit, advert, refuse, say, roomShow, roomHide, stop, count)");
            return false;
        }
        auto inner = [&](const char* key, std::vector<Step>& out) {
            if (!v.contains(key)) return true;
            if (depth + 1 > lim_.stepDepth) {
                fault(w + "." + key, "steps nested deeper than " + std::to_string(lim_.stepDepth));
                return false;
            }
            return steps(v, key, w, prop, out, depth + 1);
        };
        switch (st.kind) {
            case Step::Set:
            case Step::Clear:
                return keys(v, w, {kind->c_str()}) && flagName(v, kind->c_str(), w, st.name, true, false);
            case Step::Frame:
                return keys(v, w, {"frame"}) && integer(v, "frame", w, st.frame, 1, prop.frames, true);
            case Step::Part: {
                if (!(keys(v, w, {"part", "frame", "play"}) && text(v, "part", w, st.path, true) &&
                      integer(v, "frame", w, st.frame, 1, lim_.frames, true) && boolean(v, "play", w, st.on)))
                    return false;
                return pathIn(prop, st.path, w + ".part", st.frame);
            }
            case Step::Show:
            case Step::Hide:
                return keys(v, w, {kind->c_str()}) && text(v, kind->c_str(), w, st.path, true) &&
                       pathIn(prop, st.path, w + "." + *kind);
            case Step::RoomClip:
                return keys(v, w, {"room", "frame"}) && text(v, "room", w, st.path, true) &&
                       integer(v, "frame", w, st.frame, 1, lim_.frames, true) && pathIn(*room_, st.path, w + ".room", st.frame);
            case Step::Scene:
                return keys(v, w, {"scene"}) && text(v, "scene", w, st.name, true) && label(st.name, w + ".scene");
            case Step::Block:
                if (!keys(v, w, {"block"})) return false;
                if (!v["block"].is_boolean()) {
                    fault(w + ".block", "expected true or false");
                    return false;
                }
                st.on = v["block"].get<bool>();
                return true;
            case Step::Sound:
                if (!(keys(v, w, {"sound"}) && text(v, "sound", w, st.name, true))) return false;
                if (!soundNames().count(st.name)) {
                    fault(w + ".sound", "no sound effect '" + st.name + "' (known: pick, wrong, locked, open, solve, click, bell1..bell4)");
                    return false;
                }
                return true;
            case Step::Tones:
                if (!(keys(v, w, {"tones", "gap"}) && toneList(v, "tones", w, st.tones) && number(v, "gap", w, st.ms, 0, 4000)))
                    return false;
                if (st.tones.empty()) {
                    fault(w + ".tones", "at least one tone");
                    return false;
                }
                return true;
            case Step::After:
                return keys(v, w, {"after", "then"}) && number(v, "after", w, st.ms, 0, 60000, true) && inner("then", st.then);
            case Step::If:
                return keys(v, w, {"if", "then", "else"}) && condition(v, "if", w, st.when) && inner("then", st.then) &&
                       inner("else", st.otherwise);
            case Step::Remove:
                return keys(v, w, {"remove"}) && itemNumber(v, "remove", w, st.frame);
            case Step::Say:
                return keys(v, w, {"say", "quiet"}) && line(v, "say", w, st.name, true) && boolean(v, "quiet", w, st.on);
            case Step::RoomShow:
            case Step::RoomHide:
                return keys(v, w, {kind->c_str()}) && text(v, kind->c_str(), w, st.path, true) &&
                       pathIn(*room_, st.path, w + "." + *kind);
            case Step::Stop:
                if (!(keys(v, w, {"stop"}) && text(v, "stop", w, st.path, true))) return false;
                return st.path.empty() || pathIn(prop, st.path, w + ".stop");
            case Step::Count: {
                if (!(keys(v, w, {"count", "to", "by"}) && flagName(v, "count", w, st.path, true, false))) return false;
                if (v.contains("to") == v.contains("by")) {
                    fault(w, "a count step sets the counter 'to' a value or changes it 'by' one");
                    return false;
                }
                st.on = v.contains("by");
                return integer(v, st.on ? "by" : "to", w, st.frame, -1000, 1000, true);
            }
            case Step::Exit:
            case Step::Advert:
            case Step::Refuse:
                if (!keys(v, w, {kind->c_str()})) return false;
                if (v[*kind] != true) {
                    fault(w + "." + *kind, "expected true");
                    return false;
                }
                return true;
        }
        return false;
    }

    bool steps(const json& j, const char* key, const std::string& where, const Symbol& prop, std::vector<Step>& out, int depth = 0) {
        return list(j, key, where, out, [&](const json& v, const std::string& sw, Step& st) { return step(v, sw, prop, st, depth); });
    }

    // A list of dotted paths below the prop.
    bool partList(const json& j, const char* key, const std::string& where, const Symbol& prop, std::vector<std::string>& out,
                  bool required) {
        if (required && !j.contains(key)) {
            fault(where, std::string("missing field '") + key + "'");
            return false;
        }
        return list(j, key, where, out, [&](const json& v, const std::string& pw, std::string& path) {
            if (!v.is_string() || v.get_ref<const std::string&>().size() > lim_.nameLength) {
                fault(pw, "expected a path");
                return false;
            }
            path = v.get<std::string>();
            return pathIn(prop, path, pw);
        });
    }

    bool point(const json& j, const char* key, const std::string& where, double& x, double& y, bool required) {
        if (!j.contains(key)) {
            if (required) fault(where, std::string("missing field '") + key + "'");
            return !required;
        }
        const json& v = j[key];
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number() || std::abs(v[0].get<double>()) > 4000 ||
            std::abs(v[1].get<double>()) > 4000) {
            fault(where + "." + key, "expected a point [x, y] within 4000 of the prop's origin");
            return false;
        }
        x = v[0].get<double>();
        y = v[1].get<double>();
        return true;
    }

    // The frame an action belongs to; `optional` lets it stand for every frame (0).
    bool actionFrame(const json& v, const std::string& w, const Symbol& prop, int& out, bool optional) {
        return integer(v, "frame", w, out, optional ? 0 : 1, prop.frames, !optional);
    }

    bool timedCatch(const json& v, const std::string& w, const Symbol& prop, TimedCatch& c) {
        if (!(keys(v, w, {"button", "windows", "mark", "then"}) && text(v, "button", w, c.button, true) &&
              integer(v, "mark", w, c.mark, 1, lim_.frames) && steps(v, "then", w, prop, c.then)))
            return false;
        if (!pathIn(prop, c.button, w + ".button", c.mark)) return false;
        bool ok = list(v, "windows", w, c.windows, [&](const json& wv, const std::string& ww, TimedWindow& win) {
            if (!(keys(wv, ww, {"path", "frames"}) && text(wv, "path", ww, win.path, true) && pathIn(prop, win.path, ww + ".path")))
                return false;
            return list(wv, "frames", ww, win.ranges, [&](const json& r, const std::string& rw, std::pair<int, int>& range) {
                if (!r.is_array() || r.size() != 2 || !r[0].is_number_integer() || !r[1].is_number_integer() ||
                    r[0].get<int64_t>() < 1 || r[1].get<int64_t>() > lim_.frames || r[0].get<int64_t>() > r[1].get<int64_t>()) {
                    fault(rw, "expected frames [from, to], from 1 to " + std::to_string(lim_.frames));
                    return false;
                }
                range = {r[0].get<int>(), r[1].get<int>()};
                return true;
            });
        });
        if (ok && c.windows.empty()) {
            fault(w + ".windows", "a catch needs a window");
            return false;
        }
        return ok;
    }

    // The module's own actions: presses with conditions, frames by condition,
    // holders, numbered pieces, drags, timed games, codes.
    bool ownAction(const json& v, const std::string& w, const Symbol& prop, PropAction& a) {
        const std::string& d = a.action;
        if (d == "press") {
            if (!(keys(v, w, {"do", "frame", "path", "when", "then", "else", "say"}) && actionFrame(v, w, prop, a.frame, true) &&
                  text(v, "path", w, a.path, true) && (a.path.empty() || pathIn(prop, a.path, w + ".path")) &&
                  condition(v, "when", w, a.when) &&
                  steps(v, "then", w, prop, a.then) && steps(v, "else", w, prop, a.otherwise) && line(v, "say", w, a.scene, false)))
                return false;
            if (!a.scene.empty() && !a.otherwise.empty()) {
                fault(w + ".say", "a press says its line only when it has no 'else'");
                return false;
            }
            if (a.then.empty()) {
                fault(w + ".then", "a press needs steps");
                return false;
            }
            return true;
        }
        if (d == "on" || d == "roomOn") {
            if (!(keys(v, w, {"do", "frame", "then"}) && actionFrame(v, w, prop, a.frame, false) && steps(v, "then", w, prop, a.then)))
                return false;
            if (a.then.empty()) {
                fault(w + ".then", "expected steps");
                return false;
            }
            return true;
        }
        if (d == "showIf") {
            if (!(keys(v, w, {"do", "frame", "when", "path", "to"}) && actionFrame(v, w, prop, a.frame, false) &&
                  condition(v, "when", w, a.when) && text(v, "path", w, a.path)))
                return false;
            if (a.path.empty()) return integer(v, "to", w, a.to, 1, prop.frames, true);
            return integer(v, "to", w, a.to, 1, lim_.frames, true) && pathIn(prop, a.path, w + ".path", a.to);
        }
        if (d == "hideIf")
            return keys(v, w, {"do", "frame", "when", "path"}) && actionFrame(v, w, prop, a.frame, false) &&
                   condition(v, "when", w, a.when) && text(v, "path", w, a.path, true) && pathIn(prop, a.path, w + ".path");
        if (d == "holder") {
            if (!(keys(v, w, {"do", "view"}) && boolean(v, "view", w, a.view))) return false;
            bool any = std::any_of(prop.children.begin(), prop.children.end(),
                                   [](const Placement& p) { return numberAfter(p.name, "object") > 0; });
            if (!any) {
                fault(w, "a holder holds scene items object<k>; " + prop.name + " has none");
                return false;
            }
            for (const Placement& p : prop.children)
                if (int k = numberAfter(p.name, "object"); k > items_) {
                    fault(w, "no item " + std::to_string(k) + " for " + p.name + " (the room has " + std::to_string(items_) + ")");
                    return false;
                }
            return true;
        }
        if (d == "pieces") {
            if (!(keys(v, w, {"do", "frame", "prefix", "from", "to", "handler", "drawn"}) && actionFrame(v, w, prop, a.frame, false) &&
                  text(v, "prefix", w, a.prefix, true) && integer(v, "from", w, a.from, 0, 1000, true) &&
                  integer(v, "to", w, a.to, 0, 1000, true) && integer(v, "handler", w, a.handler, 1, 2, true) &&
                  boolean(v, "drawn", w, a.view)))
                return false;
            if (!isName(a.prefix, lim_.nameLength) || a.from > a.to || a.to - a.from >= (int)lim_.rows) {
                fault(w, "expected a piece prefix and from <= to");
                return false;
            }
            if (std::none_of(module_counted_.begin(), module_counted_.end(), [&](int h) { return h == a.handler; })) {
                fault(w + ".handler", "no counted item of handler " + std::to_string(a.handler));
                return false;
            }
            for (int k = a.from; k <= a.to; ++k)
                if (!pathIn(prop, a.prefix + std::to_string(k), w + ".to")) return false;
            return true;
        }
        if (d == "drag") {
            std::string by = "angle";
            std::string check = "release";
            if (!(keys(v, w, {"do", "frame", "path", "by", "pivot", "offset", "from", "to", "target", "when", "flag", "then", "check"}) &&
                  text(v, "check", w, check) &&
                  actionFrame(v, w, prop, a.frame, true) && text(v, "path", w, a.path, true) && pathIn(prop, a.path, w + ".path") &&
                  text(v, "by", w, by) && condition(v, "when", w, a.when) && flagName(v, "flag", w, a.flag, true, false) &&
                  steps(v, "then", w, prop, a.then)))
                return false;
            if (by != "angle" && by != "line") {
                fault(w + ".by", "expected \"angle\" or \"line\"");
                return false;
            }
            a.byAngle = by == "angle";
            if (check != "release" && check != "follow") {
                fault(w + ".check", "expected \"release\" or \"follow\"");
                return false;
            }
            a.whileFollowing = check == "follow";
            if (a.byAngle) {
                if (v.contains("from") || v.contains("to")) {
                    fault(w, "a drag by angle has a pivot, not a line");
                    return false;
                }
                a.pivotGiven = v.contains("pivot");
                if (!(point(v, "pivot", w, a.pivotX, a.pivotY, false) && number(v, "offset", w, a.offset, -360, 360))) return false;
            } else {
                if (v.contains("pivot") || v.contains("offset")) {
                    fault(w, "a drag along a line has a line, not a pivot");
                    return false;
                }
                if (!(point(v, "from", w, a.lineFromX, a.lineFromY, true) && point(v, "to", w, a.lineToX, a.lineToY, true)))
                    return false;
                if (a.lineFromX == a.lineToX && a.lineFromY == a.lineToY) {
                    fault(w + ".to", "the line has no length");
                    return false;
                }
            }
            const json* t = v.contains("target") ? &v["target"] : nullptr;
            double lo = a.byAngle ? -180 : 0, hi = a.byAngle ? 180 : 1;
            if (!t || !t->is_array() || t->size() != 2 || !(*t)[0].is_number() || !(*t)[1].is_number() ||
                (*t)[0].get<double>() < lo || (*t)[1].get<double>() > hi || (*t)[0].get<double>() > (*t)[1].get<double>()) {
                fault(w + ".target", a.byAngle ? "expected degrees [from, to] within -180 to 180"
                                               : "expected [from, to] along the line, within 0 to 1");
                return false;
            }
            a.lo = (*t)[0].get<double>();
            a.hi = (*t)[1].get<double>();
            return true;
        }
        if (d == "timed") {
            if (!(keys(v, w, {"do", "frame", "runners", "catches", "flag", "then", "miss"}) && actionFrame(v, w, prop, a.frame, false) &&
                  partList(v, "runners", w, prop, a.runners, false) && flagName(v, "flag", w, a.flag, true, false) &&
                  steps(v, "then", w, prop, a.then) && steps(v, "miss", w, prop, a.otherwise)))
                return false;
            if (!list(v, "catches", w, a.catches, [&](const json& c, const std::string& cw, TimedCatch& tc) { return timedCatch(c, cw, prop, tc); }))
                return false;
            if (a.catches.empty()) {
                fault(w + ".catches", "a timed game needs a button to catch");
                return false;
            }
            return true;
        }
        // code
        if (!(keys(v, w, {"do", "frame", "keys", "code", "tones", "silent", "when", "then", "wrong"}) &&
              actionFrame(v, w, prop, a.frame, true) && condition(v, "when", w, a.when) &&
              partList(v, "keys", w, prop, a.keys, true) && toneList(v, "tones", w, a.keyTones) && boolean(v, "silent", w, a.silent) &&
              steps(v, "then", w, prop, a.then) && steps(v, "wrong", w, prop, a.otherwise)))
            return false;
        if (a.keys.empty() || a.keys.size() > lim_.tones) {
            fault(w + ".keys", "expected 1 to " + std::to_string(lim_.tones) + " keys");
            return false;
        }
        if (a.silent && !a.keyTones.empty()) {
            fault(w + ".silent", "silent keys have no tones");
            return false;
        }
        if (!a.keyTones.empty() && a.keyTones.size() != a.keys.size()) {
            fault(w + ".tones", "expected one tone per key (" + std::to_string(a.keys.size()) + ")");
            return false;
        }
        if (!intList(v, "code", w, a.code, 1, (int)a.keys.size())) return false;
        if (a.code.empty() || a.code.size() > lim_.tones) {
            fault(w + ".code", "expected 1 to " + std::to_string(lim_.tones) + " keys in the code");
            return false;
        }
        if (a.then.empty()) {
            fault(w + ".then", "a code needs steps");
            return false;
        }
        return true;
    }

    bool action(const json& v, const std::string& w, const Symbol& prop, PropAction& a) {
        if (!v.is_object() || !v.contains("do") || !v["do"].is_string()) {
            fault(w, "expected an action {\"do\": ...}");
            return false;
        }
        a.action = v["do"];
        if (!propActions().count(a.action)) {
            fault(w + ".do", "unknown prop action '" + a.action + "'");
            return false;
        }
        const std::string& d = a.action;
        if (d == "press" || d == "on" || d == "roomOn" || d == "showIf" || d == "hideIf" || d == "holder" || d == "pieces" || d == "drag" ||
            d == "timed" || d == "code")
            return ownAction(v, w, prop, a);
        int frames = prop.frames;
        auto frameNo = [&](const char* key, int& out) { return integer(v, key, w, out, 1, frames, true); };
        auto path = [&]() { return text(v, "path", w, a.path, true) && pathIn(prop, a.path, w + ".path"); };
        auto family = [&](const char* prefix, const char* what) {
            std::string last = a.path.substr(a.path.rfind('.') == std::string::npos ? 0 : a.path.rfind('.') + 1);
            int k = numberAfter(last, prefix);
            if (k < 1) {
                fault(w + ".path", "'" + a.path + "' is not a " + what + " (" + prefix + "<k>)");
                return false;
            }
            if (std::string(prefix) == "object" && k > items_) {
                fault(w + ".path", "no item " + std::to_string(k) + " (the room has " + std::to_string(items_) + ")");
                return false;
            }
            return true;
        };
        if (d == "stepEvery") {
            if (!keys(v, w, {"do", "ms", "from", "to"})) return false;
            if (!(number(v, "ms", w, a.ms, 0, 60000, true) && frameNo("from", a.from) && frameNo("to", a.to))) return false;
            if (a.from > a.to) {
                fault(w, "steps run backwards");
                return false;
            }
            a.frame = a.from;
            return true;
        }
        if (d == "stepThrough") {
            if (!keys(v, w, {"do", "ms", "frames"}) || !number(v, "ms", w, a.ms, 0, 60000, true) ||
                !intList(v, "frames", w, a.frames, 1, frames))
                return false;
            if (a.frames.size() < 2) {
                fault(w + ".frames", "at least two frames");
                return false;
            }
            a.frame = a.frames[0];
            return true;
        }
        if (d == "flagOn")
            return keys(v, w, {"do", "frame", "flag"}) && frameNo("frame", a.frame) && flagName(v, "flag", w, a.flag, true, false);
        if (d == "unblockOn" || d == "blockOn" || d == "exitOn") return keys(v, w, {"do", "frame"}) && frameNo("frame", a.frame);
        if (d == "sceneAfter")
            return keys(v, w, {"do", "frame", "ms", "scene"}) && frameNo("frame", a.frame) &&
                   number(v, "ms", w, a.ms, 0, 60000, true) && text(v, "scene", w, a.scene, true) && label(a.scene, w + ".scene");
        if (d == "nextAfter") {
            if (!(keys(v, w, {"do", "frame", "ms"}) && frameNo("frame", a.frame) && number(v, "ms", w, a.ms, 0, 60000, true)))
                return false;
            if (a.frame == frames) {
                fault(w + ".frame", "the last frame has no next");
                return false;
            }
            return true;
        }
        if (d == "pickable" || d == "hideIfTaken")
            return keys(v, w, {"do", "frame", "path"}) && frameNo("frame", a.frame) && path() && family("object", "scene item");
        if (d == "useTarget")
            return keys(v, w, {"do", "frame", "path"}) && frameNo("frame", a.frame) && path() && family("hitobj", "use target");
        if (d == "piece" || d == "pieceDrawn") {
            if (!(keys(v, w, {"do", "frame", "path", "handler"}) && frameNo("frame", a.frame) && path() &&
                  integer(v, "handler", w, a.handler, 1, 2, true)))
                return false;
            if (std::none_of(module_counted_.begin(), module_counted_.end(), [&](int h) { return h == a.handler; })) {
                fault(w + ".handler", "no counted item of handler " + std::to_string(a.handler));
                return false;
            }
            return true;
        }
        // flagAndFrame
        return keys(v, w, {"do", "frame", "path", "flag", "to"}) && frameNo("frame", a.frame) && path() &&
               flagName(v, "flag", w, a.flag, true, false) && frameNo("to", a.to);
    }

    void props(const json& ps, Module& m) {
        if (!ps.is_object()) {
            fault("props", "expected an object of symbol: actions");
            return;
        }
        if (ps.size() > lim_.rows) {
            fault("props", "more than " + std::to_string(lim_.rows) + " props");
            return;
        }
        // Copied out of the room because action() is not given the Module.
        for (const CountedDef& c : m.room.counted) module_counted_.push_back(c.handler);
        for (auto& [name, actions] : ps.items()) {
            std::string w = "props." + name;
            // Goes first because it guarantees that the find() below succeeds.
            if (!classed(name, w, m)) continue;
            PropDef p;
            p.symbol = name;
            const Symbol& s = *scratch_.find(name);
            if (!actions.is_array()) {
                fault(w, "expected a list of actions");
                continue;
            }
            if (actions.size() > lim_.rows) {
                fault(w, "more than " + std::to_string(lim_.rows) + " actions");
                continue;
            }
            for (size_t i = 0; i < actions.size(); ++i) {
                PropAction a;
                // A faulty action is dropped and the next one still checked, so all the bad
                // actions of a prop are reported together.
                if (action(actions[i], at(w, i), s, a)) p.actions.push_back(std::move(a));
            }
            m.props.push_back(std::move(p));
        }
    }

    // --- puzzles ---

    bool outcome(const json& v, const std::string& w, Outcome& o) {
        if (!keys(v, w, {"solvedFlag", "roomFunction", "next"})) return false;
        if (!(flagName(v, "solvedFlag", w, o.solvedFlag, true, false) && integer(v, "roomFunction", w, o.roomFunction, 0, 4)))
            return false;
        if (!v.contains("next")) return true;
        const json& n = v["next"];
        std::string nw = w + ".next";
        if (!n.is_object() || n.size() == 0) {
            fault(nw, "expected {\"scene\"}, {\"clip\", \"frame\"} or {\"holder\"}");
            return false;
        }
        // The kind is picked by the first of scene, clip and holder that is present, and keys()
        // then refuses any mix. {"scene": ..., "clip": ...} enters the scene branch and fails
        // there on the unknown field 'clip'.
        if (n.contains("scene")) {
            o.next.kind = NextView::Scene;
            return keys(n, nw, {"scene"}) && text(n, "scene", nw, o.next.target, true) && label(o.next.target, nw + ".scene");
        }
        if (n.contains("clip")) {
            o.next.kind = NextView::RoomClip;
            return keys(n, nw, {"clip", "frame"}) && text(n, "clip", nw, o.next.target, true) &&
                   integer(n, "frame", nw, o.next.frame, 1, lim_.frames, true) &&
                   pathIn(*room_, o.next.target, nw + ".clip", o.next.frame);
        }
        if (n.contains("holder")) {
            o.next.kind = NextView::Holder;
            // Here the frame is held only to the general limit, as no path names a clip to compare
            // it with. The clip form above checks it against the clip itself.
            return keys(n, nw, {"holder"}) && integer(n, "holder", nw, o.next.frame, 1, lim_.frames, true);
        }
        fault(nw, "expected {\"scene\"}, {\"clip\", \"frame\"} or {\"holder\"}");
        return false;
    }

    // Pieces prefix1..prefixN of the puzzle's symbol, each with at least `states` frames.
    bool pieces(const Symbol& s, const std::string& prefix, int n, int states, const std::string& w) {
        // The names hold no dot, so each piece must be a direct child of the puzzle's symbol.
        // pieces(s, "k", 3, 1, ...) wants k1, k2 and k3. An inline shape counts as one frame, so
        // it serves where states is 1 and fails where a piece has to show more. Stops at the first
        // bad piece; n = 0 passes.
        for (int i = 1; i <= n; ++i) {
            std::string name = prefix + std::to_string(i), why;
            bool leaf = false;
            const Symbol* p = resolve(s, name, why, &leaf);
            if (!why.empty()) {
                fault(w, "no piece " + name + " in " + s.name);
                return false;
            }
            int frames = p ? p->frames : 1;
            if (frames < states) {
                fault(w, "piece " + name + " has " + std::to_string(frames) + " frames, fewer than its " + std::to_string(states) + " states");
                return false;
            }
        }
        return true;
    }

    // The families a row may name, each read by its own function below.
    using PuzzleRow = void (Reader::*)(const json&, const std::string&, const std::string&, Module&);
    static const std::vector<std::pair<std::string, PuzzleRow>>& puzzleFamilies() {
        static const std::vector<std::pair<std::string, PuzzleRow>> families = {
            {"dialLock", &Reader::dialLock},       {"tileSwap", &Reader::tileSwap},
            {"ballMaze", &Reader::ballMaze},       {"rotateThree", &Reader::rotateThree},
            {"pickPieces", &Reader::pickPieces},   {"colouring", &Reader::colouring},
        };
        return families;
    }

    void puzzles(const json& rows, Module& m) {
        if (!rows.is_array()) {
            fault("puzzles", "expected a list of puzzle rows");
            return;
        }
        if (rows.size() > lim_.rows) {
            fault("puzzles", "more than " + std::to_string(lim_.rows) + " puzzles");
            return;
        }
        for (size_t i = 0; i < rows.size(); ++i) {
            const json& v = rows[i];
            std::string w = at("puzzles", i);
            if (!v.is_object() || !v.contains("family") || !v["family"].is_string()) {
                fault(w, "expected a row {\"family\": ...}");
                continue;
            }
            std::string family = v["family"];
            auto& families = puzzleFamilies();
            auto f = std::find_if(families.begin(), families.end(), [&](auto& e) { return e.first == family; });
            if (f == families.end()) {
                std::string known;
                for (auto& e : families) known += (known.empty() ? "" : ", ") + e.first;
                fault(w + ".family", "unknown puzzle family '" + family + "' (known: " + known + ")");
                continue;
            }
            std::string name;
            if (!text(v, "name", w, name, true) || !classed(name, w + ".name", m)) continue;
            (this->*(f->second))(v, w, name, m);
        }
    }

    // Every row has an outcome.
    bool rowOutcome(const json& v, const std::string& w, Outcome& o) {
        if (!v.contains("outcome")) {
            fault(w, "missing field 'outcome'");
            return false;
        }
        return outcome(v["outcome"], w + ".outcome", o);
    }

    // A list of the row that gives one value per piece.
    bool onePer(const json& v, const char* key, const std::string& w, const std::vector<int>& list, int n, const char* what) {
        if (!v.contains(key)) {
            fault(w, std::string("missing field '") + key + "'");
            return false;
        }
        if ((int)list.size() == n) return true;
        fault(w + "." + key, "expected " + std::to_string(n) + " " + what);
        return false;
    }

    void dialLock(const json& v, const std::string& w, const std::string& name, Module& m) {
        const Symbol& s = *scratch_.find(name);
        DialLockRules d;
        d.name = name;
        if (!keys(v, w, {"family", "name", "prefix", "dials", "states", "target", "needs", "outcome", "successDelay",
                         "lockedBy", "advert", "armDelay", "showsWaiting"}))
            return;
        bool ok = text(v, "prefix", w, d.prefix) && integer(v, "dials", w, d.dials, 1, 40, true) &&
                  integer(v, "states", w, d.states, 2, lim_.frames, true) &&
                  intList(v, "target", w, d.target, 1, d.states) && nameList(v, "needs", w, d.needs) &&
                  number(v, "successDelay", w, d.successDelay, 0, 10000) && flagName(v, "lockedBy", w, d.lockedBy, false) &&
                  boolean(v, "advert", w, d.advert) && number(v, "armDelay", w, d.armDelay, 0, 10000) &&
                  boolean(v, "showsWaiting", w, d.showsWaiting);
        if (ok && !isName(d.prefix, lim_.nameLength)) { fault(w + ".prefix", "bad piece prefix"); ok = false; }
        if (ok && (int)d.target.size() != d.dials) {
            fault(w + ".target", "expected " + std::to_string(d.dials) + " states, one per dial");
            ok = false;
        }
        ok = ok && pieces(s, d.prefix, d.dials, d.states, w + ".dials");
        ok = rowOutcome(v, w, d.outcome) && ok;
        if (ok) m.dialLocks.push_back(std::move(d));
    }

    void tileSwap(const json& v, const std::string& w, const std::string& name, Module& m) {
        const Symbol& s = *scratch_.find(name);
        TileSwapRules t;
        t.name = name;
        if (!keys(v, w, {"family", "name", "tiles", "shuffled", "target", "needs", "outcome", "idleIf"})) return;
        bool ok = integer(v, "tiles", w, t.tiles, 2, 40, true) && boolean(v, "shuffled", w, t.shuffled) &&
                  intList(v, "target", w, t.target, 1, t.tiles) && nameList(v, "needs", w, t.needs) &&
                  flagName(v, "idleIf", w, t.idleIf, false);
        if (ok && (int)t.target.size() != t.tiles) {
            fault(w + ".target", "expected " + std::to_string(t.tiles) + " pictures, one per tile");
            ok = false;
        }
        ok = ok && pieces(s, "s", t.tiles, t.tiles, w + ".tiles");
        ok = rowOutcome(v, w, t.outcome) && ok;
        if (ok) m.tileSwaps.push_back(std::move(t));
    }

    void ballMaze(const json& v, const std::string& w, const std::string& name, Module& m) {
        const Symbol& s = *scratch_.find(name);
        BallMazeRules b;
        b.name = name;
        b.lastNeeds.clear();
        b.outcome = {};
        if (!keys(v, w, {"family", "name", "checkpoints", "sideWalls", "innerWalls", "startX", "startY", "lastNeeds",
                         "outcome", "armDelay", "successDelay"}))
            return;
        bool ok = integer(v, "checkpoints", w, b.checkpoints, 1, 40, true) &&
                  integer(v, "sideWalls", w, b.sideWalls, 0, 100) && integer(v, "innerWalls", w, b.innerWalls, 0, 200) &&
                  number(v, "startX", w, b.startX, -2000, 2000, true) && number(v, "startY", w, b.startY, -2000, 2000, true) &&
                  flagName(v, "lastNeeds", w, b.lastNeeds, false) && number(v, "armDelay", w, b.armDelay, 0, 10000) &&
                  number(v, "successDelay", w, b.successDelay, 0, 10000);
        // The ball, the four direction buttons, the checkpoints and the walls.
        ok = ok && pieces(s, "s", 4, 1, w + ".name") &&
             pieces(s, "k", b.checkpoints, 1, w + ".checkpoints") && pieces(s, "r", b.sideWalls, 1, w + ".sideWalls") &&
             pieces(s, "l", b.innerWalls, 1, w + ".innerWalls");
        if (ok && !holds(s, "ball")) {
            fault(w + ".name", "no ball in " + name);
            ok = false;
        }
        ok = rowOutcome(v, w, b.outcome) && ok;
        if (ok) m.ballMazes.push_back(std::move(b));
    }

    void rotateThree(const json& v, const std::string& w, const std::string& name, Module& m) {
        const Symbol& s = *scratch_.find(name);
        RotateThreeRules r;
        r.name = name;
        if (!keys(v, w, {"family", "name", "pieces", "start", "target", "needs", "outcome", "armDelay", "successDelay",
                         "showsWaiting"}))
            return;
        bool ok = integer(v, "pieces", w, r.pieces, 3, 39, true) && intList(v, "start", w, r.start, 1, lim_.frames) &&
                  intList(v, "target", w, r.target, 1, lim_.frames) && nameList(v, "needs", w, r.needs) &&
                  number(v, "armDelay", w, r.armDelay, 0, 10000) && number(v, "successDelay", w, r.successDelay, 0, 10000) &&
                  boolean(v, "showsWaiting", w, r.showsWaiting);
        if (ok && r.pieces % RotateThree::kRow != 0) {
            fault(w + ".pieces", "expected a multiple of 3, the pieces in rows of three");
            ok = false;
        }
        ok = ok && onePer(v, "start", w, r.start, r.pieces, "frames, one per piece") &&
             onePer(v, "target", w, r.target, r.pieces, "frames, one per piece");
        // Turning a row only ever shows its start turned: a target that is not
        // one of those could never be reached.
        for (int row = 0; ok && row < r.pieces / 3; ++row) {
            const int* a = &r.start[(size_t)row * 3];
            const int* t = &r.target[(size_t)row * 3];
            bool reachable = false;
            for (int turn = 0; turn < 3; ++turn)
                reachable |= a[turn % 3] == t[0] && a[(turn + 1) % 3] == t[1] && a[(turn + 2) % 3] == t[2];
            if (!reachable) {
                auto three = [](const int* f) {
                    return std::to_string(f[0]) + ", " + std::to_string(f[1]) + ", " + std::to_string(f[2]);
                };
                fault(w + ".target", "pieces s" + std::to_string(row * 3 + 1) + "..s" + std::to_string(row * 3 + 3) +
                                         " cannot turn from " + three(a) + " to " + three(t));
                ok = false;
            }
        }
        if (ok) {
            int most = std::max(*std::max_element(r.start.begin(), r.start.end()),
                                *std::max_element(r.target.begin(), r.target.end()));
            ok = pieces(s, "s", r.pieces, most, w + ".pieces");
        }
        ok = rowOutcome(v, w, r.outcome) && ok;
        if (ok) m.rotateThrees.push_back(std::move(r));
    }

    void pickPieces(const json& v, const std::string& w, const std::string& name, Module& m) {
        const Symbol& s = *scratch_.find(name);
        PickPiecesRules r;
        r.name = name;
        if (!keys(v, w, {"family", "name", "holder", "families", "needs", "outcome", "armDelay", "unmarkDelay",
                         "successDelay", "waitLine", "missLine"}))
            return;
        bool ok = text(v, "holder", w, r.holder) && nameList(v, "needs", w, r.needs) && line(v, "waitLine", w, r.waitLine, false) &&
                  line(v, "missLine", w, r.missLine, false) &&
                  number(v, "armDelay", w, r.armDelay, 0, 10000) && number(v, "unmarkDelay", w, r.unmarkDelay, 0, 10000) &&
                  number(v, "successDelay", w, r.successDelay, 0, 10000);
        ok = list(v, "families", w, r.families, [&](const json& f, const std::string& fw, PickFamily& pf) {
                 if (!(keys(f, fw, {"prefix", "pieces", "right"}) && text(f, "prefix", fw, pf.prefix, true) &&
                       integer(f, "pieces", fw, pf.pieces, 1, 40, true) && integer(f, "right", fw, pf.right, 1, 40, true)))
                     return false;
                 if (!isName(pf.prefix, lim_.nameLength)) {
                     fault(fw + ".prefix", "bad piece prefix");
                     return false;
                 }
                 if (pf.right > pf.pieces) {
                     fault(fw + ".right", "more right pieces than the family's " + std::to_string(pf.pieces));
                     return false;
                 }
                 return true;
             }) && ok;
        if (!ok) {
            rowOutcome(v, w, r.outcome);
            return;
        }
        if (r.families.empty()) {
            fault(w + ".families", "expected at least one family of pieces");
            ok = false;
        }
        // The pieces stand in the holder: a clip that is a child of the puzzle.
        const Symbol* holder = &s;
        if (ok && !r.holder.empty()) {
            std::string why;
            bool leaf = false;
            holder = isName(r.holder, lim_.nameLength) ? resolve(s, r.holder, why, &leaf) : nullptr;
            if (!isName(r.holder, lim_.nameLength)) why = "bad holder name '" + r.holder + "'";
            else if (why.empty() && !holder) why = "'" + r.holder + "' is a shape, not a clip holding pieces";
            if (!why.empty()) {
                fault(w + ".holder", why);
                ok = false;
            }
        }
        std::set<std::string> prefixes;
        for (size_t i = 0; ok && i < r.families.size(); ++i) {
            const PickFamily& f = r.families[i];
            std::string fw = at(w + ".families", i);
            if (!prefixes.insert(f.prefix).second) {
                fault(fw + ".prefix", "a second family '" + f.prefix + "'");
                ok = false;
            }
            ok = ok && pieces(*holder, f.prefix, f.pieces, 2, fw);
        }
        ok = rowOutcome(v, w, r.outcome) && ok;
        if (ok) m.pickPieces.push_back(std::move(r));
    }

    void colouring(const json& v, const std::string& w, const std::string& name, Module& m) {
        const Symbol& s = *scratch_.find(name);
        ColouringRules c;
        c.name = name;
        if (!keys(v, w, {"family", "name", "swatches", "regions", "target", "needs", "loadedFlag", "outcome", "armDelay",
                         "successDelay"}))
            return;
        // Region frames: 1 blank, k + 1 painted in colour k.
        bool ok = integer(v, "swatches", w, c.swatches, 1, 40, true) && integer(v, "regions", w, c.regions, 1, 200, true) &&
                  intList(v, "target", w, c.target, 1, c.swatches + 1) && nameList(v, "needs", w, c.needs) &&
                  flagName(v, "loadedFlag", w, c.loadedFlag, false) && number(v, "armDelay", w, c.armDelay, 0, 10000) &&
                  number(v, "successDelay", w, c.successDelay, 0, 10000);
        ok = ok && onePer(v, "target", w, c.target, c.regions, "frames, one per region") &&
             pieces(s, "s", c.swatches, 1, w + ".swatches") && pieces(s, "z", c.regions, c.swatches + 1, w + ".regions");
        ok = rowOutcome(v, w, c.outcome) && ok;
        if (ok) m.colourings.push_back(std::move(c));
    }

    const SymbolLibrary& shared_;
    OwnSymbols scratch_;
    int level_;
    ModuleLimits lim_;
    std::string file_;
    std::vector<std::string> faults_;
    std::shared_ptr<const Module> module_;
    // Points into scratch_; null until symbols() has succeeded.
    const Symbol* room_ = nullptr;
    int items_ = 0;
    // Symbols already given a class by a prop or a puzzle.
    std::set<std::string> bound_;
    std::vector<int> module_counted_;
};

}  // namespace

// Makes a fresh Reader for each call, so faults, claimed symbols and item counts from one module
// cannot leak into the next. The bytes are only read during the call.
ModuleRead readModule(std::string_view bytes, int level, Context& ctx, const ModuleLimits& limits) {
    Reader r(ctx, level, limits);
    return r.read(bytes);
}

}  // namespace esc

#pragma GCC diagnostic pop
