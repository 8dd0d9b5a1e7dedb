// The prop toolkit's second set: counted pieces inside props, a use row that
// spends one piece of a counted item, several handlers on one press.
#include "forms_room.h"

namespace esc::test {
namespace {

class CountedInProps : public FormsFixture<FormsRoom> {
protected:
    void SetUp() override { start("forms_level"); }
    std::string count() { return at("room.inventory.obj3.num_txt").text; }
};

TEST_F(CountedInProps, PiecesAreTakenInTheWorkingFormAndStayGoneInBothForms) {
    EXPECT_TRUE(shown("room.tray.kpiece1"));  // the view from afar
    tap("room.hit3");
    tap("room.tray.kpiece1");
    EXPECT_TRUE(flag("k1"));
    EXPECT_EQ(slotOf(3), 1);
    EXPECT_EQ(count(), "1");

    goTo("bg1");
    EXPECT_FALSE(shown("room.tray.kpiece1"));
    EXPECT_TRUE(shown("room.tray.kpiece2"));
    tap("room.tray.kpiece2");  // drawn only: a press takes nothing
    EXPECT_EQ(room->counter("ggcout"), 1);

    tap("room.hit3");
    EXPECT_FALSE(shown("room.tray.kpiece1"));
    tap("room.tray.kpiece2");
    EXPECT_EQ(count(), "2");
    EXPECT_TRUE(flag("ggvar"));
    EXPECT_EQ(takenSlots(), 1) << "one slot for all the pieces";
}

TEST_F(CountedInProps, EachUseSpendsOnePieceAndTheLastOneTakesTheItem) {
    tap("room.hit3");
    tap("room.tray.kpiece1");
    useOn(3, 3);  // not complete yet: the row waits for ggvar
    EXPECT_EQ(room->counter("ggcout"), 1);
    tap("room.tray.kpiece2");

    useOn(3, 3);
    EXPECT_EQ(room->counter("ggcout"), 1);
    EXPECT_EQ(count(), "1");
    EXPECT_EQ(slotOf(3), 1);
    useOn(3, 3);
    EXPECT_EQ(room->counter("ggcout"), 0);
    EXPECT_EQ(slotOf(3), 0);
    EXPECT_FALSE(obj(3).visible);
}

}  // namespace
}  // namespace esc::test
