// Room: the back-stack form of rooms 2 to 5.
//
// The room's frames are its scenes: frame 1 "bg1" is the main scene, the others
// sub-scenes "s<k>". Each scene's hook runs every time it is shown, so it wires
// its controls again (wiring twice is once) and rebuilds its props from the
// flags. A sub-scene pushes its parent on the back stack when shown, unless it
// is on top already (as when the scene is reached by going back), so the top
// of the stack is always the parent of the scene on view and the stack holds
// no more than the way down to it.
#include "room/room.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>

#include "platform/context.h"
#include "platform/find.h"
#include "shell/level_host.h"

namespace esc {

Room::Room() = default;
Room::Room(RoomDef def) : RoomBase(std::move(def)) {}

Room* Room::current(const Clip& anyClip) { return dynamic_cast<Room*>(RoomBase::current(anyClip)); }

// --- lifecycle and navigation ---

void Room::onCreated() {
    RoomBase::onCreated();
    setHook(1, [this] { mainSceneHook(); });
    for (const SceneDef& scene : def_.scenes) {
        int frame = scene.frame;
        if (!scene.label.empty()) {
            auto f = frameOf(scene.label);
            if (!f) {
                std::fprintf(stderr, "escape: room %s has no scene '%s'\n", path().c_str(), scene.label.c_str());
                continue;
            }
            frame = *f;
        }
        if (frame == 1) continue;  // the main scene's row only adds to its hook
        if (frame < 1) continue;
        setHook(frame, [this, &scene] { sceneHook(scene); });
    }
}

void Room::mainSceneHook() {
    stop();
    sceneLabel_ = "bg1";
    if (def_.hub) backArray_.clear();
    after(0, [this] { startGame(); });
    if (Clip* n = child("next_inv")) n->on(PointerEvent::Press, "movenext_inv", [this](Clip&) { movenext_inv(); });
    if (Clip* p = child("prev_inv")) p->on(PointerEvent::Press, "moveprev_inv", [this](Clip&) { moveprev_inv(); });
    for (size_t k = 1; k < def_.zoomarr.size(); ++k) {
        if (Clip* h = child("hit" + std::to_string(k))) {
            h->buttonMode = true;
            h->on(PointerEvent::Press, "hitfun", [this](Clip& self) { hitfun(self); });
        }
    }
    for (const SceneDef& scene : def_.scenes)
        if (scene.label == "bg1" || scene.frame == 1) wireScene(scene);
    runRestores("bg1");
    for (size_t k = 1; k < def_.zoomarr.size(); ++k) markIfSpent("hit" + std::to_string(k), def_.zoomarr[k]);
    wireSays("bg1");
    onScene("bg1");
    fadeDrawnOnly();
}

void Room::sceneHook(const SceneDef& scene) {
    stop();
    sceneLabel_ = scene.label;
    // Reached by going back, the parent is already on top: pushing it again
    // would grow the stack by one at every round trip, for ever.
    if (def_.hub) {
        backArray_.clear();
        if (!scene.parent.empty()) backArray_.push_back(scene.parent);
    } else if (!scene.parent.empty() && (backArray_.empty() || backArray_.back() != scene.parent)) {
        backArray_.push_back(scene.parent);
    }
    if (Clip* b = child("backbtn")) b->on(PointerEvent::Press, "backfun", [this](Clip&) { backfun(); });
    if (scene.endsSelection) stagefix();
    wireScene(scene);
    runRestores(scene.label);
    for (const Hotspot& h : scene.hotspots) markIfSpent(h.name, h.target);
    wireSays(scene.label);
    onScene(scene.label);
    fadeDrawnOnly();
}

// A close-up holding nothing but loose things, every one of them taken (and
// only such close-ups further in), has nothing left to find. Anything else a
// scene may hold (a puzzle, a use target, a prop) keeps its way in marked.
bool Room::spent(std::string_view label, int depth) const {
    if (depth > 8) return false;  // a loop of close-ups: keep them marked
    const SceneDef* row = nullptr;
    for (const SceneDef& s : def_.scenes)
        if (s.label == label) row = &s;
    if (!row || !row->targets.empty()) return false;
    if (row->items.empty() && row->pieces1.empty() && row->pieces2.empty()) return false;
    for (int k : row->items)
        if (!flag("n" + std::to_string(k))) return false;
    for (int handler : {1, 2}) {
        const CountedDef* counted = countedFor(handler);
        for (const std::string& name : handler == 1 ? row->pieces1 : row->pieces2) {
            const int n = counted ? numberAfterChars(name, counted->prefixLength) : -1;
            if (n < 0 || !flag(counted->pieceFlag + std::to_string(n))) return false;
        }
    }
    for (const Hotspot& h : row->hotspots)
        if (!spent(h.target, depth + 1)) return false;
    return true;
}

namespace {
bool answersPress(const Clip& c) { return c.hasHandlers(PointerEvent::Press) || c.hasHandlers(PointerEvent::Click); }
}  // namespace

// A loose thing (a scene item, a counted item's piece) drawn at full strength
// says "take me". Where one is only a picture of a thing taken elsewhere, and
// a press on it would reach nothing (no hotspot over it leads to where it
// lies), it is drawn faint, as things seen beyond a close-up are.
void Room::fadeDrawnOnly() {
    std::vector<const std::string*> pieces;
    for (const SceneDef& s : def_.scenes)
        for (const auto* list : {&s.pieces1, &s.pieces2})
            for (const std::string& p : *list) pieces.push_back(&p);
    auto loose = [&](const std::string& name) {
        if (numberAfter(name, "object") > 0) return true;
        for (const std::string* p : pieces)
            if (*p == name) return true;
        return false;
    };
    std::function<void(Clip&)> walk = [&](Clip& c) {
        for (auto& ch : c.children()) {
            Clip& k = *ch;
            if (!k.alive() || !k.visible || k.name == "inventory" || k.name == "stop_mc") continue;
            if (k.name.starts_with("panel") && k.name.ends_with("_mc")) continue;  // panels answer for themselves
            if (loose(k.name)) judge(k);
            else walk(k);
        }
    };
    walk(*this);
    for (const std::weak_ptr<Clip>& w : drawnOnly_)
        if (auto c = w.lock(); c && c->alive() && isShown(*c)) judge(*c);
    drawnOnly_.clear();
}

void Room::judge(Clip& thing) {
    const Rect b = thing.screenBounds();
    if (b.empty()) return;
    bool answers = false;
    for (Clip* under = hitTest({(b.left + b.right) / 2, (b.top + b.bottom) / 2}); under && under != this;
         under = under->parent())
        if (answersPress(*under)) answers = true;
    if (!answers) thing.alpha = kDrawnOnlyAlpha;
    else if (thing.alpha == kDrawnOnlyAlpha) thing.alpha = 1;  // one instance across scenes, pressable here
}

// The way into a spent close-up still leads there, but loses its frame and
// magnifier: its frame 2 where its art has one (the press area alone), else
// drawn faint.
void Room::markIfSpent(const std::string& hotspot, std::string_view label) {
    Clip* h = child(hotspot);
    if (!h || !spent(label)) return;
    if (h->totalFrames() >= 2) h->gotoAndStop(2);
    else h->alpha = kSpentAlpha;
}

void Room::wireScene(const SceneDef& scene) {
    for (const Hotspot& h : scene.hotspots)
        if (Clip* c = child(h.name)) {
            c->buttonMode = true;
            c->on(PointerEvent::Press, h.name + "fun", [this, t = h.target](Clip&) { showScene(t); });
        }
    for (int k : scene.items)
        if (Clip* c = child("object" + std::to_string(k))) {
            c->buttonMode = true;
            c->on(PointerEvent::Press, "addfun", [this](Clip& self) { addfun(self); });
        }
    for (int k : scene.targets)
        if (Clip* c = child("hitobj" + std::to_string(k))) {
            c->buttonMode = true;  // the pressed look: the target took the press
            c->on(PointerEvent::Press, "hitfunction", [this](Clip& self) { hitfunction(self); });
        }
    for (int handler : {1, 2}) {
        const CountedDef* counted = countedFor(handler);
        if (!counted) continue;
        for (const std::string& name : handler == 1 ? scene.pieces1 : scene.pieces2) {
            Clip* c = child(name);
            if (!c) continue;
            int n = numberAfterChars(name, counted->prefixLength);
            if (n >= 0 && flag(counted->pieceFlag + std::to_string(n))) c->visible = false;
            c->buttonMode = true;
            c->on(PointerEvent::Press, "addfun", [this, handler](Clip& self) { countPiece(self, handler); });
        }
    }
}

void Room::runRestores(std::string_view label) {
    // Scene items lying in the scene stay hidden once taken, wherever they are drawn.
    for (auto& c : children()) {
        int k = numberAfter(c->name, "object");
        if (k > 0 && flag("n" + std::to_string(k))) c->visible = false;
    }
    for (const Restore& r : def_.restores) {
        if (std::find(r.scenes.begin(), r.scenes.end(), label) == r.scenes.end()) continue;
        for (const FrameIf& f : r.frames)
            if (holds(f.when)) toFrame(f.path, f.frame);
        for (const HideIf& h : r.hides)
            if (holds(h.when))
                if (Clip* c = at(h.path)) c->visible = false;
        if (r.apply) r.apply(*this);
    }
}

void Room::startGame() {
    if (LevelHost* h = host())
        if (Clip* o = h->ophide()) o->visible = false;
    block(false);
    if (gameStart()) return;
    if (Clip* ps = child("panel_stop")) ps->visible = false;
    startLevel();
}

void Room::hitfun(Clip& hotspot) {
    int k = numberAfterChars(hotspot.name, 3);
    if (k >= 1 && k < (int)def_.zoomarr.size() && !def_.zoomarr[k].empty()) showScene(def_.zoomarr[k]);
}

void Room::backfun() {
    if (backArray_.empty()) return;
    std::string label = backArray_.back();
    backArray_.pop_back();
    showScene(label);
}

// --- panels and use ---

const PanelDef* Room::panelOfItem(int k) const {
    for (const PanelDef& p : def_.panels)
        if (p.item == k) return &p;
    return nullptr;
}

const PanelDef* Room::panelNumbered(int n) const {
    for (const PanelDef& p : def_.panels)
        if (p.panel == n) return &p;
    return nullptr;
}

void Room::openPanelOf(int k) {
    const PanelDef* p = panelOfItem(k);
    if (!p || panelvar1()) return;
    Clip* panel = child("panel" + std::to_string(p->panel) + "_mc");
    if (!panel) return;
    if (LevelHost* h = host())
        if (Clip* o = h->ophide()) o->visible = true;
    if (Clip* ps = child("panel_stop")) ps->visible = true;
    selected_ = 0;
    openPanel_ = p->panel;
    if (Clip* it = item(k)) it->visible = false;
    panel->visible = true;
    panel->overStill = true;  // the room and the inventory behind it stand still while it is open
    ctx().loop.tween(panel->shared_from_this(), {def_.slide.inX, def_.slide.inY}, def_.slide.seconds);
    std::string closeName = "close" + std::to_string(p->panel);
    Clip* close = panel->child(closeName);
    if (!close) {
        // The close button may sit inside the panel's frame art.
        std::vector<Clip*> stack{panel};
        while (!stack.empty() && !close) {
            Clip* c = stack.back();
            stack.pop_back();
            for (auto& ch : c->children()) {
                if (ch->alive() && ch->name == closeName) { close = ch.get(); break; }
                stack.push_back(ch.get());
            }
        }
    }
    if (close) {
        close->buttonMode = true;
        close->on(PointerEvent::Click, "closepanel", [this, n = p->panel](Clip&) { closePanel(n); });
    }
}

void Room::closePanel(int n) {
    // A second click while the panel slides out must not run the close steps again.
    if (openPanel_ != n) return;
    const PanelDef* p = panelNumbered(n);
    Clip* panel = child("panel" + std::to_string(n) + "_mc");
    if (LevelHost* h = host())
        if (Clip* o = h->ophide()) o->visible = false;
    if (panel) ctx().loop.tween(panel->shared_from_this(), {def_.slide.outX, def_.slide.outY}, def_.slide.seconds);
    selected_ = 0;
    if (Clip* ps = child("panel_stop")) ps->visible = false;
    openPanel_ = 0;
    if (p) {
        for (const FrameIf& f : p->frames) {
            if (!holds(f.when)) continue;
            if (f.path.empty()) {
                if (Clip* it = item(p->item)) it->gotoAndStop(f.frame);
            } else {
                toFrame(f.path, f.frame);
            }
        }
        if (p->onClose) p->onClose(*this);
        if (p->usedUpBy.always() || !holds(p->usedUpBy)) {
            if (Clip* it = item(p->item)) it->visible = true;
        } else if (p->onceFlag.empty() || !flag(p->onceFlag)) {
            setFlag(p->onceFlag);
            removeItem(p->item);
        }
    }
    fillnull();
}

void Room::onSelected(int k) {
    if (panelOfItem(k) && !panelvar1()) openPanelOf(k);
}

void Room::hitfunction(Clip& target) {
    int k = numberAfterChars(target.name, 6);
    str1_ = k;
    if (!selected_) {
        say(kNeedsSomething);  // a line of the room's table, said on release, takes its place
        return;
    }
    const int sel = selected_;
    auto self = shared_from_this();  // a row may move the room on
    auto keepTarget = target.shared_from_this();
    bool fitted = false;
    bool piecesLeft = false;  // a counted item with pieces still held stays in hand
    std::map<std::string, int> countedBefore;
    for (const CountedDef& c : def_.counted)
        if (c.item == sel) countedBefore[c.counter] = counter(c.counter);
    for (const Use& u : def_.uses) {
        if (u.item != sel) continue;
        if (std::find(u.targets.begin(), u.targets.end(), k) == u.targets.end()) continue;
        if (!holds(u.when)) continue;
        fitted = true;
        if (u.flag != "-") setFlag(u.flag.empty() ? "use" + std::to_string(k) : u.flag);
        if (u.block) block(true);
        for (const FrameIf& f : u.frames)
            if (holds(f.when)) toFrame(f.path, f.frame);
        if (u.effect) u.effect(*this, k);
        if (u.hideTarget) target.visible = false;
        // A counted item goes down by one piece per use and leaves with its last.
        if (u.lowers) {
            const int left = lowerCounter(u.lowers);
            if (left == 0 && u.consume) removeItem(u.item);
            piecesLeft = left > 0 && inv().holds(u.item);
        } else if (u.consume) {
            removeItem(u.item);
        }
        if (u.advert) interAdFun();
    }
    if (!fitted) refuse(sel);
    stagefix();
    // A counted item with pieces still held stays in hand, also where a row's
    // own code spends the piece (room 3's sticks).
    if (fitted && !piecesLeft)
        for (auto& [name, was] : countedBefore)
            if (counter(name) < was && counter(name) > 0 && inv().holds(sel)) piecesLeft = true;
    if (piecesLeft) reselect(sel);
}

}  // namespace esc
