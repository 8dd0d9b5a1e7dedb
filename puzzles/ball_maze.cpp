/*
 * Runs the ball maze as a small state machine driven by button presses and a frame listener. A
 * press sets the direction, moves the ball at once and starts the listener if none is running;
 * from then on step() moves the ball, counts checkpoints and looks for walls on every frame. A
 * wall or the solution stops the listener through halt(), as does discarding the puzzle. After a
 * wall the next press starts it again, while a solved maze takes no more presses.
 */
#include "puzzles/ball_maze.h"

#include "platform/context.h"
#include "room/room_base.h"

namespace esc {

namespace {
constexpr const char* kTick = "puzzenter.step";
}

const BallMazeRules& ballMaze() {
    // The row leaves lastNeeds at its default, so this maze's last checkpoint waits for use3. It
    // is static because a puzzenter keeps a reference to its rules, not a copy.
    static const BallMazeRules room{.checkpoints = puzzenter::kCheckpoints,
                                    .sideWalls = puzzenter::kSideWalls,
                                    .innerWalls = puzzenter::kInnerWalls,
                                    .startX = puzzenter::kStartX,
                                    .startY = puzzenter::kStartY,
                                    .outcome = puzzenter::kOutcome,
                                    .armDelay = puzzenter::kArmDelay,
                                    .successDelay = puzzenter::kSuccessDelay};
    return room;
}

void puzzenter::onCreated() {
    after(rules_.armDelay, [this] {
        show("bump", false);
        show("unpowered", false);
        for (int d = Up; d <= Left; ++d)
            if (Clip* b = child("s" + std::to_string(d))) arm(*b, [this](Clip& self) { press(self); });
    });
}

void puzzenter::onDiscarded() { halt(); }

void puzzenter::press(Clip& button) {
    int d = numberAfter(button.name, "s");
    if (d < Up || d > Left || solved_) return;
    dir_ = Direction(d);
    show("unpowered", false);
    if (Clip* g = child("g")) g->gotoAndStop(2);
    showButtons(d);
    // The jump comes with every press, even while the ball is running: two presses between frames
    // and the step after them move it 5 + 5 + 2 = 12. Contacts are tested only in step().
    move(kJump);
    if (running_) return;  // one step per frame, however often pressed
    running_ = true;
    ctx().loop.addFrameListener(weak_from_this(), kTick, [this] { step(); });
}

void puzzenter::move(double d) {
    Clip* b = ball();
    if (!b) return;
    switch (dir_) {
    case Up: b->y -= d; break;
    case Right: b->x += d; break;
    case Down: b->y += d; break;
    case Left: b->x -= d; break;
    case None: break;
    }
}

void puzzenter::step() {
    Clip* b = ball();
    if (!b || !running_) return;
    move(kStep);
    // In order within one step: a ball over several checkpoints in a row passes them all.
    const int last = rules_.checkpoints;
    const bool lastOpen = rules_.lastNeeds.empty() || roomFlag(rules_.lastNeeds);
    for (int n = 1; n <= last; ++n) {
        Clip* k = child("k" + std::to_string(n));
        // Only the checkpoint right after the last one passed counts. With count_ at 2, touching
        // k3 and k4 together takes it to 4, but touching k4 alone leaves it at 2.
        if (!k || count_ != n - 1 || !b->hitTestObject(*k)) continue;
        if (n == last && !lastOpen) {
            show("unpowered", true);  // there in order, but the last gate has no power
            continue;
        }
        count_ = n;
    }
    showMarks();
    // Walls are tested after the checkpoints and before the solution, so a ball that reaches the
    // last mark and a wall in the same step goes back to the start.
    if (touchesWall(*b)) {
        count_ = 0;
        b->x = rules_.startX;
        b->y = rules_.startY;
        showButtons(0);
        if (Clip* g = child("g")) g->gotoAndStop(1);
        halt();
        showMarks();
        show("bump", true);
        // Each timer remembers its own contact. With walls hit at 0 and 400 ms, the first timer
        // finds bumps_ at 2 at 700 ms and does nothing; the second hides the clip at 1100 ms.
        const int bump = ++bumps_;
        after(kBumpShown, [this, bump] {
            if (bump == bumps_) show("bump", false);
        });
        return;
    }
    if (count_ == last && lastOpen) {
        solved_ = true;
        halt();
        disarmFamily("s", Left);  // the four direction buttons, s1 (up) to s4 (left)
        advert();
        settle(rules_.outcome, rules_.successDelay);
    }
}

bool puzzenter::touchesWall(const Clip& b) const {
    for (int i = 1; i <= rules_.sideWalls; ++i)
        if (Clip* w = child("r" + std::to_string(i)); w && b.hitTestObject(*w)) return true;
    for (int i = 1; i <= rules_.innerWalls; ++i)
        if (Clip* w = child("l" + std::to_string(i)); w && b.hitTestObject(*w)) return true;
    return false;
}

void puzzenter::halt() {
    running_ = false;
    ctx().loop.removeFrameListener(static_cast<const Clip*>(this), kTick);
}

void puzzenter::showButtons(int active) {
    for (int d = Up; d <= Left; ++d)
        if (Clip* c = child("s" + std::to_string(d))) c->gotoAndStop(d == active ? 2 : 1);
}

// Marks that have a lit frame show which of them the ball has passed so far.
void puzzenter::showMarks() {
    for (int n = 1; n <= kCheckpoints; ++n)
        if (Clip* k = child("k" + std::to_string(n)); k && k->totalFrames() >= 2) k->gotoAndStop(n <= count_ ? 2 : 1);
}

void puzzenter::show(const char* name, bool on) {
    if (Clip* c = child(name)) c->visible = on;
}

}  // namespace esc
