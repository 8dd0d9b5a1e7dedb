// What the ball maze shows the player on top of its rules: marks that light up
// as they are passed, a flash when a wall sends the ball back, a notice when
// the ball gets to the last mark while it cannot count. A small maze of its
// own: the start, the ten marks in a row to the right, a wall behind them and
// one to the left of the start.
#include <gtest/gtest.h>

#include "puzzle_host.h"
#include "puzzles/ball_maze.h"

namespace esc::test {
namespace {

std::string box(const char* name, double x, double y, double w, double h) {
    return std::string("{\"name\": \"") + name + "\", \"x\": " + std::to_string(x) + ", \"y\": " + std::to_string(y) +
           ", \"shape\": {\"type\": \"rect\", \"x\": 0, \"y\": 0, \"w\": " + std::to_string(w) +
           ", \"h\": " + std::to_string(h) + ", \"fill\": \"#888888\"}}";
}

std::string rowMaze() {
    std::string kids = box("ball", puzzenter::kStartX, puzzenter::kStartY, 20, 20) + "," +
                       box("r1", 300, 100, 10, 100) + "," + box("r2", -40, 100, 10, 100) + "," +
                       box("bump", 400, 0, 50, 50) + "," + box("unpowered", 460, 0, 50, 50);
    for (int d = 1; d <= 4; ++d) kids += "," + box(("s" + std::to_string(d)).c_str(), 500 + 90 * d, 300, 80, 80);
    kids += ",{\"name\": \"g\", \"symbol\": \"fb_two\", \"x\": 500, \"y\": 400}";
    for (int n = 1; n <= 10; ++n)
        kids += ",{\"name\": \"k" + std::to_string(n) + "\", \"symbol\": \"fb_two\", \"x\": " +
                std::to_string(40 + 20 * (n - 1)) + ", \"y\": 135}";
    const std::string two = "\"fb_two\": {\"frames\": 2, \"art\": [{\"type\": \"rect\", \"x\": 0, \"y\": 0, \"w\": 10, "
                            "\"h\": 40, \"fill\": \"#444444\"}]}";
    return "{\"symbols\": {" + two + ", \"fb_maze\": {\"class\": \"puzzenter\", \"children\": [" + kids +
           "]}, \"puzzles_hold_fbmaze\": {\"frames\": 3, \"children\": [{\"name\": \"fbmaze\", \"symbol\": "
           "\"fb_maze\", \"frames\": 1}]}}}";
}

class BallMazeFeedback : public ::testing::Test, public PuzzleHost {
protected:
    void SetUp() override {
        loadAssetText(rowMaze(), "ball_maze_feedback.json");
        host("fbmaze");
        advance(300);
        maze = dynamic_cast<puzzenter*>(puzzle());
        ASSERT_NE(maze, nullptr);
    }
    void frame() {
        auto at = [](int64_t k) { return k * 1000000 / kFrameRate; };
        int64_t now = ctx.loop.nowUs();
        int64_t k = now * kFrameRate / 1000000;
        while (at(k) <= now) ++k;
        ctx.loop.runUntilUs(at(k));
    }
    void runUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 400 && maze->running() && !done(); ++i) frame();
    }
    std::vector<int> markFrames() {
        std::vector<int> f;
        for (int n = 1; n <= 10; ++n) f.push_back(frameOf("k" + std::to_string(n)));
        return f;
    }
    bool visible(const char* name) { return piece(name).visible; }
    puzzenter* maze = nullptr;
};

TEST_F(BallMazeFeedback, MarksLightAsPassedAndAWallDarkensThemAndFlashes) {
    EXPECT_FALSE(visible("bump"));
    EXPECT_FALSE(visible("unpowered"));
    tap(piece("s2"));
    runUntil([&] { return maze->passed() >= 3; });
    ASSERT_EQ(maze->passed(), 3);
    EXPECT_EQ(markFrames(), (std::vector<int>{2, 2, 2, 1, 1, 1, 1, 1, 1, 1}));
    runUntil([] { return false; });  // on into the wall behind the marks
    EXPECT_EQ(maze->passed(), 0);
    EXPECT_EQ(markFrames(), std::vector<int>(10, 1));
    EXPECT_TRUE(visible("bump"));
    advance(puzzenter::kBumpShown - 1);
    EXPECT_TRUE(visible("bump"));
    advance(1);
    EXPECT_FALSE(visible("bump"));
}

// Without use3 the tenth mark stays dark and says why, until the next press;
// with it, the tenth lights with the rest.
TEST_F(BallMazeFeedback, TheLastMarkWithoutPowerShowsTheNoticeUntilTheNextPress) {
    tap(piece("s2"));
    runUntil([&] { return visible("unpowered"); });
    EXPECT_EQ(maze->passed(), 9);
    EXPECT_EQ(frameOf("k10"), 1);
    runUntil([] { return false; });
    EXPECT_TRUE(visible("unpowered")) << "still there when the wall sends the ball back";
    advance(2000);
    EXPECT_TRUE(visible("unpowered"));
    tap(piece("s2"));
    EXPECT_FALSE(visible("unpowered"));
}

TEST_F(BallMazeFeedback, WithPowerTheTenthLightsAndNoNoticeShows) {
    room->setFlag("use3");
    tap(piece("s2"));
    runUntil([] { return false; });
    EXPECT_EQ(maze->passed(), 10);
    EXPECT_EQ(markFrames(), std::vector<int>(10, 2));
    EXPECT_FALSE(visible("unpowered"));
    EXPECT_FALSE(visible("bump"));
}

// A second wall soon after the first keeps the flash for its own full time.
TEST_F(BallMazeFeedback, ASecondWallKeepsTheFlashItsFullTime) {
    tap(piece("s2"));
    runUntil([] { return false; });
    ASSERT_TRUE(visible("bump"));
    advance(puzzenter::kBumpShown - 200);
    tap(piece("s4"));  // into the wall left of the start
    runUntil([] { return false; });
    ASSERT_FALSE(maze->running());
    advance(300);  // past the first flash's end
    EXPECT_TRUE(visible("bump"));
    advance(puzzenter::kBumpShown);
    EXPECT_FALSE(visible("bump"));
}

}  // namespace
}  // namespace esc::test
