// Room: the common behaviour of rooms 2 to 5.
//
// The room's frames are its scenes: frame 1 "bg1" is the main scene, the others
// sub-scenes "s<k>". Each scene's hook runs every time it is shown, so it wires
// its controls again (wiring twice is once) and rebuilds its props from the
// flags. A sub-scene pushes its parent on the back stack when shown, also when
// reached by going back, so the top of the stack is always the parent of the
// scene on view; entries below it are left over from earlier moves.
#include "room/room.h"

#include <algorithm>
#include <cstdio>

#include "platform/context.h"
#include "shell/mainclass.h"

namespace esc {

const Glow Room::glowVarh{0xffffff, 1, 7, 7, 7, 7};

Room::Room() = default;
Room::Room(RoomDef def) : def_(std::move(def)) {
    for (const CountedDef& c : def_.counted) counters_[c.counter] = 0;
}

Room* Room::current(const Clip& anyClip) {
    Mainclass* shell = Mainclass::of(anyClip);
    return shell ? dynamic_cast<Room*>(shell->bgClip()) : nullptr;
}

// --- flags ---

bool Room::flag(std::string_view name) const {
    auto it = flags_.find(name);
    return it != flags_.end() && it->second;
}

void Room::setFlag(std::string_view name, bool on) {
    if (name.empty()) return;
    if (on) flags_[std::string(name)] = true;
    else if (auto it = flags_.find(name); it != flags_.end()) it->second = false;
}

bool Room::allFlags(std::initializer_list<std::string_view> names) const {
    return std::all_of(names.begin(), names.end(), [&](std::string_view n) { return flag(n); });
}

static bool condition(const Room& r, const std::string& when) { return when.empty() || r.flag(when); }

// --- helpers ---

Mainclass* Room::shell() const { return Mainclass::of(*this); }

void Room::interAdFun() const {
    if (Mainclass* s = shell()) s->interAdFun();
}

Clip* Room::at(std::string_view path) const {
    const Clip* c = this;
    size_t i = 0;
    while (c && i <= path.size()) {
        size_t dot = path.find('.', i);
        std::string_view part = path.substr(i, dot == std::string_view::npos ? std::string_view::npos : dot - i);
        c = c->child(part);
        if (dot == std::string_view::npos) break;
        i = dot + 1;
    }
    return const_cast<Clip*>(c);
}

void Room::toFrame(std::string_view path, int frame) const {
    if (Clip* c = at(path)) c->gotoAndStop(frame);
}

Clip* Room::item(int k) const { return inv_.itemClip(k); }
Clip* Room::slot(int s) const { return inv_.slotClip(s); }

void Room::block(bool shown) {
    if (Clip* s = stopMc()) s->visible = shown;
}

// --- lifecycle and navigation ---

void Room::onCreated() {
    inv_.attach(this);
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
    onScene("bg1");
}

void Room::sceneHook(const SceneDef& scene) {
    stop();
    sceneLabel_ = scene.label;
    if (!scene.parent.empty()) backArray_.push_back(scene.parent);
    if (Clip* b = child("backbtn")) b->on(PointerEvent::Press, "backfun", [this](Clip&) { backfun(); });
    wireScene(scene);
    runRestores(scene.label);
    onScene(scene.label);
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
        if (Clip* c = child("hitobj" + std::to_string(k)))
            c->on(PointerEvent::Press, "hitfunction", [this](Clip& self) { hitfunction(self); });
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
            if (condition(*this, f.when)) toFrame(f.path, f.frame);
        for (const HideIf& h : r.hides)
            if (condition(*this, h.when))
                if (Clip* c = at(h.path)) c->visible = false;
        if (r.apply) r.apply(*this);
    }
}

void Room::startGame() {
    if (Mainclass* s = shell())
        if (Clip* o = s->ophide()) o->visible = false;
    block(false);
    if (gameStart_) return;
    if (Mainclass* s = shell()) s->startClock(def_.level);
    inv_.setup();
    fillnull();
    if (Clip* ps = child("panel_stop")) ps->visible = false;
    selected_ = 0;
    wireInventory();
    gameStart_ = true;
}

