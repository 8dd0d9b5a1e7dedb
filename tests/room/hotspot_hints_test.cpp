// Hotspot hints: what is outlined in the scene in view, read from the display
// tree (so every room has them), and that they never get in the way.
#include "forms_room.h"

#include "shell/hotspot_hints.h"

namespace esc::test {
namespace {

class Hints : public FormsFixture<FormsRoom> {
protected:
    void SetUp() override { start("forms_level"); }
    Clip& holder() { return *shell->child("cont_mc"); }
    // The outlined spots, as the stage rectangles of the clips they stand for.
    int spots() { return (int)pressableSpots(holder()).size(); }
    bool outlines(const std::string& path) {
        Rect want = at(path).screenBounds();
        for (const Rect& r : pressableSpots(holder()))
            if (r.left == want.left && r.top == want.top && r.right == want.right && r.bottom == want.bottom) return true;
        return false;
    }
};

TEST_F(Hints, OutlineWhatAPressReachesInTheSceneInView) {
    EXPECT_EQ(spots(), 3);  // the three hotspots of the main scene (the tray view takes no press)
    tap("room.hit1");
    EXPECT_EQ(spots(), 3) << "two items and a target; not the back button, not the band";
    EXPECT_TRUE(outlines("room.object1"));
    EXPECT_TRUE(outlines("room.hitobj1"));

    take(1);
    EXPECT_EQ(spots(), 2) << "a hidden item is no spot";

    useOn(1, 1);  // the lid opens behind the blocker
    EXPECT_EQ(spots(), 0) << "nothing is reached while the blocker is up";
    advance(1000);
    EXPECT_TRUE(outlines("room.lid.object4")) << "a prop's pressable part";
}

TEST_F(Hints, WithAPanelOpenOnlyThePanelIsOutlined) {
    tap("room.hit1");
    take(1);
    useOn(1, 1);
    advance(1000);
    take(4);
    examine(4);
    EXPECT_TRUE(outlines("room.panel1_mc..close1"));
    EXPECT_TRUE(outlines("room.panel1_mc..hitobj2"));
    EXPECT_FALSE(outlines("room.object2")) << "the panel's blocker covers the scene";
}

TEST_F(Hints, ShowForAMomentThenFadeAndNeverTakeAPress) {
    tap("room.hit1");
    showHotspotHints(holder());
    Clip* layer = holder().child("hotspot_hints");
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->children().size(), 3u);
    take(2);  // through the outlines
    EXPECT_EQ(slotOf(2), 1);
    advance(2250);
    double a = holder().child("hotspot_hints")->alpha;
    EXPECT_GT(a, 0.1);
    EXPECT_LT(a, 0.9) << "fading";
    advance(350);
    EXPECT_EQ(holder().child("hotspot_hints"), nullptr);
    EXPECT_EQ(takenSlots(), 1) << "they took and changed nothing";
}

}  // namespace
}  // namespace esc::test
