// The dial locks, played through taps on their real art.
#include <gtest/gtest.h>

#include "puzzle_host.h"
#include "puzzles/dial_lock.h"

namespace esc::test {
namespace {

// What a lock must do, written out from the game's design (not read from the code's table).
struct LockCase {
    const char* name;
    const char* prefix;
    int states;
    std::vector<int> target;
    std::vector<const char*> needs;
    const char* solvedFlag;
    int roomFunction;     // 0 = none
    const char* scene;    // the scene shown next, or null
    const char* path;     // else the room clip (or "holder") that shows `frame`
    int frame;
    double delay;
};
// A case prints as its name (in test names and failure messages).
void PrintTo(const LockCase& c, std::ostream* os) { *os << c.name; }

std::vector<int> f2Target() {
    std::vector<int> t = {1, 2, 3, 3, 4};
    t.resize(15, 1);
    return t;
}

const LockCase kLocks[] = {
    {"puzzle1", "s", 4, {2, 2, 4}, {"ph13"}, "ph14", 0, nullptr, "holder", 3, 100},
    {"puzzlec1", "z", 4, {1, 2, 3, 4}, {"ph9"}, "opencolors", 1, "s5", nullptr, 0, 300},
    {"puzzlec2", "z", 10, {6, 3, 5, 2}, {"use4"}, "opennumber", 3, "s17", nullptr, 0, 300},
    {"puzzlec3", "z", 7, {2, 3, 4, 5, 6, 7}, {"ph16", "n14"}, "open25", 0, nullptr, "panel10_mc.boxxx", 3, 300},
    {"puzzlec4", "z", 10, {9, 6, 5, 7}, {"ph19"}, "opendoor", 0, "s23", nullptr, 0, 300},
    {"puzzlee1", "z", 10, {5, 6, 8, 3, 4}, {"openswap"}, "opennumber", 0, "s2", nullptr, 0, 300},
    {"puzzlee2", "z", 10, {6, 9, 3, 7}, {"ph5"}, "opennum", 0, "s6", nullptr, 0, 300},
    {"puzzlee3", "z", 10, {6, 9, 8, 7}, {"openenter"}, "opencup", 0, "s16", nullptr, 0, 300},
    {"puzzlee4", "z", 4, {2, 1, 3, 4, 4, 2, 4, 1, 1, 4, 3, 3}, {"ph3"}, "openarrow", 1, nullptr, "panel1_mc.brbox", 3, 300},
    {"puzzlef2", "z", 4, f2Target(), {"ph7"}, "openhappy", 3, nullptr, "cluesscup", 2, 300},
    {"puzzlef3", "z", 4, {4, 3, 2, 1}, {"use10"}, "opencolors", 0, nullptr, "panel6_mc.colorbox", 3, 300},
    {"puzzleff1", "z", 10, {5, 6, 8, 7}, {"ph6"}, "opennumber", 0, nullptr, "panel1_mc.yboxx", 3, 300},
    {"puzzleff2", "z", 10, {3, 6, 9, 7}, {"count3"}, "opennum", 0, "s3", nullptr, 0, 300},
    {"puzzleff3", "z", 26, {18, 1, 9, 19, 5}, {"ph16"}, "openletter", 2, "s21", nullptr, 0, 300},
};

class DialLockCase : public ::testing::TestWithParam<LockCase>, public PuzzleHost {
protected:
    Clip& dial(int i) { return piece(GetParam().prefix + std::to_string(i)); }
    std::vector<int> states() {
        std::vector<int> s;
        for (size_t i = 1; i <= GetParam().target.size(); ++i) s.push_back(dial((int)i).currentFrame());
        return s;
    }
    Clip* viewClip() {
        const LockCase& c = GetParam();
        return std::string(c.path) == "holder" ? holderClip : room->at(c.path);
    }
};

// Every lock: the combination set while the precondition is missing opens
// nothing; the precondition arriving later opens nothing either until a press
// brings the dials onto the combination again (here: the first dial once all
// the way round, M presses, the last of them wrapping M -> 1 and on).
TEST_P(DialLockCase, OpensOnItsCombinationOnlyWithItsPrecondition) {
    const LockCase& c = GetParam();
    host(c.name);
    advance(300);
    // Once round the first dial: state M wraps back to 1.
    tapN(dial(1), c.states);
    EXPECT_EQ(dial(1).currentFrame(), 1);
    for (size_t i = 1; i <= c.target.size(); ++i) tapN(dial((int)i), c.target[i - 1] - 1);
    EXPECT_EQ(states(), c.target);
    advance(1000);
    EXPECT_FALSE(room->flag(c.solvedFlag));
    EXPECT_EQ(adverts(), 0);

    for (const char* f : c.needs) room->setFlag(f);
    advance(1000);
    EXPECT_FALSE(room->flag(c.solvedFlag)) << "a precondition arriving later solves nothing by itself";
    EXPECT_EQ(adverts(), 0);

    tapN(dial(1), c.states - 1);
    EXPECT_EQ(adverts(), 0) << "the first dial is still away from its state";
    tap(dial(1));
    EXPECT_EQ(states(), c.target);
    EXPECT_EQ(adverts(), 1) << "the advert comes at the solution";
    advance(c.delay - 1);
    EXPECT_FALSE(room->flag(c.solvedFlag));
    advance(1);
    EXPECT_TRUE(room->flag(c.solvedFlag));
    EXPECT_EQ(room->freefuns, c.roomFunction ? std::vector<int>{c.roomFunction} : std::vector<int>{});
    if (c.scene) EXPECT_EQ(scene(), c.scene);
    else {
        ASSERT_NE(viewClip(), nullptr);
        EXPECT_EQ(viewClip()->currentFrame(), c.frame);
    }

    // Solved: the dials are still and the outcome does not come again.
    if (puzzle()) {
        auto before = states();
        tap(dial(1));
        EXPECT_EQ(states(), before);
    }
    advance(2000);
    EXPECT_EQ(adverts(), 1);
    EXPECT_EQ(room->freefuns.size(), c.roomFunction ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(AllLocks, DialLockCase, ::testing::ValuesIn(kLocks),
                         [](const auto& info) { return std::string(info.param.name); });

class DialLock : public ::testing::Test, public PuzzleHost {};

TEST_F(DialLock, PressesInTheFirst300MsDoNothing) {
    host("puzzlec2");
    advance(299);
    tap(piece("z1"));
    EXPECT_EQ(frameOf("z1"), 1);
    advance(1);
    tap(piece("z1"));
    EXPECT_EQ(frameOf("z1"), 2);
}

// A press on a dial's lower third, where its small arrow is, turns it back:
// from 1 it wraps to the last state; a back turn onto the combination opens too.
TEST_F(DialLock, APressOnADialsFootTurnsItBack) {
    loadAssetFile(ESCAPE_SOURCE_ASSETS "/room_common.json", "room_common.json");  // the arrow's art
    host("puzzlec2");  // four dials of ten, 6 3 5 2, needs use4
    room->setFlag("use4");
    advance(300);
    auto foot = [&](const char* name) {
        Rect b = piece(name).screenBounds();
        tapAt(ctx.stage, {(b.left + b.right) / 2, b.top + (b.bottom - b.top) * 0.9});
    };
    EXPECT_TRUE(piece("z1").child("back_arrow"));
    foot("z1");
    EXPECT_EQ(frameOf("z1"), 10);
    for (int i = 0; i < 4; ++i) foot("z1");
    EXPECT_EQ(frameOf("z1"), 6);
    tapN(piece("z2"), 2);
    tapN(piece("z3"), 4);
    tapN(piece("z4"), 2);  // 6 3 5 3: one too far
    foot("z4");
    EXPECT_EQ(adverts(), 1);
    advance(300);
    EXPECT_TRUE(room->flag("opennumber"));
}

TEST_F(DialLock, LeavingTheSceneBeforeTheSolutionPutsEveryDialBackToOne) {
    host("puzzlec4");
    advance(300);
    tapN(piece("z1"), 3);
    tapN(piece("z2"), 2);
    leave();
    advance(100);
    comeBack();
    EXPECT_EQ(frameOf("z1"), 1);
    EXPECT_EQ(frameOf("z2"), 1);
    tap(piece("z1"));
    EXPECT_EQ(frameOf("z1"), 1) << "the fresh lock arms 300 ms after it is built";
    advance(300);
    tap(piece("z1"));
    EXPECT_EQ(frameOf("z1"), 2);
}

// The player solves the lock and walks away within the success delay: the
// solution is kept and the room moves on, as it would have.
TEST_F(DialLock, TheSolutionTakesEffectAlsoWhenTheSceneIsLeftDuringTheDelay) {
    room->setFlag("ph3");
    host("puzzlee4");
    advance(300);
    const int target[] = {2, 1, 3, 4, 4, 2, 4, 1, 1, 4, 3, 3};
    for (int i = 1; i <= 12; ++i) tapN(piece("z" + std::to_string(i)), target[i - 1] - 1);
    EXPECT_EQ(adverts(), 1);
    leave();
    advance(300);
    EXPECT_TRUE(room->flag("openarrow"));
    EXPECT_EQ(room->freefuns, std::vector<int>{1});
    EXPECT_EQ(room->at("panel1_mc.brbox")->currentFrame(), 3);
}

TEST_F(DialLock, ASolutionPendingWhenTheLevelIsLeftIsDropped) {
    room->setFlag("ph9");
    host("puzzlec1");
    advance(300);
    tap(piece("z2"));
    tapN(piece("z3"), 2);
    tapN(piece("z4"), 3);
    EXPECT_EQ(adverts(), 1);
    newRoom();  // the player went back to the level select and started again
    advance(300);
    EXPECT_FALSE(room->flag("opencolors")) << "the new room knows nothing of it";
    EXPECT_TRUE(room->freefuns.empty());
    EXPECT_EQ(scene(), "bg1");
}

TEST_F(DialLock, TheTableLockBuiltAgainAfterItOpenedDoesNotReact) {
    room->setFlag("ph14");
    host("puzzle1");
    advance(300);
    tap(piece("s1"));
    EXPECT_EQ(frameOf("s1"), 1);
}

// A lock a prop builds with rules of its own (on the art of puzzlec2): no
// advert on its solution and another arming delay.
class QuietLock : public esc::DialLock {
public:
    QuietLock() : esc::DialLock(rules()) {}
    static const DialLockRules& rules() {
        static const DialLockRules r{.name = "puzzlec2", .dials = 4, .states = 10, .target = {2, 1, 1, 1},
                                     .outcome = {.solvedFlag = "quietopen"}, .successDelay = 100,
                                     .advert = false, .armDelay = 150};
        return r;
    }
};

TEST_F(DialLock, ALockMayComeWithoutAdvertAndArmSooner) {
    ctx.library.registerClass<QuietLock>("puzzlec2");
    host("puzzlec2");
    advance(149);
    tap(piece("z1"));
    EXPECT_EQ(frameOf("z1"), 1);
    advance(1);
    tap(piece("z1"));
    EXPECT_EQ(frameOf("z1"), 2);
    // Solved: the lock glows and sounds while its solution shows, then the room moves on.
    EXPECT_TRUE(puzzle()->glow.has_value());
    EXPECT_EQ(fakes.sound.effects, std::vector<std::string>{"solve"});
    advance(100);
    EXPECT_TRUE(room->flag("quietopen"));
    EXPECT_FALSE(puzzle()->glow.has_value());
    EXPECT_EQ(adverts(), 0);
}

// A lock that shows its wait draws its dials dimmed until every flag it
// needs is set, then bright; a lock without it never dims.
TEST_F(DialLock, OnlyLocksThatShowTheirWaitDimUntilTheirFlagsAreSet) {
    const struct { const char* name; const char* flag; int dials; bool shows; } cases[] = {
        {"puzzleff1", "ph6", 4, true},
        {"puzzleff2", "count3", 4, true},
        {"puzzleff3", "ph16", 5, true},
        {"puzzlec2", "use4", 4, false},
    };
    for (const auto& c : cases) {
        newRoom();
        host(c.name);
        advance(300);
        const double waiting = c.shows ? Puzzle::kWaitingAlpha : 1;
        for (int d = 1; d <= c.dials; ++d) EXPECT_EQ(piece("z" + std::to_string(d)).alpha, waiting) << c.name << d;
        room->setFlag(c.flag);
        advance(250);
        for (int d = 1; d <= c.dials; ++d) EXPECT_EQ(piece("z" + std::to_string(d)).alpha, 1) << c.name << d;
    }
}

// The right combination while the room is not ready for it yet: no solution,
// but the lock says "right, not yet" (a pale glow for a moment, a soft sound),
// and a wrong combination says nothing.
TEST_F(DialLock, ARightCombinationBeforeItsPreconditionSaysNotYet) {
    host("puzzlec4");  // 9 6 5 7, needs ph19
    advance(300);
    tapN(piece("z1"), 8);
    tapN(piece("z2"), 5);
    tapN(piece("z3"), 4);
    EXPECT_FALSE(puzzle()->glow.has_value());
    tapN(piece("z4"), 6);
    EXPECT_EQ(puzzle()->glow, esc::Puzzle::kWaitingGlow);
    EXPECT_EQ(fakes.sound.effects, std::vector<std::string>{"locked"});
    advance(esc::Puzzle::kWaitingShown);
    EXPECT_FALSE(puzzle()->glow.has_value());
    EXPECT_FALSE(room->flag("opendoor"));
    EXPECT_EQ(adverts(), 0);
}

}  // namespace
}  // namespace esc::test
