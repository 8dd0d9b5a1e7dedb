// Scenes, the back stack, the one-time start, the blocker and the exit.
#include <algorithm>
#include <string>
#include <vector>

#include "test_room.h"

namespace esc::test {
namespace {

using Navigation = RoomFixture;

TEST_F(Navigation, MainSceneHotspotsShowTheirScenes) {
    struct Case { const char* hotspot; const char* scene; };
    const Case cases[] = {{"hit1", "s1"}, {"hit2", "s2"}, {"hit3", "s1"}, {"hit4", "s4"}, {"hit5", "s5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hotspot);
        tap(std::string("room.") + c.hotspot);
        EXPECT_EQ(scene(), c.scene);
        // What is pushed is the parent of the scene being shown, here the main scene for each of
        // the hotspots.
        EXPECT_EQ(room->backArray().back(), "bg1");
        tap("room.backbtn");
        EXPECT_EQ(scene(), "bg1");
        EXPECT_FALSE(shown("room.backbtn"));
    }
}

TEST_F(Navigation, GoingBackKeepsOnlyTheWayDown) {
    // Round trips two scenes deep, many times over: the stack never grows.
    for (int trip = 0; trip < 50; ++trip) {
        SCOPED_TRACE(trip);
        tap("room.hit1");
        tap("room.hita1");
        ASSERT_EQ(scene(), "s3");
        // Going down pushes bg1 on showing s1, then s1 on showing s3. Going back takes s1 off and
        // shows it, which leaves bg1 on top.
        ASSERT_EQ(room->backArray(), (std::vector<std::string>{"bg1", "s1"}));
        tap("room.backbtn");
        ASSERT_EQ(scene(), "s1");  // its parent is on top already: not pushed again
        ASSERT_EQ(room->backArray(), (std::vector<std::string>{"bg1"}));
        tap("room.backbtn");
        ASSERT_EQ(scene(), "bg1");
        ASSERT_TRUE(room->backArray().empty());
    }
}

TEST_F(Navigation, BackWithAnEmptyStackDoesNothing) {
    ASSERT_TRUE(room->backArray().empty());
    room->backfun();
    EXPECT_EQ(scene(), "bg1");
    EXPECT_EQ(room->currentFrame(), 1);
}

TEST_F(Navigation, ScenesShownByPropsPushTheirParentToo) {
    // The room is still on bg1, yet the stack gets s1: the entry comes from the parent of s3, not
    // from the scene being left.
    room->showScene("s3");
    EXPECT_EQ(room->backArray(), (std::vector<std::string>{"s1"}));
    tap("room.backbtn");
    EXPECT_EQ(scene(), "s1");
}

TEST_F(Navigation, TheStartRunsOnceButEveryMainSceneClearsTheBlockers) {
    // The timer's id stands for the running clock; an unchanged id later shows that no new one was
    // started.
    const int clock = shell->tId[kTestLevel];
    EXPECT_NE(clock, 0);
    EXPECT_TRUE(room->gameStart());
    EXPECT_FALSE(shown("ophide"));
    EXPECT_FALSE(shown("room.stop_mc"));
    pickUp({1});

    // A prop animation left the blocker up and a panel showed ophide.
    room->block(true);
    shell->ophide()->visible = true;
    showBg();
    EXPECT_FALSE(shown("room.stop_mc"));
    EXPECT_FALSE(shown("ophide"));
    EXPECT_EQ(shell->tId[kTestLevel], clock) << "the clock was started again";
    EXPECT_EQ(inSlot(1), 1) << "the inventory was set up again";

    // The clock counts once a second, so three seconds must give 3; a second clock running beside
    // it would count further.
    advance(3000);
    EXPECT_EQ(shell->timeCount[kTestLevel], 3);
}

TEST_F(Navigation, ShownBlockerSwallowsScenePresses) {
    room->block(true);
    tap("room.hit1");
    EXPECT_EQ(scene(), "bg1");
    room->block(false);
    tap("room.hit1");
    EXPECT_EQ(scene(), "s1");
}

TEST_F(Navigation, StartingTheLevelAgainGivesAFreshRoomAndTheClockCarriesOn) {
    pickUp({1, 2});
    advance(5000);
    enterLevel();
    EXPECT_TRUE(room->debugState()["flags"].empty());
    EXPECT_EQ(takenSlots(), 0);
    tap("room.hit2");
    EXPECT_TRUE(shown("room.object1"));
    advance(2000);
    // The count is kept by the shell and not by the room, so 5 seconds before the restart and 2
    // after it make 7.
    EXPECT_EQ(shell->timeCount[kTestLevel], 7);
}

TEST_F(Navigation, TheExitScoresAtOnceAndLeavesAfter400ms) {
    pickUp({8});
    showBg();
    tap("room.hit5");
    advance(10000);  // ten seconds of play
    tap("room.inventory.obj8");
    tap("room.hitobj3");
    EXPECT_TRUE(room->flag("use3"));
    EXPECT_TRUE(shown("room.stop_mc"));
    tap("room.backbtn");  // swallowed by the blocker while the door opens
    EXPECT_EQ(scene(), "s5");

    // A shared hold keeps the door alive for the frame check below, even if the scene lets go of
    // it meanwhile.
    auto door = room->at("door")->shared_from_this();
    advance(300);
    EXPECT_EQ(door->currentFrame(), 3);
    EXPECT_FALSE(shown("room.backbtn"));
    EXPECT_FALSE(shown("options"));
    // Ten whole seconds were counted before the use, and the 300 ms of the opening door add none:
    // 50000 / 10 * 100 = 500000.
    EXPECT_EQ(shell->gameScore[kTestLevel], 50000 / 10 * 100);
    EXPECT_EQ(shell->tId[kTestLevel], 0);
    EXPECT_EQ(*shell->currentLabel(), "room_test_screen");

    // The 400 ms run from the moment of scoring, when the door reached frame 3, so the page
    // changes 700 ms after the use.
    advance(399);
    EXPECT_EQ(*shell->currentLabel(), "room_test_screen");
    advance(1);
    EXPECT_EQ(*shell->currentLabel(), "escapepage");
    EXPECT_FALSE(room->alive());
}

TEST_F(Navigation, DumpShowsTheRoomsState) {
    pickUp({2, 5});
    tap("room.backbtn");
    tap("room.hit1");
    tap("room.inventory.obj5");
    auto j = room->debugState();
    EXPECT_EQ(j["class"], "room_test_room");
    EXPECT_EQ(j["scene"], "s1");
    EXPECT_EQ(j["frame"], 2);
    EXPECT_EQ(j["backArray"], nlohmann::json({"bg1"}));
    EXPECT_EQ(j["flags"], nlohmann::json({{"n2", true}, {"n5", true}}));
    EXPECT_EQ(j["selected"], 5);
    EXPECT_EQ(j["page"], 0);
    // With numbers as first members nlohmann::json builds an array of pairs, [[1,2],[2,5]], each a
    // slot and its item. The flags above become an object because their first members are strings.
    EXPECT_EQ(j["slots"], nlohmann::json({{1, 2}, {2, 5}}));
    EXPECT_EQ(j["panelOpen"], false);
    EXPECT_TRUE(j["counters"].is_object());
}

// Other layers host a puzzle in a bare Room: everything must hold up without tables or art.
TEST(BareRoom, WorksWithoutTablesOrChildren) {
    Context ctx;
    std::shared_ptr<Room> r;
    {
        // Room's constructor is given no context here, so the scope supplies it and has to be open
        // while the room is made.
        SymbolLibrary::ConstructingScope scope(&ctx);
        r = std::make_shared<Room>();
    }
    ctx.stage.setRoot(r);
    r->setFlag("openrose");
    EXPECT_TRUE(r->flag("openrose"));
    EXPECT_FALSE(r->flag("openflower"));
    for (int n = 1; n <= 4; ++n) r->freefun(n);
    r->showScene("s1");
    r->startGame();
    r->backfun();
    auto piece = Clip::make(ctx, "object3");
    r->addfun(*piece);
    // The flag follows the number in the clip's name, object3 giving n3, and is set even though
    // there is no band to put the item in.
    EXPECT_TRUE(r->flag("n3"));
    r->selectfn(*piece);
    r->hitfunction(*piece);
    r->movenext_inv();
    r->moveprev_inv();
    r->exitSequence();
    // 500 ms is longer than the 400 ms the exit waits before leaving, so a delayed step would come
    // due here, with no shell present.
    ctx.loop.advance(500);
    // Without tables there is no s1 to show, so the scene's name is still empty after showScene
    // and startGame.
    EXPECT_EQ(r->debugState()["scene"], "");
}

// A hotspot into a close-up of loose things only, all of them taken, is drawn
// faint, badge and all, and still leads there. One thing left, or a close-up
// with a target or a way further in to one, keeps it marked.
struct SpentCase { const char* name; std::vector<std::string> taken; std::vector<const char*> faint; };

class SpentHotspots : public RoomFixture, public ::testing::WithParamInterface<SpentCase> {};

TEST_P(SpentHotspots, FadeOnlyWhenEverythingBehindThemIsTaken) {
    for (const std::string& f : GetParam().taken) room->setFlag(f);
    goTo("s5");
    goTo("bg1");
    for (const char* h : {"hit1", "hit2", "hit3", "hit4", "hit5"}) {
        const bool faint = std::find_if(GetParam().faint.begin(), GetParam().faint.end(),
                                        [&](const char* f) { return std::string(f) == h; }) != GetParam().faint.end();
        EXPECT_EQ(at(std::string("room.") + h).alpha, faint ? Room::kSpentAlpha : 1.0) << h;
    }
    for (const char* h : GetParam().faint) {
        tap(std::string("room.") + h);
        EXPECT_NE(scene(), "bg1") << h << " still leads to its close-up";
        tap("room.backbtn");
    }
}

std::vector<std::string> flags(const char* prefix, int n) {
    std::vector<std::string> v;
    for (int k = 1; k <= n; ++k) v.push_back(prefix + std::to_string(k));
    return v;
}

std::vector<std::string> both(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

INSTANTIATE_TEST_SUITE_P(Cases, SpentHotspots, ::testing::Values(
    SpentCase{"nothing", {}, {}},
    SpentCase{"oneItemLeft", flags("n", 15), {}},
    SpentCase{"everyItem", flags("n", 16), {"hit2"}},
    SpentCase{"everyPiece", flags("k", 3), {"hit4"}},
    // Targets used and all taken: the chest's way to its box and the door still lead to targets.
    SpentCase{"everything", both(both(flags("n", 16), flags("k", 3)), {"use1", "use3", "ph1"}), {"hit2", "hit4"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace esc::test
