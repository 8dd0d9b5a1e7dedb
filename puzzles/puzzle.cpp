#include "puzzles/puzzle.h"

#include <memory>

#include "platform/context.h"
#include "room/room_base.h"
#include "shell/level_host.h"

namespace esc {

namespace {
constexpr const char* kPressKey = "puzzle";
}

RoomBase* Puzzle::room() const { return RoomBase::current(*this); }

// An empty list holds as soon as there is a room, yet is still false without one.
bool Puzzle::roomHas(const std::vector<std::string>& flags) const {
    RoomBase* r = room();
    if (!r) return false;
    for (const std::string& f : flags)
        if (!r->flag(f)) return false;
    return true;
}

bool Puzzle::roomFlag(std::string_view name) const {
    RoomBase* r = room();
    return r && r->flag(name);
}

void Puzzle::arm(Clip& piece, std::function<void(Clip&)> onPress) {
    piece.buttonMode = true;
    piece.on(PointerEvent::Press, kPressKey, std::move(onPress));
}

void Puzzle::disarm(Clip& piece) {
    piece.off(PointerEvent::Press, kPressKey);
    piece.buttonMode = false;
}

Clip* Puzzle::familyPiece(std::string_view prefix, int n, const Clip* holder) const {
    return (holder ? holder : this)->child(std::string(prefix) + std::to_string(n));
}

// The target is zero-based while pieces count from 1: {2, 1, 4, 3} asks for piece 1 on frame 2 and
// piece 2 on frame 1.
bool Puzzle::familyShows(std::string_view prefix, std::span<const int> target) const {
    for (size_t i = 0; i < target.size(); ++i) {
        Clip* p = familyPiece(prefix, (int)i + 1);
        if (!p || p->currentFrame() != target[i]) return false;
    }
    return true;
}

void Puzzle::disarmFamily(std::string_view prefix, int count, const Clip* holder) const {
    for (int n = 1; n <= count; ++n)
        if (Clip* p = familyPiece(prefix, n, holder)) disarm(*p);
}

void Puzzle::drawWaiting(std::function<bool()> ready, std::string prefix, int count) {
    const bool waiting = !ready();
    for (int n = 1; n <= count; ++n)
        if (Clip* p = familyPiece(prefix, n)) p->alpha = waiting ? kWaitingAlpha : 1;
    if (Clip* holder = parent())
        if (Clip* note = holder->child(name + std::string(kWaitingNote))) note->visible = waiting;
    if (!waiting) return;
    // ready is moved on from round to round, which needs the mutable lambda. Once it has held, no
    // further round is queued, so a flag cleared later does not dim the pieces again.
    after(250, [this, ready = std::move(ready), prefix = std::move(prefix), count]() mutable {
        drawWaiting(std::move(ready), std::move(prefix), count);
    });
}

void Puzzle::advert() const {
    if (LevelHost* h = LevelHost::of(*this)) h->interAdFun();
}

void Puzzle::notYet() {
    if (RoomBase* r = room()) r->sfx("locked");
    glow = kWaitingGlow;
    const int mark = ++waitingMarks_;
    // With calls at 0 and 500 ms, the first timer finds mark 1 against 2 and leaves the glow; the
    // second clears it at 1300 ms. The colour test spares a solved glow set meanwhile.
    after(kWaitingShown, [this, mark] {
        if (mark == waitingMarks_ && glow == kWaitingGlow) glow.reset();
    });
}

namespace {

// The dotted path of the clip below the room ("bookcase"), or "" when it is
// not the room's or a clip on the way has no name.
std::string pathInRoom(const Clip* c, const RoomBase& room) {
    std::string path;
    for (; c && c != &room; c = c->parent()) {
        if (c->name.empty()) return {};
        path = path.empty() ? c->name : c->name + "." + path;
    }
    return c == &room ? path : std::string();
}

}  // namespace

void applyOutcome(RoomBase& room, const Outcome& outcome, Clip* holderClip) {
    // The flag goes first, so the room function and the view change run with it already set.
    room.setFlag(outcome.solvedFlag);
    if (outcome.roomFunction > 0) room.freefun(outcome.roomFunction);
    const NextView& next = outcome.next;
    switch (next.kind) {
    case NextView::None: break;
    case NextView::Scene: room.showScene(next.target); break;
    case NextView::RoomClip: room.toFrame(next.target, next.frame); break;
    case NextView::Holder:
        if (holderClip && holderClip->alive()) holderClip->gotoAndStop(next.frame);
        break;
    }
}

void Puzzle::settle(const Outcome& outcome, double ms, bool advertToo) {
    RoomBase* r = room();
    if (!r) return;
    // The solved picture is shown, marked, until the room moves on.
    r->sfx("solve");
    if (ms > 0) glow = kSolvedGlow;
    if (ms <= 0) {
        applyOutcome(*r, outcome, parent());
        if (advertToo) r->interAdFun();
        return;
    }
    // Held weakly: the puzzle and its holder may be gone by then, the room too.
    std::weak_ptr<Clip> roomRef = r->shared_from_this();
    std::weak_ptr<Clip> holderRef = parent() ? parent()->weak_from_this() : std::weak_ptr<Clip>{};
    std::weak_ptr<Clip> selfRef = weak_from_this();
    // The outcome is the room's: if the holder was thrown away meanwhile (the
    // player left and came back within the delay), the one now standing in
    // its place opens, so the flags and what is shown agree.
    std::string holderPath = pathInRoom(parent(), *r);
    ctx().loop.delay(ms, [roomRef, holderRef, selfRef, outcome, advertToo, holderPath] {
        if (auto self = selfRef.lock()) self->glow.reset();
        auto rc = roomRef.lock();
        if (!rc || !rc->alive()) return;
        auto h = holderRef.lock();
        RoomBase& room = static_cast<RoomBase&>(*rc);
        Clip* holder = h && h->alive() ? h.get() : nullptr;
        if (!holder && !holderPath.empty()) holder = room.at(holderPath);
        applyOutcome(room, outcome, holder);
        if (advertToo) room.interAdFun();
    });
}

}  // namespace esc
