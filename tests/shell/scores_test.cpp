// Scores on the result screens and the save behind them, through a whole run.
#include "shell/shell_game.h"

namespace esc::test {
namespace {

TEST(Scores, LevelCompleteShowsTheTruncatedScore) {
    struct Case { int seconds; const char* shown; };
    for (Case c : {Case{100, "50000"}, Case{3, "1666666"}, Case{7, "714285"}}) {
        SCOPED_TRACE(c.seconds);
        ShellGame g;
        g.boot();
        g.toLevelSelect();
        g.playLevel(2, c.seconds);
        EXPECT_EQ(g.at("levelscore_txt").text, c.shown);
        EXPECT_FALSE(g.main().tId[2]);
        EXPECT_EQ(g.store()["gameScore2"].dump(), c.shown);
        EXPECT_EQ(g.store()["timeCount2"], c.seconds);
    }
}

// Beside the score: which room was escaped, and in what time.
TEST(Scores, LevelCompleteNamesTheRoomAndItsTime) {
    struct Case { int level, seconds; const char* name; const char* time; };
    for (Case c : {Case{2, 23, "Room 2", "00:23"}, Case{5, 754, "Room 5", "12:34"}, Case{6, 61, "Bonus room 6", "01:01"}}) {
        SCOPED_TRACE(c.level);
        ShellGame g;
        g.boot();
        g.toLevelSelect();
        if (c.level <= 5) {
            g.playLevel(c.level, c.seconds);
        } else {
            // A level module's exit, as the module room makes it.
            g.startLevel(c.level);
            g.main().startClock(c.level);
            g.advance(c.seconds * 1000.0);
            g.main().scoreFunc(c.level);
            g.main().incFunc();
            g.main().showLevelComplete();
        }
        EXPECT_EQ(g.at("levelname_txt").text, c.name);
        EXPECT_EQ(g.at("leveltime_txt").text, c.time);
        EXPECT_EQ(g.at("levelscore_txt").text, std::to_string(5000000 / c.seconds));
    }
}

TEST(Scores, SecondFinishShowsAndKeepsTheFirstScore) {
    ShellGame g;
    g.boot();
    g.toLevelSelect();
    g.playLevel(4, 100);
    g.tap("nextbtnn");
    g.playLevel(4, 5);  // the clock went on from 100: 105 s, then reset to the stored 100
    EXPECT_EQ(g.at("levelscore_txt").text, "50000");
    EXPECT_EQ(g.main().timeCount[4], 100);
    EXPECT_EQ(g.store()["gameScore4"], 50000);
    EXPECT_EQ(g.store()["timeCount4"], 100);
}

TEST(Scores, StoredProgressIsReadAtStartUp) {
    ShellGame g;
    g.fakes.storage.docs["Zedaz"] = {{"selectCnt", 9}, {"gameScore1", 1234}, {"timeCount1", 77}, {"timeCount2", 5}};
    g.boot();
    EXPECT_EQ(g.main().selectCnt, 9);
    EXPECT_EQ(g.main().gameScore[1], 1234);
    EXPECT_EQ(g.main().timeCount[1], 77);
    EXPECT_EQ(g.main().min(1), "01");
    EXPECT_EQ(g.main().sec(1), "17");
    // A level started again goes on from its stored time.
    g.toLevelSelect();
    g.startLevel(2);
    g.advance(2000);
    EXPECT_EQ(g.main().timeCount[2], 7);
}

// A stored time at the top of its range: the clock stops there instead of
// wrapping to a negative time, and the score follows the formula.
TEST(Scores, ClockAtTheLargestTimeStopsThereAndScores) {
    ShellGame g;
    g.fakes.storage.docs["Zedaz"] = {{"timeCount2", kMaxTime - 1}};
    g.boot();
    g.toLevelSelect();
    g.playLevel(3, 1);  // a save that stores nothing new for level 2
    g.tap("nextbtnn");
    g.playLevel(2, 5);
    EXPECT_EQ(g.main().timeCount[2], kMaxTime - 1);  // reset to the stored time by the save
    EXPECT_EQ(g.main().gameScore[2], scoreFor(kMaxTime - 1));
    g.tap("nextbtnn");
    g.main().timeCount[7] = kMaxTime - 1;
    for (int i = 0; i < 3; ++i) g.main().timerFunc(7);
    EXPECT_EQ(g.main().timeCount[7], kMaxTime);
    EXPECT_EQ(g.main().min(7), std::to_string(kMaxTime / 60));
}

// A save the device refuses: the level-complete screen says so in one line,
// and the next save that goes through clears it.
TEST(Scores, RefusedSaveIsToldOnTheLevelCompleteScreen) {
    ShellGame g;
    g.boot();
    g.toLevelSelect();
    g.fakes.storage.failWrites = true;
    g.playLevel(2, 100);
    EXPECT_EQ(g.at("levelscore_txt").text, "50000");
    EXPECT_EQ(g.at("savefail_txt").text, Mainclass::kSaveFailedText);
    EXPECT_TRUE(g.main().lastSaveFailed());
    g.tap("nextbtnn");
    g.fakes.storage.failWrites = false;
    g.playLevel(3, 100);
    EXPECT_EQ(g.at("savefail_txt").text, "");
    EXPECT_EQ(g.store()["gameScore2"], 50000);  // the refused save's score went with the next one
}

TEST(FinalScreen, TotalsOfLevelsOneToTenAndAgainRereadsTheStore) {
    ShellGame g;
    g.fakes.storage.docs["Zedaz"] = {{"selectCnt", 9}, {"gameScore3", 7}, {"timeCount3", 8}};
    g.boot();
    Mainclass& m = g.main();
    for (int n = 1; n <= kLevels; ++n) {
        m.timeCount[n] = n <= 10 ? 60 : 1000;
        m.gameScore[n] = n <= 10 ? 100 * n : 99999;
    }
    m.timeCount[10] = 65;  // 605 s over levels 1 to 10
    m.selectCnt = 12;
    g.root().gotoAndStop(7);
    EXPECT_EQ(g.at("totaltime_mc").text, "10:05");
    EXPECT_EQ(g.at("totalscore_mc").text, "5500");
    EXPECT_EQ(g.fakes.rating.shows, 1);  // the rating prompt on entry (not yet rated)
    EXPECT_EQ(g.fakes.rating.shownTitle, "Rate This App");
    EXPECT_EQ(g.fakes.rating.shownMessage, "Please rate my app!");

    g.tap("Again_btn");
    EXPECT_EQ(g.label(), "playPage");
    // Levels with stored keys take the stored values; the others keep theirs.
    EXPECT_EQ(std::make_pair(m.gameScore[3], m.timeCount[3]), std::make_pair(7, 8));
    EXPECT_EQ(std::make_pair(m.gameScore[4], m.timeCount[4]), std::make_pair(400, 60));
    EXPECT_EQ(m.selectCnt, 12);  // not reloaded
}

TEST(Rating, RateButtonsAskOnlyWhenNotRated) {
    for (bool rated : {false, true}) {
        SCOPED_TRACE(rated);
        ShellGame g;
        g.fakes.rating.rated = rated;
        g.boot();
        g.tap("Rate_mc");
        g.toLevelSelect();
        g.playLevel(1, 4);
        g.tap("Rate_mc");
        g.root().gotoAndStop(7);
        g.tap("Rate_mc");
        EXPECT_EQ(g.fakes.rating.shows, rated ? 0 : 4);  // three buttons and the final screen's entry
        // Once answered, the button thanks instead of staying silent; entering a screen says nothing.
        EXPECT_EQ(g.main().notice(), rated ? Mainclass::kThanksText : "");
        g.root().gotoAndStop(7);
        EXPECT_EQ(g.main().notice(), "");
    }
}

}  // namespace
}  // namespace esc::test
