// The prop clips of room 5, the bell room. Each prop shows the state of one
// piece of furniture; the working form (in its close-up) has pressable parts,
// the display form (in wider views) only shows the same frames.
#pragma once

#include "room/prop.h"

namespace esc {

// The button cupboard: open (frame 2), it holds the four bell buttons.
class r5_ballcupboard : public Prop {
    void onCreated() override;
};
class r5_ballcupboard_view : public Prop {
    void onCreated() override;
};

// The bell stand: with its four bells hung (frame 2), its clapper ball rings
// them one after the other, s3, s4, s1, s2; the order is the cup's code.
class r5_dingbell : public Prop {
public:
    static constexpr double kFirstGap = 300;   // s3 -> s4
    static constexpr double kLaterGap = 350;   // s4 -> s1 -> s2
    // The bells in the order they ring.
    static constexpr int kOrder[4] = {3, 4, 1, 2};
    static constexpr int kRest = 22;            // a rung bell hangs still again

private:
    void onCreated() override;
    void ring(int i);
};

// One bell of the stand: frame 1 an empty hook, frame 2 hung; played from
// frame 2 it swings and comes to rest on frame 22, where it lets the room go.
class r5_bell : public Prop {
    void onCreated() override;
};

// The cup on the sideboard: open, it holds the crank and the folded paper.
class r5_scrowcup : public Prop {
    void onCreated() override;
};
class r5_scrowcup_view : public Prop {
    void onCreated() override;
};

// The key cupboard under the cup: open, it holds the door key.
class r5_keycupboard : public Prop {
    void onCreated() override;
};
class r5_keycupboard_view : public Prop {
    void onCreated() override;
};

// The table: the crank winds its drawer out in four steps; the drawer holds the black box.
class r5_table : public Prop {
    void onCreated() override;
};
class r5_table_view : public Prop {
    void onCreated() override;
};

// The chest: the key opens it in five steps; inside lie the gear and the battery.
class r5_boxx : public Prop {
    void onCreated() override;
};
class r5_boxx_view : public Prop {
    void onCreated() override;
};

// The door's lock: the key turns in four steps, then the room shows the door.
class r5_lock : public Prop {
    void onCreated() override;
};
// The door itself: open (frame 6), it lets the player out.
class r5_door : public Prop {
    void onCreated() override;
};

// The black box of item 2 (panel 1): its lid shows the shape lock; solved, the key lies inside.
class r5_brbox : public Prop {
    void onCreated() override;
};

// The hollow book of item 7 (panel 2): opened, its battery place takes item 5.
class r5_books : public Prop {
    void onCreated() override;
};

// The folded paper of item 9 (panel 3): unfolded, it shows the shapes of the box's lock.
class r5_clue : public Prop {
    void onCreated() override;
};

}  // namespace esc
