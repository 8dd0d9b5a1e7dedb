// The module reader and its checks. Reading goes in this order, each step
// only when the one before found nothing wrong: the file's size and nesting,
// the JSON and the header, the symbols (the asset schema, then what a module
// may and may not place), then the room's tables, the props and the puzzles,
// each checked against the symbols they name.
#include "modules/module_reader.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "platform/context.h"
#include "platform/library.h"

namespace esc {

using nlohmann::json;

namespace {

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

std::string at(const std::string& where, size_t i) { return where + "[" + std::to_string(i) + "]"; }

// How deep brackets go, outside strings; a file that nests deeper is refused
// before it is parsed.
int deepest(std::string_view text, int limit) {
    int depth = 0, most = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '{' || c == '[') {
            most = std::max(most, ++depth);
            if (most > limit) return most;
        } else if (c == '}' || c == ']') --depth;
    }
    return most;
}

const std::set<std::string>& propActions() {
    static const std::set<std::string> names = {
        "stepEvery", "stepThrough", "flagOn", "unblockOn", "blockOn", "sceneAfter", "exitOn", "nextAfter",
        "pickable", "hideIfTaken", "useTarget", "piece", "pieceDrawn", "flagAndFrame"};
    return names;
}

class Reader {
public:
    Reader(Context& ctx, int level, const ModuleLimits& limits)
        : shared_(ctx.library), scratch_(ctx), level_(level), lim_(limits), file_("level" + std::to_string(level)) {}

    ModuleRead read(std::string_view bytes) {
        auto m = std::make_shared<Module>();
        if (bytes.size() > lim_.fileBytes) {
            fault("(file)", "the file is " + std::to_string(bytes.size()) + " bytes, more than the " +
                                std::to_string(lim_.fileBytes) + " allowed");
            return done();
        }
        if (int d = deepest(bytes, lim_.jsonDepth); d > lim_.jsonDepth) {
            fault("(file)", "nesting deeper than " + std::to_string(lim_.jsonDepth) + " levels");
            return done();
        }
        // The JSON reader takes a NUL byte for the end of the text: whatever
        // follows one would pass unread.
        if (size_t nul = bytes.find('\0'); nul != std::string_view::npos) {
            fault("(file)", "not valid JSON (a NUL byte at byte " + std::to_string(nul) + ")");
            return done();
        }
        json doc = json::parse(bytes.begin(), bytes.end(), nullptr, false);
        if (doc.is_discarded()) {
            fault("(file)", "not valid JSON");
            return done();
        }
        if (!header(doc, *m)) return done();
        if (!symbols(doc["symbols"], *m)) return done();
        room(doc.contains("room") ? doc["room"] : json::object(), *m);
        if (doc.contains("props")) props(doc["props"], *m);
        if (doc.contains("puzzles")) puzzles(doc["puzzles"], *m);
        if (!faults_.empty()) return done();
        module_ = m;
        return done();
    }

private:
    // --- faults and fields ---

    void fault(const std::string& where, const std::string& what) { faults_.push_back(file_ + ": " + where + ": " + what); }

    ModuleRead done() { return {faults_.empty() ? module_ : nullptr, faults_}; }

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

    // A flag name; `empty` allows "" (none) and, for a use's own flag, "-".
    bool flagName(const json& j, const char* key, const std::string& where, std::string& out, bool required,
                  bool empty = true) {
        if (!text(j, key, where, out, required)) return false;
        if (out.empty() && (empty || !j.contains(key))) return true;
        if (!isName(out, lim_.nameLength)) {
            fault(where + "." + key, "bad flag name '" + out + "'");
            return false;
        }
        return true;
    }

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

