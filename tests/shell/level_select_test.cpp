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
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(button(g, n));
        EXPECT_EQ(button(g, n)->currentFrame(), n <= 6 ? 2 : 1);
    }
    EXPECT_FALSE(button(g, 11)) << "there is no level 11";
}

// A locked room's button starts nothing and says what opens it.
TEST(LevelSelect, LockedRoomSaysWhichRoomOpensIt) {
    struct Case { int selectCnt, level; const char* line; };
    const Case cases[] = {{6, 7, "Finish room 6 to open it."}, {6, 10, "Finish room 9 to open it."},
                          {1, 2, "Finish room 1 to open it."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        ShellGame g;
        g.boot();
        g.main().selectCnt = c.selectCnt;
        g.toLevelSelect();
        if (c.level > 6) {
            g.tap("prevlevel");
            g.advance(1000);
        }
        g.tap("coml.comlevel.levl" + std::to_string(c.level));
        EXPECT_EQ(g.label(), "levelpage");
        EXPECT_EQ(g.main().lev, 6);
        EXPECT_EQ(g.main().notice(), c.line);
        EXPECT_EQ(g.at("notice_mc.notice_txt").text, c.line);
        EXPECT_EQ(g.main().debugState()["notice"], c.line);
        g.advance(2500);
        EXPECT_FALSE(g.shown("notice_mc")) << "the line goes after a moment";
        EXPECT_EQ(g.main().debugState()["notice"], "");
    }
}

// Every level open (level 10 finished: selectCnt 11): the strip holds levels 1
// to 10 and nothing past them, and the stored count stays as it was.
TEST(LevelSelect, PastTheLastLevelThereIsNoButton) {
    ShellGame g;
    g.fakes.storage.docs["Zedaz"] = {{"selectCnt", 11}};
    g.boot();
    ASSERT_EQ(g.main().selectCnt, 11);
    g.toLevelSelect();
    g.tap("prevlevel");
    g.advance(1000);
    for (int n = 7; n <= 10; ++n) EXPECT_EQ(button(g, n)->currentFrame(), 2) << n;
    EXPECT_FALSE(button(g, 11));
    auto fake = Clip::make(g.ctx, "levl11");
    g.main().levelSelected(*fake);  // as a press on a button that is not there
    EXPECT_EQ(g.label(), "levelpage");
    EXPECT_EQ(g.main().selectCnt, 11);
    EXPECT_EQ(g.store()["selectCnt"], 11);
}

// Each press slides the strip one page over 1 s behind the blocker; the end
// pages hide the arrow that would leave them.
TEST(LevelSelect, PagesFromEndToEnd) {
    ShellGame g;
    g.boot();
    g.toLevelSelect();
    struct Step { const char* arrow; int page; bool nextShown, prevShown; };
    const Step steps[] = {
        {"nextlevel", 1, true, true}, {"nextlevel", 0, false, true}, {"prevlevel", 1, true, true},
        {"prevlevel", 2, true, true}, {"prevlevel", 3, true, false}, {"nextlevel", 2, true, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.arrow) + " to page " + std::to_string(s.page));
        double from = stripX(g);
        g.tap(s.arrow);
        EXPECT_TRUE(g.shown("stopPanel"));
        g.advance(500);
        EXPECT_NE(stripX(g), from);
        EXPECT_NE(stripX(g), -50 - 1000.0 * s.page);
        g.advance(500);
        EXPECT_EQ(g.main().cc, s.page);
        EXPECT_EQ(stripX(g), -50 - 1000.0 * s.page);
        EXPECT_FALSE(g.shown("stopPanel"));
        EXPECT_EQ(g.shown("nextlevel"), s.nextShown);
        EXPECT_EQ(g.shown("prevlevel"), s.prevShown);
        for (int p = 0; p < 4; ++p) EXPECT_EQ(g.at("page_dot" + std::to_string(p)).currentFrame(), p == s.page ? 2 : 1) << p;
    }
}

