// The prop clips of room 3, the clockmaker's parlour. The furniture that only
// opens to show what lies inside (cupboards, cups, boxes) uses the holder props
// of room/holder.h; the classes here are the props that do more.
#pragma once

#include "room/prop.h"

namespace esc {

// The box of item 1, 2, 3 or 4 in its panel: its catch box<n> opens it, and the
// puzzle piece puzclue<n+4> inside is taken as one of the counted pieces.
class r3_box : public Prop {
    void onCreated() override;
};

// A clue card in a panel (item 6's, item 15's): pressing its back turns it over.
class r3_card : public Prop {
    void onCreated() override;
};

// Item 8's and item 9's stick in their panels: pressing the stick splits it and
// shows what was inside (item 10, item 11).
class r3_stick : public Prop {
    void onCreated() override;
};

// The green book of item 12: two covers open on a slot that takes item 13;
// then its page turns behind the blocker and shows the number cups' code.
class r3_greenbook : public Prop {
    void onCreated() override;
};

// The number box of item 14: its catch shows six dials; solved, it holds item 15.
class r3_boxxx : public Prop {
    void onCreated() override;
};

// The piece frame on the swap cup's door: each piece laid shows one more of
// them, and the fourth turns the frame into the sixteen-tile puzzle.
class r3_puzclick : public Prop {
    void onCreated() override;
};

// The wall clock: its glass opens, item 7 winds it, it strikes in five steps
// behind the blocker and its drawer holds item 9. The display form shows only
// whether the drawer still holds it.
class r3_clocker : public Prop {
    void onCreated() override;
};
class r3_clocker_view : public Prop {
    void onCreated() override;
};

// The lamp on the side table: item 16 goes into its socket, the switch lights
// it after a moment, and the light shows the card that leads to the door's code.
class r3_zoomlite : public Prop {
    void onCreated() override;
};

// The door: open, it is the way out.
class r3_escapeway : public Prop {
    void onCreated() override;
};

// Item 10's examine panel: the clue of item 11 fits onto it.
class r3_panel8 : public Prop {
    void onCreated() override;
};

}  // namespace esc