    bool symbols(const json& syms, Module& m) {
        if (syms.size() > lim_.symbols) {
            fault("symbols", "more than " + std::to_string(lim_.symbols) + " symbols");
            return false;
        }
        for (auto& [name, s] : syms.items()) {
            std::string w = "symbols." + name;
            if (!isName(name, lim_.nameLength)) fault(w, "bad symbol name");
            if (!s.is_object()) continue;  // the schema check below says so
            if (s.contains("class")) fault(w + ".class", "a module cannot bind a symbol to the game's code");
            int frames = 0;
            if (s.contains("frames") && s["frames"].is_number_integer() && !wholeIn(s["frames"], 1, lim_.frames, frames))
                fault(w + ".frames", "expected a frame count from 1 to " + std::to_string(lim_.frames));
            if (s.contains("children") && s["children"].is_array() && s["children"].size() > lim_.childrenPerSymbol)
                fault(w + ".children", "more than " + std::to_string(lim_.childrenPerSymbol) + " children");
            if (s.contains("art") && s["art"].is_array() && s["art"].size() > lim_.artPerSymbol)
                fault(w + ".art", "more than " + std::to_string(lim_.artPerSymbol) + " shapes");
            auto shape = [&](const json& sh, const std::string& sw) {
                if (!sh.is_object()) return;
                if (sh.contains("type") && sh["type"] == "image") fault(sw, "a module cannot read image files");
                if (sh.contains("points") && sh["points"].is_array() && sh["points"].size() > lim_.pointsPerShape)
                    fault(sw + ".points", "more than " + std::to_string(lim_.pointsPerShape) + " points");
                if (sh.contains("text") && sh["text"].is_string() && sh["text"].get_ref<const std::string&>().size() > lim_.textLength)
                    fault(sw + ".text", "longer than " + std::to_string(lim_.textLength) + " characters");
            };
            if (s.contains("art") && s["art"].is_array())
                for (size_t i = 0; i < s["art"].size(); ++i) shape(s["art"][i], at(w + ".art", i));
            if (s.contains("children") && s["children"].is_array())
                for (size_t i = 0; i < s["children"].size(); ++i) {
                    const json& c = s["children"][i];
                    std::string cw = at(w + ".children", i);
                    if (!c.is_object()) continue;
                    if (c.contains("shape")) shape(c["shape"], cw + ".shape");
                    if (c.contains("name") && c["name"].is_string() && !c["name"].get<std::string>().empty() &&
                        !isName(c["name"].get<std::string>(), lim_.nameLength))
                        fault(cw + ".name", "bad instance name");
                }
        }
        if (!faults_.empty()) return false;
        // The asset schema itself, in a library of the module's own.
        for (auto& f : scratch_.loadText(json{{"symbols", syms}}.dump(), file_)) faults_.push_back(f);
        if (!faults_.empty()) return false;
        m.symbols = syms;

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

    const Symbol* symbolOf(const std::string& name) const {
        if (const Symbol* s = scratch_.find(name)) return s;
        return shared_.find(name);
    }

    // The symbol at a dotted path of instance names below `from`; *leaf is set
    // when the path ends on an inline shape. Empty `why` when found.
    const Symbol* resolve(const Symbol& from, std::string_view path, std::string& why, bool* leaf = nullptr) const {
        const Symbol* s = &from;
        std::string walked = from.name;
        size_t i = 0;
        if (leaf) *leaf = false;
        if (path.empty() || path.size() > lim_.nameLength * 4) {
            why = "bad path '" + std::string(path) + "'";
            return nullptr;
        }
        while (i <= path.size()) {
            size_t dot = path.find('.', i);
            std::string seg(path.substr(i, dot == std::string_view::npos ? std::string_view::npos : dot - i));
            if (!s) {
                why = "no clip '" + std::string(path) + "': " + walked + " is a shape";
                return nullptr;
            }
            auto p = std::find_if(s->children.begin(), s->children.end(), [&](const Placement& c) { return c.name == seg; });
            if (seg.empty() || p == s->children.end()) {
                why = "no clip '" + std::string(path) + "' (no '" + seg + "' in " + walked + ")";
                return nullptr;
            }
            walked = seg;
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
        if (depth > lim_.nesting) return false;
        for (const Placement& p : s.children) {
            if (p.name == name) return true;
            if (const Symbol* c = scratch_.find(p.symbol))
                if (holds(*c, name, depth + 1)) return true;
        }
        return false;
    }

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

    bool label(const std::string& l, const std::string& where) {
        if (room_->frameOf(l)) return true;
        fault(where, "no scene '" + l + "'");
        return false;
    }

    // --- the room ---

    bool itemNumber(const json& j, const char* key, const std::string& where, int& out, bool required = true) {
        if (!integer(j, key, where, out, 1, 1000, required)) return false;
        if (!j.contains(key)) return true;
        if (out > items_) {
            fault(where + "." + key, "no item " + std::to_string(out) + " (the room has " + std::to_string(items_) + ")");
            return false;
        }
        return true;
    }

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

    bool hideIf(const json& v, const std::string& w, HideIf& h) {
        if (!keys(v, w, {"when", "path"})) return false;
        return condition(v, "when", w, h.when) && text(v, "path", w, h.path, true) && pathIn(*room_, h.path, w + ".path");
    }

    bool numbered(const std::string& prefix, int k, const std::string& where, const char* what) {
        std::string name = prefix + std::to_string(k);
        if (holds(*room_, name)) return true;
        fault(where, std::string("no ") + what + " " + name);
        return false;
    }

    void room(const json& r, Module& m) {
        const std::string w = "room";
        if (!keys(r, w, {"items", "zoomarr", "scenes", "restores", "uses", "panels", "slide", "counted", "removals", "comment"}))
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
            if (!keys(v, cw, {"handler", "item", "counter", "text", "completeAt", "completeFlag", "pieceFlag", "prefixLength"}))
                return false;
            bool ok = integer(v, "handler", cw, c.handler, 1, 2, true) && itemNumber(v, "item", cw, c.item) &&
                      flagName(v, "counter", cw, c.counter, true, false) && text(v, "text", cw, c.text) &&
                      integer(v, "completeAt", cw, c.completeAt, 0, 1000) &&
                      flagName(v, "completeFlag", cw, c.completeFlag, false) &&
                      flagName(v, "pieceFlag", cw, c.pieceFlag, false, false) &&
                      integer(v, "prefixLength", cw, c.prefixLength, 0, (int)lim_.nameLength);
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
            if (!keys(v, sw, {"label", "parent", "hotspots", "items", "targets", "frame", "pieces1", "pieces2"})) return false;
            bool ok = text(v, "label", sw, s.label) && text(v, "parent", sw, s.parent) &&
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
        std::string slide = "horizontal";
        if (text(r, "slide", w, slide)) {
            if (slide == "horizontal") d.slide = kSlideHorizontal;
            else if (slide == "vertical") d.slide = kSlideVertical;
            else fault(w + ".slide", "expected \"horizontal\" or \"vertical\"");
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
        if (!scratch_.find(name)) {
            fault(where, "no symbol '" + name + "' in the module");
            return false;
        }
        if (name == m.roomSymbol() || !bound_.insert(name).second) {
            fault(where, "symbol '" + name + "' is given a class twice");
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
        for (const CountedDef& c : m.room.counted) module_counted_.push_back(c.handler);
        for (auto& [name, actions] : ps.items()) {
            std::string w = "props." + name;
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
            return keys(n, nw, {"holder"}) && integer(n, "holder", nw, o.next.frame, 1, lim_.frames, true);
        }
        fault(nw, "expected {\"scene\"}, {\"clip\", \"frame\"} or {\"holder\"}");
        return false;
    }

    // Pieces prefix1..prefixN of the puzzle's symbol, each with at least `states` frames.
    bool pieces(const Symbol& s, const std::string& prefix, int n, int states, const std::string& w) {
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
            std::string name;
            if (family != "dialLock" && family != "tileSwap" && family != "ballMaze") {
                fault(w + ".family", "unknown puzzle family '" + family + "' (known: dialLock, tileSwap, ballMaze)");
                continue;
            }
            if (!text(v, "name", w, name, true) || !classed(name, w + ".name", m)) continue;
            const Symbol& s = *scratch_.find(name);
            if (family == "dialLock") {
                DialLockRules d;
                d.name = name;
                if (!keys(v, w, {"family", "name", "prefix", "dials", "states", "target", "needs", "outcome", "successDelay",
                                 "lockedBy", "advert", "armDelay"}))
                    continue;
                bool ok = text(v, "prefix", w, d.prefix) && integer(v, "dials", w, d.dials, 1, 40, true) &&
                          integer(v, "states", w, d.states, 2, lim_.frames, true) &&
                          intList(v, "target", w, d.target, 1, d.states) && nameList(v, "needs", w, d.needs) &&
                          number(v, "successDelay", w, d.successDelay, 0, 10000) && flagName(v, "lockedBy", w, d.lockedBy, false) &&
                          boolean(v, "advert", w, d.advert) && number(v, "armDelay", w, d.armDelay, 0, 10000);
                if (ok && !isName(d.prefix, lim_.nameLength)) { fault(w + ".prefix", "bad piece prefix"); ok = false; }
                if (ok && (int)d.target.size() != d.dials) {
                    fault(w + ".target", "expected " + std::to_string(d.dials) + " states, one per dial");
                    ok = false;
                }
                ok = ok && pieces(s, d.prefix, d.dials, d.states, w + ".dials");
                if (!v.contains("outcome")) { fault(w, "missing field 'outcome'"); ok = false; }
                else ok = outcome(v["outcome"], w + ".outcome", d.outcome) && ok;
                if (ok) m.dialLocks.push_back(std::move(d));
            } else if (family == "ballMaze") {
                BallMazeRules b;
                b.name = name;
                b.lastNeeds.clear();
                b.outcome = {};
                if (!keys(v, w, {"family", "name", "checkpoints", "sideWalls", "innerWalls", "startX", "startY", "lastNeeds",
                                 "outcome", "armDelay", "successDelay"}))
                    continue;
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
                if (!v.contains("outcome")) { fault(w, "missing field 'outcome'"); ok = false; }
                else ok = outcome(v["outcome"], w + ".outcome", b.outcome) && ok;
                if (ok) m.ballMazes.push_back(std::move(b));
            } else {
                TileSwapRules t;
                t.name = name;
                if (!keys(v, w, {"family", "name", "tiles", "shuffled", "target", "needs", "outcome", "idleIf"})) continue;
                bool ok = integer(v, "tiles", w, t.tiles, 2, 40, true) && boolean(v, "shuffled", w, t.shuffled) &&
                          intList(v, "target", w, t.target, 1, t.tiles) && nameList(v, "needs", w, t.needs) &&
                          flagName(v, "idleIf", w, t.idleIf, false);
                if (ok && (int)t.target.size() != t.tiles) {
                    fault(w + ".target", "expected " + std::to_string(t.tiles) + " pictures, one per tile");
                    ok = false;
                }
                ok = ok && pieces(s, "s", t.tiles, t.tiles, w + ".tiles");
                if (!v.contains("outcome")) { fault(w, "missing field 'outcome'"); ok = false; }
                else ok = outcome(v["outcome"], w + ".outcome", t.outcome) && ok;
                if (ok) m.tileSwaps.push_back(std::move(t));
            }
        }
    }

    const SymbolLibrary& shared_;
    SymbolLibrary scratch_;
    int level_;
    ModuleLimits lim_;
    std::string file_;
    std::vector<std::string> faults_;
    std::shared_ptr<const Module> module_;
    const Symbol* room_ = nullptr;
    int items_ = 0;
    std::set<std::string> bound_;
    std::vector<int> module_counted_;
};

}  // namespace

ModuleRead readModule(std::string_view bytes, int level, Context& ctx, const ModuleLimits& limits) {
    Reader r(ctx, level, limits);
    return r.read(bytes);
}

}  // namespace esc
