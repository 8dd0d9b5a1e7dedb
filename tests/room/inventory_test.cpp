// Picking up, packing, paging and the page buttons, counted items and removals.
#include "test_room.h"

namespace esc::test {
namespace {

using InventoryBand = RoomFixture;

// Where slot s lies in the band when page 0 is shown.
Point basePlace(int s) { return {0, 115.0 * ((s - 1) % 5) + 1000.0 * ((s - 1) / 5)}; }
const Point kPark{Inventory::kParkX, Inventory::kParkY};

void expectAt(const Clip& c, Point p) {
    EXPECT_DOUBLE_EQ(c.x, p.x) << c.name;
    EXPECT_DOUBLE_EQ(c.y, p.y) << c.name;
}

TEST_F(InventoryBand, PickingUpFillsTheFirstEmptySlot) {
    pickUp({4, 9, 2});
    EXPECT_EQ(inSlot(1), 4);
    EXPECT_EQ(inSlot(2), 9);
    EXPECT_EQ(inSlot(3), 2);
    expectAt(obj(9), basePlace(2));
    EXPECT_TRUE(room->flag("n9"));
    EXPECT_FALSE(shown("room.object9"));
    // Taken items stay hidden when the scene is built again.
    tap("room.backbtn");
    tap("room.hit2");
    EXPECT_FALSE(shown("room.object9"));
    EXPECT_TRUE(shown("room.object1"));
}

TEST_F(InventoryBand, NextPageButtonFollowsTheItemCount) {
    // pages: how many times next_inv is tapped; the state of next_inv after that.
    struct Case { int items; int pages; bool nextEnabled; double nextAlpha; };
    const Case cases[] = {
        {5, 0, false, 0.5}, {6, 0, true, 1},    {10, 1, false, 0.5},
        {11, 1, true, 1},   {15, 2, false, 0.58}, {16, 2, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.items << " items, " << c.pages << " pages on");
        enterLevel();
        pickFirst(c.items);
        for (int p = 0; p < c.pages; ++p) tap("room.next_inv");
        EXPECT_EQ(room->page(), c.pages);
        EXPECT_EQ(shown("room.next_hit"), !c.nextEnabled);
        EXPECT_DOUBLE_EQ(room->child("next_inv")->alpha, c.nextAlpha);
        EXPECT_EQ(shown("room.prev_hit"), c.pages == 0);
        EXPECT_DOUBLE_EQ(room->child("prev_inv")->alpha, c.pages == 0 ? 0.5 : 1);
        // A disabled button's blocker takes the tap.
        tap("room.next_inv");
        EXPECT_EQ(room->page(), c.nextEnabled ? c.pages + 1 : c.pages);
    }
}

TEST_F(InventoryBand, PagesShowTheirFiveSlotsInTheFirstFivePlaces) {
    pickFirst(11);
    tap("room.next_inv");
    for (int s = 1; s <= 5; ++s) expectAt(slotClip(s), kPark);
    for (int s = 6; s <= 10; ++s) expectAt(slotClip(s), basePlace(s - 5));
    expectAt(obj(6), basePlace(1));
    expectAt(obj(11), basePlace(6));
    expectAt(obj(1), kPark);

    tap("room.next_inv");
    tap("room.prev_inv");
    EXPECT_EQ(room->page(), 1);
    expectAt(obj(7), basePlace(2));
    EXPECT_FALSE(shown("room.next_hit"));  // slot 11 holds an item
    EXPECT_DOUBLE_EQ(room->child("next_inv")->alpha, 1);
    tap("room.prev_inv");
    EXPECT_EQ(room->page(), 0);
    for (int s = 1; s <= 30; ++s) expectAt(slotClip(s), basePlace(s));
    expectAt(obj(1), basePlace(1));
    EXPECT_TRUE(shown("room.prev_hit"));
    EXPECT_DOUBLE_EQ(room->child("prev_inv")->alpha, 0.5);
    tap("room.prev_inv");  // swallowed on page 0
    EXPECT_EQ(room->page(), 0);
}

TEST_F(InventoryBand, RemovalInViewPacksOnceTheIconHasGone) {
    pickFirst(8);
    tap("room.next_inv");
    room->removeItem(7);  // the item in slot 7, in view on page 1
    EXPECT_FALSE(obj(7).visible);
    EXPECT_EQ(inSlot(7), 8);
    EXPECT_EQ(inSlot(8), 0);
    EXPECT_EQ(room->inv().obj[8].refid, 7);
    expectAt(obj(8), basePlace(3));  // where it stood while item 7's icon fades
    advance(RoomBase::kLeaveMs + RoomBase::kSlideSeconds * 1000 + 50);
    expectAt(obj(8), basePlace(2));  // slot 7's place while page 1 is shown
    EXPECT_EQ(room->page(), 1);
}

TEST_F(InventoryBand, RemovalFromTheFrontMovesEveryItemUpOne) {
    pickFirst(7);
    room->removeItem(1);
    for (int s = 1; s <= 6; ++s) EXPECT_EQ(inSlot(s), s + 1);
    EXPECT_EQ(inSlot(7), 0);
    advance(RoomBase::kLeaveMs + RoomBase::kSlideSeconds * 1000 + 50);
    expectAt(obj(2), basePlace(1));
    expectAt(obj(7), basePlace(6));
    EXPECT_FALSE(shown("room.next_hit"));  // slot 6 still taken
    room->removeItem(2);
    EXPECT_TRUE(shown("room.next_hit"));
}

// A used-up item is seen to go: a ghost of its icon shrinks and fades where it
// stood, taking no press, and the band packs only after it, never moving an
// item out from under a finger pressing it.
TEST_F(InventoryBand, AUsedUpIconFadesBeforeTheBandPacksAndNothingMovesUnderAFinger) {
    pickFirst(3);
    Clip& band = at("room.inventory");
    const size_t children = band.children().size();
    const Rect second = obj(2).screenBounds();
    ctx.stage.pointerDown({(second.left + second.right) / 2, (second.top + second.bottom) / 2});  // a finger on item 2
    room->removeItem(1);
    ASSERT_EQ(band.children().size(), children + 1);
    Clip& ghost = *band.children().back();
    EXPECT_TRUE(ghost.passThrough);
    advance(150);
    EXPECT_LT(ghost.alpha, 0.6);
    EXPECT_LT(ghost.scaleX, 0.7);
    expectAt(obj(2), basePlace(2));
    advance(RoomBase::kLeaveMs);
    EXPECT_EQ(band.children().size(), children);  // the ghost is gone
    expectAt(obj(2), basePlace(2));               // held under the finger
    ctx.stage.pointerUp({(second.left + second.right) / 2, (second.top + second.bottom) / 2});
    advance(100 + RoomBase::kSlideSeconds * 1000 + 50);
    expectAt(obj(2), basePlace(1));
    expectAt(obj(3), basePlace(2));
}

TEST_F(InventoryBand, PickUpLandingOnAPageBeforeTheOneShownIsParked) {
    pickFirst(6);
    tap("room.next_inv");
    room->removeItem(1);
    room->removeItem(2);  // four items left, in slots 1 to 4
    tap("room.object9");
    EXPECT_EQ(inSlot(5), 9);
    expectAt(obj(9), kPark);
    tap("room.prev_inv");
    expectAt(obj(9), basePlace(5));
}

TEST_F(InventoryBand, AnItemNeverHoldsTwoSlots) {
    pickUp({1, 2, 3});
    // A second pick-up of the same thing (a prop wiring it twice) keeps one slot.
    room->addfun(*room->child("object2"));
    EXPECT_EQ(takenSlots(), 3);
    // A second removal must not free the slot that packing gave to another item.
    room->removeItem(1);
    room->removeItem(1);
    EXPECT_EQ(inSlot(1), 2);
    EXPECT_EQ(inSlot(2), 3);
    EXPECT_EQ(takenSlots(), 2);
}

// Items not held wait in the band off the stage; a press that reaches one
// anyway selects nothing, while a held item still selects.
TEST_F(InventoryBand, OnlyAHeldItemCanBeSelected) {
    pickUp({4});
    room->selectfn(obj(9));
    EXPECT_EQ(room->selected(), 0);
    EXPECT_FALSE(obj(9).glow);
    room->selectfn(obj(4));
    EXPECT_EQ(room->selected(), 4);
    room->selectfn(obj(9));
    EXPECT_EQ(room->selected(), 4);
}

TEST_F(InventoryBand, CountedItemEntersWithItsFirstPieceAndCountsTheRest) {
    tap("room.hit4");
    Clip& txt = *obj(6).child("num_txt");
    struct Step { const char* piece; const char* flag; int count; bool complete; };
    const Step steps[] = {{"kpiece2", "k2", 1, false}, {"kpiece1", "k1", 2, false}, {"kpiece3", "k3", 3, true}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.piece);
        tap(std::string("room.") + s.piece);
        EXPECT_FALSE(shown(std::string("room.") + s.piece));
        EXPECT_TRUE(room->flag(s.flag));
        EXPECT_EQ(room->counter("ggcout"), s.count);
        EXPECT_EQ(txt.text, std::to_string(s.count));
        EXPECT_EQ(room->flag("ggvar"), s.complete);
        EXPECT_EQ(takenSlots(), 1);
        EXPECT_EQ(inSlot(1), 6);
    }
    EXPECT_EQ(room->debugState()["counters"]["ggcout"], 3);
    tap("room.backbtn");
    tap("room.hit4");
    for (const char* p : {"room.kpiece1", "room.kpiece2", "room.kpiece3"}) EXPECT_FALSE(shown(p)) << p;
}

TEST_F(InventoryBand, FreefunRemovesItsItemOnceAndOnlyWhenItsPuzzleIsSolved) {
    pickUp({7, 8});
    room->freefun1();  // "opentest" not set yet
    EXPECT_EQ(inSlot(1), 7);
    room->setFlag("opentest");
    room->freefun1();
    EXPECT_FALSE(obj(7).visible);
    EXPECT_EQ(inSlot(1), 8);
    EXPECT_TRUE(room->flag("fr1"));
    pickUp({9});
    room->freefun1();
    room->freefun2();  // no such removal in this room
    EXPECT_EQ(inSlot(1), 8);
    EXPECT_EQ(inSlot(2), 9);
    EXPECT_TRUE(obj(8).visible);
}

}  // namespace
}  // namespace esc::test