// The page buttons under the strip: each takes the strip straight to its page,
// behind the blocker as an arrow does; each is big enough for a thumb and
// says which page it is.
TEST(LevelSelect, PageButtonsJumpToTheirPage) {
    ShellGame g;
    g.boot();
    g.toLevelSelect();
    for (int p = 0; p < 4; ++p) {
        Rect r = g.at("page_dot" + std::to_string(p)).screenBounds();
        EXPECT_GE(r.right - r.left, 44) << p;
        EXPECT_GE(r.bottom - r.top, 44) << p;
    }
    struct Step { int dot; bool nextShown, prevShown; };
    for (Step s : {Step{0, false, true}, Step{3, true, false}, Step{1, true, true}, Step{2, true, true}}) {
        SCOPED_TRACE(s.dot);
        g.tap("page_dot" + std::to_string(s.dot));
        EXPECT_TRUE(g.shown("stopPanel"));
        EXPECT_EQ(g.at("page_dot" + std::to_string(s.dot)).currentFrame(), 2) << "lit at once";
        g.advance(1000);
        EXPECT_EQ(g.main().cc, s.dot);
        EXPECT_EQ(stripX(g), -50 - 1000.0 * s.dot);
        EXPECT_FALSE(g.shown("stopPanel"));
        EXPECT_EQ(g.shown("nextlevel"), s.nextShown);
        EXPECT_EQ(g.shown("prevlevel"), s.prevShown);
    }
    g.tap("page_dot2");  // the page in view: nothing moves
    EXPECT_FALSE(g.shown("stopPanel"));
    EXPECT_EQ(g.main().cc, 2);
}

// A sideways swipe pages as the arrows do, from anywhere on the page, also
// from a level button, which then does not start its level; a short or
// upright move is a tap, and there is no page past either end.
TEST(LevelSelect, SwipePagesAsTheArrowsDo) {
    ShellGame g;
    g.boot();
    g.toLevelSelect();
    auto swipe = [&g](Point from, double dx, double dy) {
        g.ctx.stage.pointerDown(from);
        g.ctx.stage.pointerMove({from.x + dx / 2, from.y + dy / 2});
        g.ctx.stage.pointerUp({from.x + dx, from.y + dy});
        g.advance(1000);
    };
    const Point empty{640, 140};  // the page's name, between the rows of buttons
    const Point onLevel = button(g, 2)->screenBounds().centre();
    struct Step { const char* what; Point from; double dx, dy; int page; };
    const Step steps[] = {
        {"left: the page after", empty, -300, 20, 3},
        {"left at the last page: nothing", empty, -300, 0, 3},
        {"right: the page before", empty, 300, 0, 2},
        {"right from a level button", onLevel, 250, 0, 1},
        {"too short", empty, 40, 0, 1},
        {"more up than sideways", empty, 100, 150, 1},
        {"right", empty, 200, 0, 0},
        {"right at the first page: nothing", empty, 200, 0, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        swipe(s.from, s.dx, s.dy);
        EXPECT_EQ(g.label(), "levelpage");
        EXPECT_EQ(g.main().cc, s.page);
        EXPECT_EQ(stripX(g), -50 - 1000.0 * s.page);
    }
    g.tap("page_dot2");
    g.advance(1000);
    // A level button's own tap still starts its level, a small wobble included.
    swipe(onLevel, 20, 5);
    EXPECT_EQ(g.label(), "addlevel");
    EXPECT_EQ(g.main().lev, 2);
}

TEST(LevelSelect, HomeButtonLeadsToTheTitle) {
    ShellGame g;
    g.boot();
    g.toLevelSelect();
    g.tap("home_btn");
    EXPECT_EQ(g.label(), "playPage");
    EXPECT_TRUE(g.fakes.sound.playing) << "the title's tune";
}

TEST(LevelSelect, TwoQuickPressesMoveOnePage) {
    ShellGame g;
    g.boot();
    g.toLevelSelect();
    Clip& arrow = g.at("prevlevel");
    Point centre = arrow.screenBounds().centre();
    g.tap(arrow);
    g.advance(100);
    g.tapXY(centre.x, centre.y);  // the blocker takes it
    g.advance(100);
    arrow.fire(PointerEvent::Press);  // and the arrow itself is unwired meanwhile
    g.advance(1500);
    EXPECT_EQ(g.main().cc, 3);
    EXPECT_EQ(stripX(g), -3050);
    g.tap("nextlevel");  // live again after the slide
    g.advance(1000);
    EXPECT_EQ(g.main().cc, 2);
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
