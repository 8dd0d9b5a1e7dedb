// puzzenter, the ball maze, steered through taps on its real art, frame by frame.
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "puzzle_host.h"
#include "puzzles/ball_maze.h"

namespace esc::test {
namespace {

// The way through the maze: the button to press and where the ball's centre
// (in the maze's coordinates) must have got to before the next turn. Cell
// centres are 80 apart, the first at (45, 155.85).
struct Leg {
    const char* button;  // s1 up, s2 right, s3 down, s4 left
    char axis;           // 'x' or 'y'
    double until;        // reached when the centre passes this, going that way
};
const Leg kWay[] = {
    {"s2", 'x', 205}, {"s3", 'y', 315.85}, {"s2", 'x', 365}, {"s1", 'y', 155.85}, {"s2", 'x', 525},
    {"s3", 'y', 395.85}, {"s4", 'x', 45}, {"s1", 'y', 315.85},
};

class BallMaze : public ::testing::Test, public PuzzleHost {
protected:
    void SetUp() override {
        host("puzzenter");
        advance(300);
        maze = dynamic_cast<puzzenter*>(puzzle());
        ASSERT_NE(maze, nullptr);
    }
    Clip& ball() { return piece("ball"); }
    double cx() { return ball().x + 10; }
    double cy() { return ball().y + 10; }
    // Runs up to and including the next frame tick.
    void frame() {
        auto at = [](int64_t k) { return k * 1000000 / kFrameRate; };
        int64_t now = ctx.loop.nowUs();
        int64_t k = now * kFrameRate / 1000000;
        while (at(k) <= now) ++k;
        ctx.loop.runUntilUs(at(k));
    }
    // Steers along the way; false when the ball stopped on the way (a wall, or solved).
    bool drive(const Leg* legs, size_t n) {
        for (size_t i = 0; i < n; ++i) {
            const Leg& leg = legs[i];
            tap(piece(leg.button));
            double start = leg.axis == 'x' ? cx() : cy();
            double sign = leg.until > start ? 1 : -1;
            for (int guard = 0; guard < 400; ++guard) {
                double at = leg.axis == 'x' ? cx() : cy();
                if ((at - leg.until) * sign >= 0) break;
                if (!maze->running()) return false;
                frame();
            }
        }
        return true;
    }
    bool atStart() { return ball().x == puzzenter::kStartX && ball().y == puzzenter::kStartY; }
    puzzenter* maze = nullptr;
};

TEST_F(BallMaze, TheWayPastAllTenMarksSolvesItOnceUse3IsSet) {
    room->setFlag("use3");
    EXPECT_TRUE(atStart());
    drive(kWay, std::size(kWay));  // ends on the tenth mark
    EXPECT_EQ(maze->passed(), 10);
    EXPECT_FALSE(maze->running());
    EXPECT_EQ(adverts(), 1);
    advance(799);
    EXPECT_FALSE(room->flag("openenter"));
    advance(1);
    EXPECT_TRUE(room->flag("openenter"));
    EXPECT_EQ(room->freefuns, std::vector<int>{2});
    EXPECT_EQ(room->at("gearfix")->currentFrame(), 3);
    double x = ball().x, y = ball().y;
    tap(piece("s2"));
    advance(1000);
    EXPECT_EQ(ball().x, x) << "solved: the buttons are still";
    EXPECT_EQ(ball().y, y);
    EXPECT_EQ(adverts(), 1);
    EXPECT_EQ(room->freefuns.size(), 1u);
}

// Without use3 the tenth mark does not count and the ball runs into the wall
// behind it: back to the start with nothing passed, after all nine.
TEST_F(BallMaze, WithoutUse3TheLastMarkDoesNotCountAndTheWallResetsEverything) {
    ASSERT_TRUE(drive(kWay, std::size(kWay) - 1));
    EXPECT_EQ(maze->passed(), 9);
    tap(piece("s1"));
    for (int i = 0; i < 200 && maze->running(); ++i) frame();
    EXPECT_FALSE(maze->running());
    EXPECT_EQ(maze->passed(), 0);
    EXPECT_TRUE(atStart());
    for (const char* b : {"s1", "s2", "s3", "s4", "g"}) EXPECT_EQ(frameOf(b), 1) << b;
    EXPECT_FALSE(room->flag("openenter"));
    EXPECT_EQ(adverts(), 0);
    double y = ball().y;
    frame();
    EXPECT_EQ(ball().y, y) << "the ball stands until the next press";
}

TEST_F(BallMaze, APressShowsTheDirectionAndJumpsTheBall) {
    tap(piece("s2"));
    EXPECT_EQ(ball().x, puzzenter::kStartX + 5);
    EXPECT_EQ(frameOf("g"), 2);
    EXPECT_EQ(frameOf("s2"), 2);
    EXPECT_EQ(frameOf("s1"), 1);
    frame();
    EXPECT_DOUBLE_EQ(ball().x, puzzenter::kStartX + 7);
    // The same button again: another jump, still one step a frame.
    tap(piece("s2"));
    EXPECT_DOUBLE_EQ(ball().x, puzzenter::kStartX + 12);
    frame();
    EXPECT_DOUBLE_EQ(ball().x, puzzenter::kStartX + 14);
    EXPECT_EQ(ball().y, puzzenter::kStartY);
}

// Mark 2 moved into the top row, before mark 1: met first it does not count,
// met again on the way back, after mark 1, it does.
TEST_F(BallMaze, AMarkPassedOutOfOrderDoesNotCountButCountsLaterInOrder) {
    Clip& k1 = piece("k1");
    Clip& k2 = piece("k2");
    k2.x = k1.x - 80;
    k2.y = k1.y;
    tap(piece("s2"));
    for (int i = 0; i < 200 && cx() < 205; ++i) frame();
    EXPECT_EQ(maze->passed(), 1);
    tap(piece("s4"));
    for (int i = 0; i < 200 && cx() > 125; ++i) frame();
    EXPECT_EQ(maze->passed(), 2);
}

TEST_F(BallMaze, MarksOverlappingInOneStepArePassedTogether) {
    piece("k2").x = piece("k1").x;
    piece("k2").y = piece("k1").y;
    tap(piece("s2"));
    for (int i = 0; i < 200 && cx() < 205; ++i) frame();
    EXPECT_EQ(maze->passed(), 2);
}

// The tenth mark moved so that the ball meets it in the very step it touches
// the wall behind it: the wall wins, even with use3.
TEST_F(BallMaze, TheWallIsTestedBeforeTheSolution) {
    room->setFlag("use3");
    piece("k10").y = 240.85;  // its bottom edge on the wall's
    drive(kWay, std::size(kWay));
    for (int i = 0; i < 100 && maze->running(); ++i) frame();
    EXPECT_EQ(maze->passed(), 0);
    EXPECT_TRUE(atStart());
    advance(1000);
    EXPECT_FALSE(room->flag("openenter"));
    EXPECT_EQ(adverts(), 0);
}

TEST_F(BallMaze, ABallOutsideTheWallsRunsOn) {
    tap(piece("s4"));
    for (int i = 0; i < 90; ++i) frame();
    EXPECT_TRUE(maze->running());
    EXPECT_LT(ball().x, -150);
    EXPECT_EQ(ball().y, puzzenter::kStartY);
}

TEST_F(BallMaze, PressesBeforeTheArmingDoNothingAndLeavingStopsTheBall) {
    host("puzzenter");
    maze = dynamic_cast<puzzenter*>(puzzle());
    advance(299);
    tap(piece("s2"));
    EXPECT_FALSE(maze->running());
    EXPECT_TRUE(atStart());
    advance(1);
    tap(piece("s2"));
    EXPECT_TRUE(maze->running());
    leave();
    EXPECT_FALSE(ctx.loop.animating()) << "the per-frame step ends with the maze";
    advance(1000);
}

}  // namespace
}  // namespace esc::test
