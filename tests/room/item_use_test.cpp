// Selection and its glow, examine panels, use targets and the rules of use.
#include "test_room.h"

namespace esc::test {
namespace {

using ItemUse = RoomFixture;

// The items and slots that glow, as "obj<k>" / "pos<s>" names.
std::vector<std::string> glowing(const Room& r) {
    // The names come out in child order, and the tests compare whole lists, so the slot is
    // expected ahead of the item, as in {"pos2", "obj9"}. Visibility is not looked at: a hidden
    // item that still glows is listed too.
    std::vector<std::string> out;
    for (auto& c : r.inventoryClip()->children())
        if (c->glow) out.push_back(c->name);
    return out;
}

TEST_F(ItemUse, OnlyTheLastPressedItemAndItsSlotGlow) {
    EXPECT_EQ(Room::glowVarh, (Glow{0xffffff, 1, 7, 7, 7, 7}));
    pickUp({5, 9});
    tap("room.inventory.obj5");
    EXPECT_EQ(room->selected(), 5);
    tap("room.inventory.obj9");
    EXPECT_EQ(room->selected(), 9);
    EXPECT_EQ(glowing(*room), (std::vector<std::string>{"pos2", "obj9"}));
    EXPECT_EQ(*obj(9).glow, Room::glowVarh);
    tap("room.inventory.obj9");  // pressing it again lets it go
    EXPECT_EQ(room->selected(), 0);
    EXPECT_EQ(glowing(*room), std::vector<std::string>{});
    tap("room.inventory.obj9");
    EXPECT_EQ(room->selected(), 9);
}

TEST_F(ItemUse, TargetPressesWithoutTheRightItemCostOnlyTheSelection) {
    pickUp({5});
    // Picking up leaves the room in another scene, while hit1 belongs to the main one. From there
    // hit1 leads to s1 and hita1 to s3, where hitobj1 is.
    showBg();
    tap("room.hit1");
    tap("room.hita1");
    tap("room.hitobj1");  // nothing selected
    EXPECT_FALSE(room->flag("use1"));
    tap("room.inventory.obj5");
    tap("room.hitobj1");  // item 5 does not fit
    EXPECT_EQ(room->selected(), 0);
    EXPECT_TRUE(glowing(*room).empty());
    EXPECT_EQ(inSlot(1), 5);
    EXPECT_TRUE(obj(5).visible);
    EXPECT_TRUE(shown("room.hitobj1"));
    EXPECT_FALSE(room->flag("use1"));
    EXPECT_EQ(room->str1(), 1);
    EXPECT_EQ(adverts(), 0);
}

// What the player sees and hears when an item is tried: a misfit shakes the
// icon about its slot with a soft sound, a fit makes no such sound, and the
// target shows pressed while the finger is on it.
TEST_F(ItemUse, AMisfitShakesTheIconAndSoundsAndTheTargetShowsThePress) {
    pickUp({5, 1});
    showBg();
    tap("room.hit1");
    tap("room.hita1");
    Clip& target = at("room.hitobj1");
    Rect b = target.screenBounds();
    Point centre{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
    // Down and up are sent apart so that the held button can be read in between. No item is
    // selected yet, so the release uses nothing up.
    ctx.stage.pointerDown(centre);
    EXPECT_EQ(ctx.stage.heldButton(), &target);
    ctx.stage.pointerUp(centre);

    // Item 5 was picked up first and rests in slot 1, so this is the x the shake is measured from
    // and must end on exactly.
    const double slotX = slotClip(1).x;
    tap("room.inventory.obj5");
    tap("room.hitobj1");
    EXPECT_EQ(fakes.sound.effects.back(), "wrong");
    double furthest = 0;
    bool reddened = false;
    // Ten samples 35 ms apart cover 350 ms. The largest distance and the colour change are
    // gathered on the way, because the state at the end, back in the slot with no glow, would show
    // neither.
    for (int i = 0; i < 10; ++i) {
        advance(35);
        furthest = std::max(furthest, std::abs(obj(5).x - slotX));
        reddened = reddened || (obj(5).glow && obj(5).glow->color != Room::glowVarh.color);
    }
    EXPECT_GE(furthest, 5) << "the icon moved";
    EXPECT_TRUE(reddened) << "and glowed in another colour than the selection's";
    EXPECT_EQ(obj(5).x, slotX) << "and came back to its slot";
    EXPECT_FALSE(obj(5).glow.has_value()) << "with no glow left";

    // The list of effects keeps growing and already holds the misfit's "wrong", so the check for
    // the fit starts at the sounds added from here on.
    size_t sounds = fakes.sound.effects.size();
    tap("room.inventory.obj1");
    tap("room.hitobj1");
    EXPECT_TRUE(room->flag("use1"));
    for (size_t i = sounds; i < fakes.sound.effects.size(); ++i) EXPECT_NE(fakes.sound.effects[i], "wrong");
}

TEST_F(ItemUse, ARuleWithAFurtherFlagTakesTheItemOnlyOnceThatFlagIsSet) {
    struct Case { bool chestOpen; bool used; };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.chestOpen ? "chest open" : "chest shut");
        enterLevel();
        // The flag is set directly, without a visit to the chest; in play a tap on the chest's lid
        // sets it.
        if (c.chestOpen) room->setFlag("ph1");
        // The count is compared as a difference, so adverts from the earlier case cannot affect
        // this one.
        const int adsBefore = adverts();
        pickUp({9});
        showBg();
        tap("room.hit5");
        tap("room.inventory.obj9");
        tap("room.hitobj3");
        EXPECT_EQ(room->flag("oiled"), c.used);
        EXPECT_EQ(room->inv().holds(9), !c.used);
        EXPECT_EQ(adverts() - adsBefore, c.used ? 1 : 0);
        // This target stays in place after a successful use, unlike hitobj1, which disappears once
        // its item is used.
        EXPECT_TRUE(shown("room.hitobj3"));
        EXPECT_EQ(room->selected(), 0);
    }
}

TEST_F(ItemUse, AUseConsumesTheItemAndRunsItsPropBehindTheBlocker) {
    pickFirst(6);
    showBg();
    tap("room.hit1");
    tap("room.hita1");
    // next_hit is the blocker over the next-page button. It is hidden here because the sixth item
    // lies in slot 6, the first slot of the second page.
    EXPECT_FALSE(shown("room.next_hit"));
    tap("room.inventory.obj1");
    tap("room.hitobj1");
    EXPECT_TRUE(room->flag("use1"));
    EXPECT_FALSE(shown("room.hitobj1"));
    EXPECT_FALSE(obj(1).visible);
    // Using item 1 packs the band: item 2 moves from slot 2 to slot 1, the others follow, and slot
    // 6 falls empty.
    EXPECT_EQ(inSlot(1), 2);
    EXPECT_EQ(inSlot(6), 0);
    EXPECT_TRUE(shown("room.next_hit"));  // five items left: one page
    EXPECT_EQ(adverts(), 1);
    EXPECT_EQ(room->selected(), 0);

    Clip* box = room->at("box");
    EXPECT_EQ(box->currentFrame(), 2);
    EXPECT_TRUE(shown("room.stop_mc"));
    tap("room.backbtn");  // swallowed while the box opens
    EXPECT_EQ(scene(), "s3");
    // The two advances pin the last step to 600 ms after the use: at 599 the box still shows frame
    // 3, and the next millisecond brings frame 4 and lifts the blocker with it.
    advance(599);
    EXPECT_EQ(box->currentFrame(), 3);
    advance(1);
    EXPECT_EQ(box->currentFrame(), 4);
    EXPECT_FALSE(shown("room.stop_mc"));

    // Coming back shows the open box and no target.
    tap("room.backbtn");
    tap("room.hita1");
    // The box is looked up again because a scene's props go when it is left; the earlier pointer
    // must not be used here.
    EXPECT_EQ(room->at("box")->currentFrame(), 4);
    EXPECT_FALSE(shown("room.hitobj1"));
}

TEST_F(ItemUse, ExaminingAnItemOpensItsPanelAndClosingBringsItBack) {
    pickUp({2});
    tap("room.inventory.obj2");
    Clip* panel = room->child("panel1_mc");
    EXPECT_TRUE(room->panelvar1());
    EXPECT_TRUE(shown("ophide"));
    EXPECT_TRUE(shown("room.panel_stop"));
    EXPECT_FALSE(obj(2).visible);
    // Examining selects nothing, yet the item and its slot keep their glow until the panel is
    // closed.
    EXPECT_EQ(room->selected(), 0);
    EXPECT_EQ(glowing(*room), (std::vector<std::string>{"pos1", "obj2"}));
    advance(1000);
    EXPECT_DOUBLE_EQ(panel->x, 529.45);
    EXPECT_DOUBLE_EQ(panel->y, 353.9);

    tap("room.backbtn");  // the scenes lie under panel_stop
    EXPECT_EQ(scene(), "s2");

    // The room's state changes at once on closing, while the panel itself needs another 1000 ms to
    // slide out.
    tap("room.panel1_mc.close1");
    EXPECT_FALSE(room->panelvar1());
    EXPECT_FALSE(shown("ophide"));
    EXPECT_FALSE(shown("room.panel_stop"));
    EXPECT_TRUE(obj(2).visible);
    EXPECT_EQ(obj(2).currentFrame(), 1);
    EXPECT_TRUE(glowing(*room).empty());
    advance(1000);
    EXPECT_DOUBLE_EQ(panel->x, -850.55);

    tap("room.inventory.obj2");  // a panel opens again after closing
    EXPECT_TRUE(room->panelvar1());
}

TEST_F(ItemUse, PanelsSlideInTheStyleOfTheirRoom) {
    struct Case { const char* style; PanelSlide slide; Point in, out; double ms; };
    const Case cases[] = {
        {"horizontal", kSlideHorizontal, {529.45, 353.9}, {-850.55, 353.9}, 1000},
        {"vertical", kSlideVertical, {529.3, 331.5}, {529.3, -568.5}, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        // The new factory has to be registered before enterLevel builds the room from it. It holds
        // c by reference, so it must not run after the cases array is gone.
        ctx.library.registerClass("room_test_room", [&c] {
            RoomDef d = testRoomDef();
            d.slide = c.slide;
            return std::make_shared<TestRoom>(d);
        });
        enterLevel();
        Clip* panel = room->child("panel1_mc");
        panel->x = c.out.x;  // the asset waits at the horizontal out place
        panel->y = c.out.y;
        pickUp({2});
        tap("room.inventory.obj2");
        advance(c.ms - 1);
        // Each style moves along one axis: horizontal keeps y at 353.9 and vertical keeps x at
        // 529.3. The panel counts as arrived when both coordinates match, so one that is still off
        // is enough here.
        EXPECT_FALSE(panel->x == c.in.x && panel->y == c.in.y) << "arrived early";
        advance(1);
        EXPECT_DOUBLE_EQ(panel->x, c.in.x);
        EXPECT_DOUBLE_EQ(panel->y, c.in.y);
        tap("room.panel1_mc.close1");
        advance(c.ms);
        EXPECT_DOUBLE_EQ(panel->x, c.out.x);
        EXPECT_DOUBLE_EQ(panel->y, c.out.y);
    }
}

TEST_F(ItemUse, WithAPanelOpenAnotherExaminableItemIsOnlySelected) {
    pickUp({2, 3});
    tap("room.inventory.obj2");
    advance(1000);
    tap("room.inventory.obj3");
    EXPECT_EQ(room->selected(), 3);
    EXPECT_EQ(room->openPanel(), 1);
    EXPECT_TRUE(obj(3).visible);
    // The position alone would not reveal a slide that had just begun, so the loop is also asked
    // whether the second panel is moving.
    EXPECT_FALSE(room->ctx().loop.tweening(*room->child("panel2_mc")));
    EXPECT_DOUBLE_EQ(room->child("panel2_mc")->x, -850.55);
    EXPECT_EQ(glowing(*room), (std::vector<std::string>{"pos2", "obj3"}));
}

TEST_F(ItemUse, PanelTargetUsesAnItemAndTheClosedPanelRemovesItsOwnOnce) {
    pickUp({2, 4, 9});
    tap("room.inventory.obj2");
    advance(1000);
    // With the panel already open this press just selects item 4, which lets the panel's own
    // target receive it.
    tap("room.inventory.obj4");
    tap("room.panel1_mc.hitobj2");
    EXPECT_TRUE(room->flag("use2"));
    EXPECT_FALSE(obj(4).visible);
    // Item 9 moves up twice: from slot 3 to 2 when item 4 is used, then to slot 1 when closing the
    // panel removes item 2.
    EXPECT_EQ(inSlot(2), 9);

    tap("room.panel1_mc.close1");
    EXPECT_TRUE(room->flag("a3"));
    EXPECT_EQ(obj(2).currentFrame(), 2);  // the icon follows its flags
    EXPECT_FALSE(obj(2).visible);
    EXPECT_EQ(inSlot(1), 9);
    EXPECT_EQ(takenSlots(), 1);
}

TEST_F(ItemUse, TheCloseButtonOfAPanelSlidingOutLeavesTheNextPanelOpen) {
    pickUp({2, 3});
    tap("room.inventory.obj2");
    advance(1000);
    tap("room.panel1_mc.close1");
    tap("room.inventory.obj3");  // panel 1 is still on its way out
    ASSERT_EQ(room->openPanel(), 2);
    // No time has passed since the first close, so panel 1 and its button are still in reach. The
    // press must not count for panel 2, or panel_stop and ophide would go while that panel is
    // open.
    tap("room.panel1_mc.close1");
    EXPECT_EQ(room->openPanel(), 2);
    EXPECT_TRUE(shown("room.panel_stop"));
    EXPECT_TRUE(shown("ophide"));
    EXPECT_FALSE(obj(3).visible);
}

}  // namespace
}  // namespace esc::test
