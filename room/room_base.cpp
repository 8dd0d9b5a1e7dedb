// RoomBase: what every room shares (see room_base.h).
#include "room/room_base.h"

#include <algorithm>
#include <cstdint>

#include "platform/context.h"
#include "platform/find.h"
#include "shell/level_host.h"

namespace esc {

const Glow RoomBase::glowVarh{0xffffff, 1, 7, 7, 7, 7};

RoomBase::RoomBase(RoomDef def) : def_(std::move(def)) {
    // Counters start at zero here, so debugState lists them before a piece is picked up.
    for (const CountedDef& c : def_.counted) counters_[c.counter] = 0;
}

RoomBase* RoomBase::current(const Clip& anyClip) {
    LevelHost* host = LevelHost::of(anyClip);
    return host ? dynamic_cast<RoomBase*>(host->levelRoom()) : nullptr;
}

void RoomBase::onCreated() { inv_.attach(this); }

// --- flags ---

bool RoomBase::flag(std::string_view name) const {
    // Looking up with find leaves the map untouched; a flag that was never set reads as false.
    auto it = flags_.find(name);
    return it != flags_.end() && it->second;
}

void RoomBase::setFlag(std::string_view name, bool on) {
    // Tables may leave a flag name blank, as Room::closePanel does with onceFlag, so an empty name
    // sets nothing and keeps reading false.
    if (name.empty()) return;
    if (on) flags_[std::string(name)] = true;
    else if (auto it = flags_.find(name); it != flags_.end()) it->second = false;
}

bool RoomBase::allFlags(std::initializer_list<std::string_view> names) const {
    return std::all_of(names.begin(), names.end(), [&](std::string_view n) { return flag(n); });
}

bool RoomBase::holds(const Cond& c) const {
    return c.holds([this](std::string_view n) { return flag(n); });
}

// --- the shell ---

LevelHost* RoomBase::host() const { return LevelHost::of(*this); }

void RoomBase::interAdFun() const {
    if (LevelHost* h = host()) h->interAdFun();
}

void RoomBase::sfx(const std::string& name) const {
    if (LevelHost* h = host()) h->sfx(name);
}

void RoomBase::tone(double hz, double ms) const {
    if (LevelHost* h = host()) h->tone(hz, ms);
}

void RoomBase::refusePress(Clip& pressed) {
    sfx("locked");
    // Side to side about where it stands, back in its place at the end; a
    // second refusal during the shake does not move the place it returns to.
    static constexpr double kOffsets[] = {-8, 8, -6, 6, -3, 0};
    auto& home = shakeHome_[&pressed];
    if (!home.second) home = {pressed.x, true};
    const double x0 = home.first;
    std::weak_ptr<Clip> weak = pressed.weak_from_this();
    double ms = 0;
    for (double dx : kOffsets) {
        ms += 35;
        after(ms, [this, weak, x0, dx, key = &pressed] {
            if (auto c = weak.lock()) c->x = x0 + dx;
            if (dx == 0) shakeHome_.erase(key);
        });
    }
}

// --- paths, the blocker, the exit ---

Clip* RoomBase::at(std::string_view path) const {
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

void RoomBase::toFrame(std::string_view path, int frame) const {
    if (Clip* c = at(path)) c->gotoAndStop(frame);
}

void RoomBase::block(bool shown) {
    if (Clip* s = stopMc()) s->visible = shown;
}

void RoomBase::drawnOnly(Clip& c) {
    // A room that never asks (the hub form) keeps only the pictures still alive.
    if (drawnOnly_.size() >= 64)
        std::erase_if(drawnOnly_, [](const std::weak_ptr<Clip>& w) { return w.expired(); });
    drawnOnly_.push_back(c.weak_from_this());
}

void RoomBase::exitSequence() {
    // The level is scored and saved once, even if the exit's frame is shown again.
    if (escaping_) return;
    escaping_ = true;
    if (Clip* b = child("backbtn")) b->visible = false;
    if (LevelHost* h = host())
        if (Clip* o = h->options()) o->visible = false;
    // The open way out stays in view a moment before anything else happens,
    // so the player sees the door they opened; then the level is scored and
    // its result follows.
    auto score = [this] {
        if (LevelHost* h = host()) {
            h->scoreFunc(def_.level);
            h->incFunc();
        }
        after(kResultMs, [this] { tweeningFunc(); });
    };
    if (def_.exitShowMs <= 0) {
        score();
        return;
    }
    // The player is out as the door opens: the level's clock stops here, not
    // after the moment spent looking at it.
    if (LevelHost* h = host()) h->stopClock(def_.level);
    after(def_.exitShowMs, score);
}

namespace {
// The first live clip of that name anywhere below c.
Clip* below(const Clip& c, const std::string& name) {
    for (auto& ch : c.children()) {
        if (!ch->alive()) continue;
        if (ch->name == name) return ch.get();
        if (Clip* d = below(*ch, name)) return d;
    }
    return nullptr;
}
}  // namespace

Clip* RoomBase::wayBack() const {
    if (int m = openPanel()) {
        // The close button may sit inside the panel's frame art.
        Clip* panel = child("panel" + std::to_string(m) + "_mc");
        return panel ? below(*panel, "close" + std::to_string(m)) : nullptr;
    }
    Clip* b = child("backbtn");
    return b && isShown(*b) ? b : nullptr;
}

bool RoomBase::goBack() {
    Clip* way = wayBack();
    if (!way) return false;
    // Behind the blocker (a step chain under way) a tap would be swallowed: so is the key.
    if (Clip* s = stopMc(); s && isShown(*s)) return true;
    std::shared_ptr<Clip> keep = way->shared_from_this();
    for (PointerEvent ev : {PointerEvent::Press, PointerEvent::Release, PointerEvent::Click})
        if (keep->alive()) keep->fire(ev);
    return true;
}

void RoomBase::tweeningFunc() {
    LevelHost* h = host();
    if (!h) return;
    h->stopClock(def_.level);
    // Level 10 closes the game: its exit leads to the totals of all ten levels
    // instead of one level's result.
    if (def_.level == kFinalLevel) h->showFinal();
    else h->showLevelComplete();
}

void RoomBase::startLevel() {
    if (gameStart_) return;
    if (LevelHost* h = host()) h->startClock(def_.level);
    inv_.setup();
    fillnull();
    selected_ = 0;
    wireInventory();
    wireAnswers();
    markExaminable();
    gameStart_ = true;
}

// Items that open a close-up carry a magnifier in their icon's corner, so the
// band tells which items are looked at and which are used.
void RoomBase::markExaminable() {
    for (int k = 1; k <= def_.items; ++k) {
        Clip* it = item(k);
        if (!it || !examines(k) || it->child("examine_badge")) continue;
        std::shared_ptr<Clip> badge = ctx().library.create("room_examine_badge");
        if (!badge) return;  // a test room without the common art
        badge->name = "examine_badge";
        badge->x = 58;
        badge->y = 58;
        it->addChild(badge);
    }
}

// Presses that would otherwise pass without a word: a selected item on bare
// scene art, and any press while the blocker stands over a stepped change.
// The item's line is chosen as the finger lands, before the press moves
// anything on (a hotspot's next scene must not be taken for bare art). A
// listener of the stage, not a handler of the room, so the room itself never
// counts as a pressable spot.
void RoomBase::wireAnswers() {
    std::weak_ptr<Clip> weak = weak_from_this();
    answersKey_ = "nouse@" + std::to_string(reinterpret_cast<uintptr_t>(this));
    stage().addPressListener(weak, answersKey_, [weak](Clip* top, Clip* button) {
        auto r = std::static_pointer_cast<RoomBase>(weak.lock());
        if (r && r->alive()) r->answerBarePress(top, button);
    });
    // Only a press that meets the blocker already up: the press that raised it is answered by what it started.
    if (Clip* s = stopMc()) s->on(PointerEvent::Press, "wait", [this](Clip&) { pulseWait(); });
}

void RoomBase::answerBarePress(Clip* top, Clip* button) {
    if (!visible || !selected_ || button || !top || panelvar1() || pointer().x >= kBandX) return;
    for (Clip* c = top; c; c = c->parent()) {
        if (c == this) {
            say(kNoUseHere);
            return;
        }
        if (c == stopMc() || c->name == "panel_stop") return;  // it answers on its own
    }
}

void RoomBase::onDiscarded() {}

// The wait glass swells for a moment: the press was seen, the change runs on.
void RoomBase::pulseWait() {
    Clip* s = stopMc();
    if (!s || !s->visible) return;
    sfx("click");
    Clip* glass = s->child("glass");
    std::weak_ptr<Clip> weak = (glass ? glass : s)->weak_from_this();
    auto set = [weak, glass = glass != nullptr](double k) {
        if (auto c = weak.lock()) {
            if (glass) c->scaleX = c->scaleY = k;
            else c->alpha = k < 1 ? 0.55 : 1;
        }
    };
    set(1.18);
    after(90, [set] { set(1.08); });
    after(180, [set] { set(1); });
}

void RoomBase::say(const std::string& line, bool withSound) {
    // A press that was refused already sounded "wrong": the line comes without a second sound.
    if (withSound && ctx().loop.nowUs() != refusedAtUs_) sfx("locked");
    Clip* strip = child("caption_mc");
    if (!strip) {
        std::shared_ptr<Clip> made = ctx().library.create("room_caption");
        if (!made) return;  // a test room without the common art
        made->name = "caption_mc";
        made->passThrough = true;
        // At the foot of the scene, beside the Back button and clear of the band.
        made->x = (kBandX - 760) / 2;
        made->y = 656;
        addChild(made);
        strip = made.get();
    }
    // The same line said again would change nothing on screen: the strip
    // blinks, so the player sees the second press was heard too.
    if (strip->visible && caption_ == line) {
        strip->alpha = kCaptionBlinkAlpha;
        std::weak_ptr<Clip> weak = strip->weak_from_this();
        after(kCaptionBlinkMs, [weak] {
            if (auto c = weak.lock()) c->alpha = 1;
        });
    }
    caption_ = line;
    strip->visible = true;
    if (Clip* t = strip->child("line_txt")) t->text = line;
    const int serial = ++captionSerial_;
    after(kCaptionMs, [this, serial] {
        if (serial != captionSerial_) return;  // a later line holds the strip
        caption_.clear();
        if (Clip* s = child("caption_mc")) s->visible = false;
    });
}

void RoomBase::hideCaption() {
    ++captionSerial_;
    caption_.clear();
    if (Clip* s = child("caption_mc")) s->visible = false;
}

void RoomBase::wireSays(std::string_view label) {
    hideCaption();  // a line belongs to the scene it was said in
    for (const Say& s : def_.says) {
        if (std::find(s.scenes.begin(), s.scenes.end(), label) == s.scenes.end()) continue;
        Clip* c = at(s.path);
        if (!c) continue;
        c->buttonMode = true;
        c->on(PointerEvent::Click, "say", [this, &s](Clip&) {
            // On a use target pressed with nothing in hand the general line has
            // sounded already: the room's own line takes its place quietly.
            if (holds(s.when)) say(s.line, caption_ != kNeedsSomething);
        });
    }
}

void RoomBase::wireInventory() {
    for (int k = 1; k <= def_.items; ++k)
        if (Clip* it = item(k)) it->on(PointerEvent::Press, "selectfn", [this](Clip& self) { selectfn(self); });
}

// --- inventory ---

Clip* RoomBase::item(int k) const { return inv_.itemClip(k); }
Clip* RoomBase::slot(int s) const { return inv_.slotClip(s); }

void RoomBase::addfun(Clip& sceneItem) {
    sceneItem.visible = false;
    // The name carries the number after six characters: "object12" gives 12, which sets flag "n12"
    // and stores the band's obj12.
    int k = numberAfterChars(sceneItem.name, 6);
    if (k < 1) return;
    setFlag("n" + std::to_string(k));
    if (Clip* it = item(k)) addstorage(*it, k);
    move_inv();
    sfx("pick");
}

const CountedDef* RoomBase::countedFor(int handler) const {
    for (const CountedDef& c : def_.counted)
        if (c.handler == handler) return &c;
    return nullptr;
}

bool RoomBase::pieceTaken(std::string_view name, int handler) const {
    const CountedDef* c = countedFor(handler);
    if (!c) return false;
    int n = numberAfterChars(name, c->prefixLength);
    // Pieces may be numbered from 0, unlike items, so only a negative number means none was found.
    return n >= 0 && flag(c->pieceFlag + std::to_string(n));
}

void RoomBase::countPiece(Clip& piece, int handler) {
    const CountedDef* c = countedFor(handler);
    if (!c) return;
    // A piece already counted (a second press on its way out) counts nothing.
    if (pieceTaken(piece.name, handler)) {
        piece.visible = false;
        return;
    }
    piece.visible = false;
    int n = numberAfterChars(piece.name, c->prefixLength);
    if (n >= 0) setFlag(c->pieceFlag + std::to_string(n));
    int& count = counter(c->counter);
    ++count;
    if (count == c->completeAt) setFlag(c->completeFlag);
    Clip* it = item(c->item);
    if (it) showCount(*c, *it, count);
    if (it) addstorage(*it, c->item);
    move_inv();
    sfx("pick");
}

int RoomBase::lowerCounter(int handler) {
    const CountedDef* c = countedFor(handler);
    if (!c) return 0;
    int& count = counter(c->counter);
    if (count > 0) --count;
    if (Clip* it = item(c->item)) showCount(*c, *it, count);
    return count;
}

void RoomBase::showCount(const CountedDef& c, Clip& icon, int count) {
    if (Clip* t = icon.child(c.text)) t->text = std::to_string(count);
    if (c.iconFrames && count > 0) icon.gotoAndStop(std::min(count, icon.totalFrames()));
}

void RoomBase::addstorage(Clip& itemClip, int k) {
    (void)itemClip;  // the band's obj<k>; kept for the callers' symmetry with placeobj
    for (const CountedDef& c : def_.counted)
        if (c.item == k && counters_[c.counter] > 1) return;  // already in the band
    inv_.addstorage(k);
}

// This is not a plain query: each successful call takes the slot it returns.
int RoomBase::getfreespace() { return inv_.space = inv_.getfreespace(); }

void RoomBase::placeobj(Clip& itemClip) {
    int k = numberAfterChars(itemClip.name, 3);
    // The number indexes the fixed obj array, so names outside 1..kMaxItems are dropped here.
    if (k >= 1 && k <= Inventory::kMaxItems) inv_.placeobj(k);
}

// The item leaves the band at once (its slot is free, the others pack), but
// the eye sees it go: a ghost of its icon shrinks and fades where it stood for
// 300 ms, and only then do the items behind it slide up to their places, never
// while a finger is pressing one of them.
void RoomBase::removeItem(int k) {
    if (selected_ == k) selected_ = 0;
    Clip* gone = item(k);
    const bool held = inv_.holds(k);
    const bool seen = gone && gone->visible && inView(*gone);
    std::map<int, Point> before;  // the items in view, where they stand now
    for (int j = 1; j <= def_.items; ++j)
        if (Clip* it = item(j); j != k && it && inv_.holds(j) && inView(*it)) before[j] = {it->x, it->y};
    if (seen && held) leaveGhost(*gone);
    inv_.remove(k);
    if (!held || !seen) return;
    for (auto& [j, from] : before) {
        Clip* it = item(j);
        if (!it || (it->x == from.x && it->y == from.y)) continue;
        it->x = from.x;
        it->y = from.y;
        packLater(j, kLeaveMs);
    }
}

bool RoomBase::inView(const Clip& c) const {
    Rect b = c.screenBounds();
    return !b.empty() && b.right > 0 && b.bottom > 0 && b.left < 1280 && b.top < 720;
}

void RoomBase::leaveGhost(Clip& icon) {
    const Symbol* sym = icon.symbol();
    Clip* band = icon.parent();
    if (!sym || !sym->className.empty() || !band) return;  // only plain art is copied
    std::shared_ptr<Clip> ghost = ctx().library.create(sym->name);
    if (!ghost) return;
    ghost->passThrough = true;  // a press goes to whatever takes its slot
    ghost->x = icon.x;
    ghost->y = icon.y;
    band->addChild(ghost);
    ghost->gotoAndStop(icon.currentFrame());
    for (auto& ch : icon.children())
        if (Clip* g = ghost->child(ch->name); g && !ch->name.empty()) g->text = ch->text;
    std::weak_ptr<Clip> weak = ghost;
    const Point where{icon.x, icon.y};
    constexpr int kSteps = 10;
    for (int i = 1; i <= kSteps; ++i) {
        after(kLeaveMs * i / kSteps, [weak, where, i] {
            auto c = weak.lock();
            if (!c) return;
            if (i == kSteps) {
                if (Clip* p = c->parent()) p->removeChild(c.get());
                return;
            }
            // Shrinking about the middle of a slot-sized icon.
            const double s = 1.0 - 0.8 * i / kSteps;
            c->scaleX = c->scaleY = s;
            c->alpha = 1.0 - (double)i / kSteps;
            c->x = where.x + (1 - s) * kIconSize / 2;
            c->y = where.y + (1 - s) * kIconSize / 2;
        });
    }
}

void RoomBase::packLater(int j, double ms) {
    after(ms, [this, j] {
        Clip* it = item(j);
        if (!it || !inv_.holds(j)) return;
        // A finger on the item: it stays under the finger until it lifts.
        if (Clip* p = stage().pressTarget())
            for (Clip* c = p; c; c = c->parent())
                if (c == it) {
                    packLater(j, 100);
                    return;
                }
        Clip* s = slot(inv_.obj[j].refid);
        if (!s) return;
        ctx().loop.tween(it->shared_from_this(), {s->x, s->y}, kSlideSeconds);
    });
}

void RoomBase::freefun(int n) {
    for (const Removal& r : def_.removals) {
        if (r.n != n) continue;
        std::string once = "fr" + std::to_string(n);
        // The first row with this n decides, and later rows with the same n are not tried. For n =
        // 2 the item goes once, when `when` is set and "fr2" is not; an empty `when` never holds.
        if (!flag(r.when) || flag(once)) return;
        setFlag(once);
        removeItem(r.item);
        return;
    }
}

void RoomBase::move_inv() { inv_.move_inv(); }
void RoomBase::movenext_inv() { inv_.movenext_inv(); }
void RoomBase::moveprev_inv() { inv_.moveprev_inv(); }
void RoomBase::checkout() { inv_.checkout(); }

// --- selection and use ---

void RoomBase::fillnull() {
    // One loop clears both items and slots: items are packed from slot 1, so with at most
    // def_.items held, the occupied slots lie in the same range.
    for (int k = 1; k <= def_.items; ++k) {
        if (Clip* it = item(k)) it->glow.reset();
        if (Clip* s = slot(k)) s->glow.reset();
    }
}

void RoomBase::stagefix() {
    fillnull();
    selected_ = 0;
    keptByGame_ = false;
}

void RoomBase::selectfn(Clip& itemClip) {
    int k = numberAfterChars(itemClip.name, 3);
    // Items not held wait off the stage in the band: one reached there anyway
    // (a press off the screen's edge) is not the player's to select.
    if (k < 1 || !inv_.holds(k)) return;
    num_ = k;
    if (selected_ == k && itemClip.glow) {
        // Kept in hand by the game (a counted item with pieces left, an item
        // carried into a close-up), a press only confirms it; pressed again
        // after the player's own selection, it lets go. (Room 1 keeps a used
        // item's selection without its glow: that press selects it anew.)
        if (keptByGame_) {
            keptByGame_ = false;
            return;
        }
        stagefix();
        onDeselected(k);
        return;
    }
    keptByGame_ = false;
    if (selected_ && dummy() && dummy()->glow && examines(k) && !panelvar1()) {
        // The item held goes along into the other item's close-up, to be used there.
        const int held = selected_;
        openExamine(k);
        reselect(held);
        return;
    }
    if (selected_) stagefix();
    fillnull();
    itemClip.glow = glowVarh;
    if (inv_.holds(k))
        if (Clip* s = slot(inv_.obj[k].refid)) s->glow = glowVarh;
    selected_ = k;
    onSelected(k);
}

void RoomBase::reselect(int k) {
    Clip* it = item(k);
    if (!it || !inv_.holds(k)) return;
    keptByGame_ = true;
    it->glow = glowVarh;
    if (Clip* s = slot(inv_.obj[k].refid)) s->glow = glowVarh;
    selected_ = k;
}

void RoomBase::refuse(int k) {
    sfx("wrong");
    refusedAtUs_ = ctx().loop.nowUs();
    // A red glow for the length of the shake, put on after the selection's own
    // glow has gone (the try ends the selection right after this).
    static constexpr Glow kRefusedGlow{0xe04a3a, 1, 10, 10, 4, 2};
    // About where its slot draws it, so a page move or packing meanwhile wins.
    static constexpr double kOffsets[] = {-14, 14, -11, 11, -7, 7, -3, 0};
    double ms = 0;
    for (double dx : kOffsets) {
        ms += 35;
        const bool first = ms == 35, last = dx == 0;
        after(ms, [this, k, dx, first, last] {
            Clip* it = item(k);
            if (!it) return;
            if (first && !it->glow) it->glow = kRefusedGlow;
            if (last && it->glow == kRefusedGlow) it->glow.reset();
            if (!inv_.holds(k)) return;
            if (Clip* s = slot(inv_.obj[k].refid)) it->x = s->x + dx;
        });
    }
}

void RoomBase::hitfunction(Clip& target) {
    (void)target;
    stagefix();
}

// --- the dump ---

std::string RoomBase::sceneName() const {
    // Frames without a label fall back on the name the last scene hook stored.
    const std::string* label = currentLabel();
    return label ? *label : sceneLabel_;
}

nlohmann::json RoomBase::debugState() const {
    nlohmann::json j;
    j["class"] = symbol() ? (symbol()->className.empty() ? symbol()->name : symbol()->className) : "Room";
    j["scene"] = sceneName();
    j["frame"] = currentFrame();
    j["backArray"] = backStack();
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
    j["caption"] = caption_.empty() ? nlohmann::json(nullptr) : nlohmann::json(caption_);
    return j;
}

}  // namespace esc
