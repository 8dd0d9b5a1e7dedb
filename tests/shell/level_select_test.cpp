// The level select: pages, guards, unlocking and the start of a level.
#include "shell/shell_game.h"

namespace esc::test {
namespace {

// The strip rests at -50 - 1000 * page, so page 2 lies at -2050.
double stripX(ShellGame& g) { return g.root().child("coml")->child("comlevel")->x; }
// The two outer clips are followed without a check, so call this only while the level select is
// shown.
Clip* button(ShellGame& g, int n) { return g.root().child("coml")->child("comlevel")->child("levl" + std::to_string(n)); }

TEST(LevelSelect, FreshInstallOpensPageTwoWithLevelsOneToSixLive) {
    ShellGame g;
    g.boot();
    g.toLevelSelect();
    EXPECT_EQ(g.main().cc, 2);
    EXPECT_EQ(stripX(g), -2050);
    EXPECT_TRUE(g.shown("nextlevel"));
    EXPECT_TRUE(g.shown("prevlevel"));
    EXPECT_FALSE(g.shown("stopPanel"));
    for (int n = 1; n <= 11; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(button(g, n));
        // Frame 2 is a live button and frame 1 a locked one.
        EXPECT_EQ(button(g, n)->currentFrame(), n <= 6 ? 2 : 1);
    }
    // A locked button does nothing.
    g.tap("prevlevel");
    g.advance(1000);
    g.tap("coml.comlevel.levl7");
    EXPECT_EQ(g.label(), "levelpage");
    // Starting level 7 would have set this to 7.
    EXPECT_EQ(g.main().lev, 6);
}

// Each press slides the strip one page over 1 s behind the blocker; the end
// pages hide the arrow that would leave them.
TEST(LevelSelect, PagesFromEndToEnd) {
    ShellGame g;
    g.boot();
    g.toLevelSelect();
    struct Step { const char* arrow; int page; bool nextShown, prevShown; };
    // The names run against the page numbers: nextlevel lowers the page and prevlevel raises it.
    // The route goes from page 2 down to 0, up to 6 and one step back, so both ends are reached
    // and left again.
    const Step steps[] = {
        {"nextlevel", 1, true, true},  {"nextlevel", 0, false, true}, {"prevlevel", 1, true, true},
        {"prevlevel", 2, true, true},  {"prevlevel", 3, true, true},  {"prevlevel", 4, true, true},
        {"prevlevel", 5, true, true},  {"prevlevel", 6, true, false}, {"nextlevel", 5, true, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.arrow) + " to page " + std::to_string(s.page));
        double from = stripX(g);
        g.tap(s.arrow);
        EXPECT_TRUE(g.shown("stopPanel"));
        g.advance(500);
        EXPECT_NE(stripX(g), from);
        // Halfway through the second the strip must be between its two resting places, which a
        // jump at either end of the slide would fail.
        EXPECT_NE(stripX(g), -50 - 1000.0 * s.page);
        g.advance(500);
        EXPECT_EQ(g.main().cc, s.page);
        EXPECT_EQ(stripX(g), -50 - 1000.0 * s.page);
        EXPECT_FALSE(g.shown("stopPanel"));
        EXPECT_EQ(g.shown("nextlevel"), s.nextShown);
        EXPECT_EQ(g.shown("prevlevel"), s.prevShown);
        // There is a dot for each of the seven pages, and only that of the current page may be on
        // frame 2.
        for (int p = 0; p < 7; ++p) EXPECT_EQ(g.at("page_dot" + std::to_string(p)).currentFrame(), p == s.page ? 2 : 1) << p;
    }
}

TEST(LevelSelect, TwoQuickPressesMoveOnePage) {
    ShellGame g;
    g.boot();
    g.toLevelSelect();
    Clip& arrow = g.at("prevlevel");
    Point centre = arrow.screenBounds().centre();
    g.tap(arrow);
    g.advance(100);
    // Pressed by position, so that it goes to whatever lies on top there and not to a named clip.
    g.tapXY(centre.x, centre.y);  // the blocker takes it
    g.advance(100);
    // Firing the event directly goes round the hit testing, so the blocker cannot be what stops
    // this press.
    arrow.fire(PointerEvent::Press);  // and the arrow itself is unwired meanwhile
    // Long enough for a second slide to finish as well, had one of the extra presses been taken.
    g.advance(1500);
    EXPECT_EQ(g.main().cc, 3);
    EXPECT_EQ(stripX(g), -3050);
    g.tap("prevlevel");  // live again after the slide
    g.advance(1000);
    EXPECT_EQ(g.main().cc, 4);
}

// A page press whose guard lets nothing move must not leave the arrows dead.
TEST(LevelSelect, RefusedPageMoveKeepsTheArrowsLive) {
    ShellGame g;
    g.boot();
    g.toLevelSelect();
    g.tap("nextlevel");
    g.advance(1000);
    g.tap("nextlevel");
    g.advance(1000);
    ASSERT_EQ(g.main().cc, 0);
    // Called directly because the arrow is hidden on page 0 and cannot be tapped.
    g.main().nextfunction();  // no page before 0
    EXPECT_EQ(g.main().cc, 0);
    EXPECT_FALSE(g.shown("stopPanel"));
    g.tap("prevlevel");
    g.advance(1000);
    EXPECT_EQ(g.main().cc, 1);
}

TEST(LevelSelect, PageIsKeptUnlessTheLevelIsSix) {
    ShellGame g;
    g.boot();
    // Set before the level select opens, so that level 9 can be started from it.
    g.main().selectCnt = 11;
    g.toLevelSelect();
    g.tap("prevlevel");
    g.advance(1000);
    g.startLevel(9);  // a module level, page 3
    EXPECT_TRUE(g.shown("loader_mc"));
    g.openOptions();
    g.tap("optionsPanel.levelSelectBtn");
    ASSERT_EQ(g.label(), "levelpage");
    EXPECT_EQ(g.main().cc, 3);
    EXPECT_EQ(stripX(g), -3050);

    // Level 3 from page 2: finished, Next comes back to page 2.
    g.tap("nextlevel");
    g.advance(1000);
    // Level 3 is left by finishing it, where level 9 was left through the options: the page has to
    // survive both ways out.
    g.playLevel(3, 20);
    g.tap("nextbtnn");
    EXPECT_EQ(g.label(), "levelpage");
    EXPECT_EQ(g.main().cc, 2);
}

TEST(LevelSelect, AnEscapedRoomShowsItsFirstScoreAndALockedOneStaysLocked) {
    ShellGame g;
    g.boot();
    g.toLevelSelect();
    EXPECT_EQ(button(g, 2)->child("score_txt")->text, "");
    g.playLevel(2, 40);
    g.tap("nextbtnn");
    // Played in 40 seconds, the score is 5000000 / 40 = 125000.
    EXPECT_EQ(button(g, 2)->child("score_txt")->text, "Score " + std::to_string(50000 * 100 / 40));
    EXPECT_EQ(button(g, 3)->child("score_txt")->text, "");
    EXPECT_EQ(button(g, 8)->currentFrame(), 1) << "locked: the padlock frame";
}

TEST(LevelSelect, FinishingLevelSixUnlocksLevelSeven) {
    ShellGame g;
    g.boot();
    g.toLevelSelect();
    // No module is played here, so the test itself makes the calls that end the level.
    g.startLevel(6);
    // A level module's exit: score, save, level complete.
    g.main().startClock(6);
    // The clock has to be running before these 30 seconds pass, because the score is worked out
    // from them.
    g.advance(30000);
    g.main().scoreFunc(6);
    g.main().incFunc();
    g.root().gotoAndStop("escapepage");
    EXPECT_EQ(g.main().selectCnt, 7);
    // The unlocked count must reach the saved store as well as memory.
    EXPECT_EQ(g.store()["selectCnt"], 7);
    // Integer division drops the remainder: 5000000 / 30 gives 166666.
    EXPECT_EQ(g.at("levelscore_txt").text, std::to_string(50000 * 100 / 30));
    g.tap("nextbtnn");
    ASSERT_EQ(g.main().cc, 2);
    g.tap("prevlevel");
    g.advance(1000);
    EXPECT_EQ(button(g, 7)->currentFrame(), 2);
    // Finishing one level unlocks one more, not the whole page.
    EXPECT_EQ(button(g, 8)->currentFrame(), 1);
    g.startLevel(7);
    EXPECT_EQ(g.main().lev, 7);
}

TEST(LevelStart, BuiltInLevelReplacesTheLoaderWithAFreshRoom) {
    ShellGame g;
    g.boot();
    g.toLevelSelect();
    g.tap("coml.comlevel.levl4");
    EXPECT_TRUE(g.shown("loader_mc"));
    EXPECT_TRUE(g.at("loader_mc").isPlaying());
    // The room is not made during the tap itself. The loader is shown alone first, and the room
    // takes its place once time moves on.
    EXPECT_EQ(g.main().bgClip(), nullptr);
    g.advance(10);
    ASSERT_TRUE(g.room());
    EXPECT_EQ(g.room()->level, 4);
    EXPECT_EQ(g.room()->parent(), g.root().child("cont_mc"));
    EXPECT_FALSE(g.shown("loader_mc"));
    EXPECT_TRUE(g.shown("options"));
    EXPECT_FALSE(g.shown("ophide"));

    // Choosing the same level again gives a new room.
    Clip* first = g.room();
    g.openOptions();
    g.tap("optionsPanel.levelSelectBtn");
    g.startLevel(4);
    EXPECT_NE(g.room(), first);
    EXPECT_EQ(g.room()->starts, 1);
}

TEST(LevelStart, WithoutARoomOrForAModuleLevelTheLoaderStays) {
    // Level 1 is built in but has no room class in this setup, and level 6 comes from a module.
    // Both must end in the same waiting state.
    for (int level : {1, 6}) {
        SCOPED_TRACE(level);
        ShellGame g(/*standinRooms=*/false);
        g.boot();
        g.toLevelSelect();
        g.startLevel(level);
        // A hundred times the wait after which a built-in room appears in the test above.
        g.advance(1000);
        EXPECT_TRUE(g.shown("loader_mc"));
        EXPECT_EQ(g.main().bgClip(), nullptr);
        g.openOptions();  // the player can still leave
        g.tap("optionsPanel.menuBtn");
        EXPECT_EQ(g.label(), "playPage");
    }
}

}  // namespace
}  // namespace esc::test
