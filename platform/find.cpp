// Path lookup and taps for scripted play and tests.
#include "find.h"

#include <sstream>

namespace esc {

// Climbs the parents up to the root; one dead or invisible ancestor hides everything below it.
bool isShown(const Clip& c) {
    for (const Clip* p = &c; p; p = p->parent())
        if (!p->alive() || !p->visible) return false;
    return true;
}

static std::vector<std::string> split(std::string_view path) {
    // "a..b.c" -> {"a", "", "b", "c"}: an empty part stands for "any depth".
    std::vector<std::string> parts;
    std::string cur;
    for (size_t i = 0; i < path.size(); ++i) {
        if (path[i] == '.') {
            parts.push_back(cur);
            cur.clear();
        } else {
            cur += path[i];
        }
    }
    // The last part has no dot after it, so it is added here. The result is therefore never empty:
    // "" gives one empty part, and "a." gives "a" and an empty part.
    parts.push_back(cur);
    return parts;
}

// Depth first, a clip before those below it. The search goes on beneath a match, so a clip nested
// in another of the same name is found too. A dead clip is skipped with its whole subtree;
// visibility is left to the caller.
static void descendants(Clip& c, const std::string& name, std::vector<Clip*>& out) {
    for (auto& ch : c.children()) {
        if (!ch->alive()) continue;
        if (ch->name == name) out.push_back(ch.get());
        descendants(*ch, name, out);
    }
}

// Works through the path one name at a time. `cur` holds every clip matching so far, so a name
// shared by siblings carries all of them into the next step.
PathMatch findPath(Clip& start, std::string_view path, const std::map<std::string, Clip*>& aliases, bool shownOnly) {
    PathMatch m;
    auto parts = split(path);
    if (parts.empty() || parts[0].empty()) { m.error = "empty path"; return m; }
    std::vector<Clip*> cur;
    size_t i = 0;
    if (auto a = aliases.find(parts[0]); a != aliases.end()) {
        // A null alias means a known name with no clip at present. It ends the search, instead of
        // falling back to a child of `start` with that name.
        if (!a->second) { m.error = "'" + parts[0] + "' is not there now"; return m; }
        cur.push_back(a->second);
        i = 1;
    } else {
        cur.push_back(&start);
    }
    std::string done = i ? parts[0] : "";
    bool deep = false;
    for (; i < parts.size(); ++i) {
        if (parts[i].empty()) {
            // Rejects a second empty part in a row ("a...b") and one at the end ("a.").
            if (deep || i == parts.size() - 1) { m.error = "bad path '" + std::string(path) + "'"; return m; }
            deep = true;
            continue;
        }
        std::vector<Clip*> next;
        for (Clip* c : cur) {
            if (deep) descendants(*c, parts[i], next);
            else
                for (auto& ch : c->children())
                    if (ch->alive() && ch->name == parts[i]) next.push_back(ch.get());
        }
        // Filtering at each step makes the error name the first part that has no shown match. With
        // shownOnly false hidden clips stay in, but dead ones were already left out above.
        if (shownOnly) std::erase_if(next, [](Clip* c) { return !isShown(*c); });
        std::string here = done.empty() ? parts[i] : done + (deep ? ".." : ".") + parts[i];
        if (next.empty()) {
            // `done` is the part of the path matched so far: if "room.panel..x" fails at its last
            // name, the message says 'x' is missing below 'room.panel'.
            m.error = "no shown clip '" + parts[i] + "'" + (done.empty() ? std::string() : " below '" + done + "'");
            return m;
        }
        cur = std::move(next);
        done = here;
        deep = false;
    }
    m.clips = cur;
    return m;
}

Clip* findOne(Clip& start, std::string_view path, std::string& error, const std::map<std::string, Clip*>& aliases) {
    PathMatch m = findPath(start, path, aliases);
    if (!m.error.empty()) { error = m.error; return nullptr; }
    if (m.clips.size() > 1) {
        std::ostringstream os;
        os << "'" << path << "' names " << m.clips.size() << " shown clips";
        error = os.str();
        return nullptr;
    }
    // Safe to index: findPath either sets an error or returns at least one clip.
    return m.clips[0];
}

void tapAt(Stage& stage, Point p) {
    // Both events are sent in the same turn, with no loop time between press and release.
    stage.pointerDown(p);
    stage.pointerUp(p);
}

bool tapClip(Stage& stage, Clip& clip, std::string& error) {
    Rect r = clip.screenBounds();
    // Must come before centre(): an empty box has infinite edges, its centre is NaN, and NaN would
    // slip through the range test below because every comparison with it is false.
    if (r.empty()) { error = "'" + clip.path() + "' draws nothing to tap"; return false; }
    Point c = r.centre();
    if (c.x < 0 || c.y < 0 || c.x > Stage::kWidth || c.y > Stage::kHeight) {
        std::ostringstream os;
        os << "the centre of '" << clip.path() << "' (" << c.x << ", " << c.y << ") lies outside the stage";
        error = os.str();
        return false;
    }
    tapAt(stage, c);
    // True means the tap was sent, not that this clip received it.
    return true;
}

}  // namespace esc