void Room::wireInventory() {
    for (int k = 1; k <= def_.items; ++k)
        if (Clip* it = item(k)) it->on(PointerEvent::Press, "selectfn", [this](Clip& self) { selectfn(self); });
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

void Room::exitSequence() {
    // The level is scored and saved once, even if the exit's frame is shown again.
    if (escaping_) return;
    escaping_ = true;
    if (Clip* b = child("backbtn")) b->visible = false;
    Mainclass* s = shell();
    if (s) {
        if (Clip* o = s->options()) o->visible = false;
        s->scoreFunc(def_.level);
        s->incFunc();
    }
    after(400, [this] { tweeningFunc(); });
}

void Room::tweeningFunc() {
    Mainclass* s = shell();
    if (!s) return;
    s->stopClock(def_.level);
    s->gotoAndStop("escapepage");
}

// --- inventory ---

void Room::addfun(Clip& sceneItem) {
    sceneItem.visible = false;
    int k = numberAfterChars(sceneItem.name, 6);
    if (k < 1) return;
    setFlag("n" + std::to_string(k));
    if (Clip* it = item(k)) addstorage(*it, k);
    move_inv();
}

const CountedDef* Room::countedFor(int handler) const {
    for (const CountedDef& c : def_.counted)
        if (c.handler == handler) return &c;
    return nullptr;
}

void Room::countPiece(Clip& piece, int handler) {
    const CountedDef* c = countedFor(handler);
    if (!c) return;
    piece.visible = false;
    int n = numberAfterChars(piece.name, c->prefixLength);
    if (n >= 0) setFlag(c->pieceFlag + std::to_string(n));
    int& count = counter(c->counter);
    ++count;
    if (count == c->completeAt) setFlag(c->completeFlag);
    Clip* it = item(c->item);
    if (it)
        if (Clip* t = it->child(c->text)) t->text = std::to_string(count);
    if (it) addstorage(*it, c->item);
    move_inv();
}

void Room::addfun1(Clip& piece) { countPiece(piece, 1); }
void Room::addfun2(Clip& piece) { countPiece(piece, 2); }

void Room::addstorage(Clip& itemClip, int k) {
    (void)itemClip;  // the band's obj<k>; kept for the callers' symmetry with placeobj
    for (const CountedDef& c : def_.counted)
        if (c.item == k && counters_[c.counter] > 1) return;  // already in the band
    inv_.addstorage(k);
}

int Room::getfreespace() { return inv_.space = inv_.getfreespace(); }

void Room::placeobj(Clip& itemClip) {
    int k = numberAfterChars(itemClip.name, 3);
    if (k >= 1 && k <= Inventory::kMaxItems) inv_.placeobj(k);
}

void Room::removeItem(int k) {
    if (selected_ == k) selected_ = 0;
    inv_.remove(k);
}

void Room::freefun(int n) {
    for (const Removal& r : def_.removals) {
        if (r.n != n) continue;
        std::string once = "fr" + std::to_string(n);
        if (!flag(r.when) || flag(once)) return;
        setFlag(once);
        removeItem(r.item);
        return;
    }
}

void Room::move_inv() { inv_.move_inv(); }
void Room::movenext_inv() { inv_.movenext_inv(); }
void Room::moveprev_inv() { inv_.moveprev_inv(); }
void Room::checkout() { inv_.checkout(); }

// --- selection, panels and use ---

void Room::clearHighlights() {
    for (int k = 1; k <= def_.items; ++k) {
        if (Clip* it = item(k)) it->glow.reset();
        if (Clip* s = slot(k)) s->glow.reset();
    }
}

void Room::fillnull() { clearHighlights(); }

void Room::stagefix() {
    clearHighlights();
    selected_ = 0;
}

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

void Room::selectfn(Clip& itemClip) {
    int k = numberAfterChars(itemClip.name, 3);
    if (k < 1) return;
    num_ = k;
    if (selected_) stagefix();
    clearHighlights();
    itemClip.glow = glowVarh;
    if (inv_.holds(k))
        if (Clip* s = slot(inv_.obj[k].refid)) s->glow = glowVarh;
    selected_ = k;
    if (panelOfItem(k) && !panelvar1()) openPanelOf(k);
}

void Room::openPanelOf(int k) {
    const PanelDef* p = panelOfItem(k);
    if (!p || panelvar1()) return;
    Clip* panel = child("panel" + std::to_string(p->panel) + "_mc");
    if (!panel) return;
    if (Mainclass* s = shell())
        if (Clip* o = s->ophide()) o->visible = true;
    if (Clip* ps = child("panel_stop")) ps->visible = true;
    selected_ = 0;
    openPanel_ = p->panel;
    if (Clip* it = item(k)) it->visible = false;
    panel->visible = true;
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
    if (close) close->on(PointerEvent::Click, "closepanel", [this, n = p->panel](Clip&) { closePanel(n); });
}

void Room::closePanel(int n) {
    // A second click while the panel slides out must not run the close steps again.
    if (openPanel_ != n) return;
    const PanelDef* p = panelNumbered(n);
    Clip* panel = child("panel" + std::to_string(n) + "_mc");
    if (Mainclass* s = shell())
        if (Clip* o = s->ophide()) o->visible = false;
    if (panel) ctx().loop.tween(panel->shared_from_this(), {def_.slide.outX, def_.slide.outY}, def_.slide.seconds);
    selected_ = 0;
    if (Clip* ps = child("panel_stop")) ps->visible = false;
    openPanel_ = 0;
    if (p) {
        for (const FrameIf& f : p->frames) {
            if (!condition(*this, f.when)) continue;
            if (f.path.empty()) {
                if (Clip* it = item(p->item)) it->gotoAndStop(f.frame);
            } else {
                toFrame(f.path, f.frame);
            }
        }
        if (p->onClose) p->onClose(*this);
        if (p->usedUpBy.empty() || !flag(p->usedUpBy)) {
            if (Clip* it = item(p->item)) it->visible = true;
        } else if (p->onceFlag.empty() || !flag(p->onceFlag)) {
            setFlag(p->onceFlag);
            removeItem(p->item);
        }
    }
    clearHighlights();
}

void Room::hitfunction(Clip& target) {
    int k = numberAfterChars(target.name, 6);
    str1_ = k;
    if (!selected_) return;
    const int sel = selected_;
    auto self = shared_from_this();  // a row may move the room on
    auto keepTarget = target.shared_from_this();
    for (const Use& u : def_.uses) {
        if (u.item != sel) continue;
        if (std::find(u.targets.begin(), u.targets.end(), k) == u.targets.end()) continue;
        if (!condition(*this, u.when)) continue;
        if (u.flag != "-") setFlag(u.flag.empty() ? "use" + std::to_string(k) : u.flag);
        if (u.block) block(true);
        for (const FrameIf& f : u.frames)
            if (condition(*this, f.when)) toFrame(f.path, f.frame);
        if (u.effect) u.effect(*this, k);
        if (u.hideTarget) target.visible = false;
        if (u.consume) removeItem(u.item);
        if (u.advert) interAdFun();
    }
    stagefix();
}

// --- the dump ---

nlohmann::json Room::debugState() const {
    nlohmann::json j;
    j["class"] = symbol() ? (symbol()->className.empty() ? symbol()->name : symbol()->className) : "Room";
    const std::string* label = currentLabel();
    j["scene"] = label ? *label : sceneLabel_;
    j["frame"] = currentFrame();
    j["backArray"] = backArray_;
    nlohmann::json flags = nlohmann::json::object();
    for (auto& [name, on] : flags_)
        if (on) flags[name] = true;
    j["flags"] = flags;
    nlohmann::json counters = nlohmann::json::object();
    for (auto& [name, v] : counters_) counters[name] = v;
    j["counters"] = counters;
    j["selected"] = selected_ ? nlohmann::json(selected_) : nlohmann::json(nullptr);
    j["page"] = inv_.scount1;
    nlohmann::json slots = nlohmann::json::array();
    for (int s = 1; s <= Inventory::kSlots; ++s)
        if (inv_.pos[s].free == 1) slots.push_back({s, inv_.pos[s].objId});
    j["slots"] = slots;
    j["panelOpen"] = panelvar1();
    return j;
}

}  // namespace esc
