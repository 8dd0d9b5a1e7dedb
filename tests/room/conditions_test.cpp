// Conditions of several flags, as the tables write them, and in every table.
#include "forms_room.h"

#include "room/cond.h"

namespace esc::test {
namespace {

// Checks conditions of several flags at two levels: Cond by itself, parsed from text and asked
// against a list of set flags, and the use, restore and panel rows of FormsRoom, reached by
// playing the room. The table tests change one flag at a time by hand, so that a row is seen both
// refusing and acting.
struct CondCase {
    const char* text;
    std::vector<std::string> set;
    bool holds;
};
void PrintTo(const CondCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class CondText : public ::testing::TestWithParam<CondCase> {};

TEST_P(CondText, HoldsExactlyWhenEveryTermDoes) {
    const CondCase& c = GetParam();
    Cond cond(c.text);
    // Names are compared whole, so a set "use10" does not satisfy "use1".
    auto isSet = [&](std::string_view f) { return std::find(c.set.begin(), c.set.end(), f) != c.set.end(); };
    EXPECT_EQ(cond.holds(isSet), c.holds);
}

INSTANTIATE_TEST_SUITE_P(Conditions, CondText,
                         ::testing::Values(CondCase{"", {}, true},
                                           CondCase{"use1", {}, false},
                                           CondCase{"use1", {"use1"}, true},
                                           CondCase{"use1", {"use10"}, false},
                                           CondCase{"gmvar & use3", {"gmvar"}, false},
                                           CondCase{"gmvar & use3", {"use3", "gmvar"}, true},
                                           CondCase{"ph20 & !ph21", {"ph20", "ph21"}, false},
                                           CondCase{"ph20&!ph21", {"ph20"}, true},
                                           CondCase{"  ! ph21  ", {}, true},
                                           CondCase{"!a & !b & !c", {"b"}, false},
                                           // A typo never reads as "always".
                                           CondCase{"a & & b", {"a", "b"}, false},
                                           CondCase{"!", {}, false}));

class TableConditions : public FormsFixture<FormsRoom> {
protected:
    void SetUp() override { start("forms_level"); }
    // Leaves the room in s1 with the lid open and item 2 still held. The lid steps from frame 2 to
    // 5 in 3 * 300 = 900 ms, and only frame 5 sets "lidopen" and unblocks the room, so the wait of
    // 1000 ms is needed before going on.
    void openLidAndWait() {
        tap("room.hit1");
        take(1);
        take(2);
        useOn(1, 1);
        advance(1000);
    }
};

TEST_F(TableConditions, AUseRowWaitsForAllItsFlagsAndItsFramesForTheirs) {
    tap("room.hit1");
    take(2);
    goTo("s2");
    useOn(2, 5);  // the lid is not open yet
    EXPECT_EQ(frameAt("room.stove"), 1);
    EXPECT_EQ(slotOf(2), 1);
    EXPECT_FALSE(flag("use5"));

    goTo("s1");
    take(1);
    useOn(1, 1);
    advance(1000);
    goTo("s2");
    // The lid is open by now, so "!burnt" is the one term that can refuse the use.
    room->setFlag("burnt");  // "not burnt" fails now
    useOn(2, 5);
    EXPECT_FALSE(flag("use5"));

    room->setFlag("burnt", false);
    useOn(2, 5);
    EXPECT_TRUE(flag("use5"));
    // No time has passed since the use, so the stove still stands on its first burning frame.
    EXPECT_EQ(frameAt("room.stove"), 3);
}

TEST_F(TableConditions, RestoresShowAndHideOnlyWhenEveryFlagHolds) {
    openLidAndWait();
    goTo("s2");
    room->setFlag("burnt");
    room->setFlag("lidopen", false);
    // Showing the scene again has its restore row judged anew, with just one of the two flags set.
    goTo("s2");
    EXPECT_EQ(frameAt("room.stove"), 1);
    EXPECT_TRUE(shown("room.hitobj5"));

    room->setFlag("lidopen");
    goTo("s2");
    // Read without advancing the clock, as the burnt-out stove moves the room on to s3 after 300
    // ms.
    EXPECT_EQ(frameAt("room.stove"), 6);
    EXPECT_FALSE(shown("room.hitobj5"));
}

TEST_F(TableConditions, APanelItemIsUsedUpOnlyWhenEveryFlagHolds) {
    // Item 4 is offered only once the lid has reached its open frame.
    openLidAndWait();
    take(4);
    room->setFlag("burnt");
    examine(4);
    closePanel(1);
    // Item 1 was spent on the lid, so item 4 sits second, behind item 2.
    EXPECT_EQ(slotOf(4), 2) << "burnt: the item comes back";
    EXPECT_TRUE(at("room.inventory.obj4").visible);

    room->setFlag("burnt", false);
    examine(4);
    closePanel(1);
    EXPECT_EQ(slotOf(4), 0) << "lid open and not burnt: used up";
}

}  // namespace
}  // namespace esc::test
