// The prop clips of room 2, the study with the hidden door. Each prop shows the
// state of one piece of furniture; the working form (in its close-up) has
// pressable parts, the display form (in wider views) only shows the same frames.
#pragma once

#include "room/prop.h"

namespace esc {

// The wall mechanism: three buttons pressed in turn, then the drawer they free.
class r2_handle : public Prop {
    void onCreated() override;
};
class r2_handle_view : public Prop {
    void onCreated() override;
};

// Item 2's box inside its panel: unlocked by item 1, the lid rises in three
// steps behind the blocker and uncovers item 3.
class r2_boxx : public Prop {
    void onCreated() override;
};

// Item 4's little box: its latch opens it on item 5.
class r2_box4 : public Prop {
    void onCreated() override;
};

// A clue card: pressing its back turns it over to the clue.
class r2_card : public Prop {
    void onCreated() override;
};

// Item 12, the colour box: its latch opens it on four dials; solved, it holds item 13.
class r2_colorbox : public Prop {
    void onCreated() override;
};

// A holder in its close-up (the cups, the urn, the tile door, the mirror): the
// scene items inside it can be picked up once it is open.
class r2_holder : public Prop {
    void onCreated() override;
};
// The same holder seen from further away: what lies in it is only drawn, and
// the cups show their tiles in their starting order.
class r2_holder_view : public Prop {
    void onCreated() override;
};

// One of the mirror's four screws: turns out in six 100 ms steps; when the last
// one is out, the mirror swings open 300 ms later.
class r2_scrow : public Prop {
    void onCreated() override;
};

// The chest on the floor: opened by item 7 (close view of its lock), open with
// item 8 inside (the chest's own scene).
class r2_cluebox : public Prop {
    void onCreated() override;
};
class r2_cluebox_open : public Prop {
    void onCreated() override;
};

// The cupboard: its doors swing open (close view of the lock), and the main
// scene shows it open on its shelves and the hidden door at its back.
class r2_alamary : public Prop {
    void onCreated() override;
};
class r2_alamary_open : public Prop {
    void onCreated() override;
};

// The standing lamp: the bulb goes in (close view of the socket) and the lamp
// lights the corner.
class r2_light : public Prop {
    void onCreated() override;
};
class r2_light_lit : public Prop {
    void onCreated() override;
};

// The hidden door: its lock turns (close view), and the open door is the way out.
class r2_escapeway : public Prop {
    void onCreated() override;
};
class r2_escapeway_door : public Prop {
    void onCreated() override;
};

// Item 2's examine panel: the box's keyhole takes item 1.
class r2_panel1 : public Prop {
    void onCreated() override;
};

}  // namespace esc
