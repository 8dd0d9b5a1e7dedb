// Room 2's rules, played on the real assets: the screws, the panels and their
// closing steps, the lamp, the removals, and scenes rebuilt from the flags.
#include "room2_fixture.h"

namespace esc::test {
namespace {

TEST_F(Room2, StartsInTheMainSceneWithEveryHotspotLeadingToItsScene) {
    EXPECT_EQ(scene(), "bg1");
    EXPECT_EQ(shell->tId[2] != 0, true);
    const char* targets[] = {"", "s1", "s3", "s4", "s17", "s17", "s7", "s9", "s10", "s13", "s14", "s1"};
    for (int k = 1; k <= 11; ++k) {
        SCOPED_TRACE(k);
        tap("room.hit" + std::to_string(k));
        EXPECT_EQ(scene(), targets[k]);
        tap("room.backbtn");
        EXPECT_EQ(scene(), "bg1");
    }
}

}  // namespace
}  // namespace esc::test
