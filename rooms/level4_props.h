// The prop clips of room 4, the sitting room with the fireplace. Each prop shows
// the state of one piece of furniture; the working form (in its close-up) has
// pressable parts, the display form (in wider views) shows the same frames and
// hides what was taken.
#pragma once

#include "room/prop.h"

namespace esc {

// The alarm clock: its alarm button rings, the back opens on two buttons.
class r4_clock : public Prop {
    void onCreated() override;
};
class r4_clock_view : public Prop {
    void onCreated() override;
};

// The meter on the wall: two sockets for the clock's buttons, then a timing
// game. A needle sweeps round a dial with red and blue stretches while each of
// the two catch buttons has a lamp that blinks; a press counts when the
// button's lamp is lit and the needle is on its colour. Both caught: won.
class r4_meter : public Prop {
public:
    // Whether a press on s1 / s2 counts now (the frames r1, r2 and rr1 show).
    bool firstWindowOpen() const;
    bool secondWindowOpen() const;
    bool firstMark() const { return mark1_; }
    bool secondMark() const { return mark2_; }

protected:
    void onCreated() override;

private:
    void startGame();
    void press(int which);
    bool mark1_ = false, mark2_ = false;
};

// The bookshelf: a loose book comes out, and behind it the dial lock; once the
// lock is open, the shelf holds item 2.
class r4_bookstall : public Prop {
    void onCreated() override;
};

// The blue box and the stones: opened by an item, they move in five steps
// behind the blocker and then offer what lay inside or under them.
class r4_opener : public Prop {
    void onCreated() override;
};

// The tablet bottle: its label is the picture of the flower puzzle in the
// order that puzzle starts in; open, it holds five tablets.
class r4_tabbottle : public Prop {
    void onCreated() override;
};
class r4_tabbottle_view : public Prop {
    void onCreated() override;
};

// The hole panel close up, with its five press points.
class r4_holes : public Prop {
    void onCreated() override;
};

// The lamp: lit by item 4 in one step.
class r4_lamp : public Prop {
    void onCreated() override;
};

// The pot: lifted, it shows the picture under it; pressed again, the picture close up.
class r4_pot : public Prop {
    void onCreated() override;
};

// The fireplace, being lit (its close-up), burning (the hearth), and seen from afar.
class r4_fire_lighting : public Prop {
    void onCreated() override;
};
class r4_fire : public Prop {
    void onCreated() override;
};
class r4_fire_view : public Prop {
    void onCreated() override;
};

// The tape player and the television: the tape goes in, the picture comes up.
class r4_player : public Prop {
    void onCreated() override;
};
class r4_tv : public Prop {
    void onCreated() override;
};

// The exit door's lock (its close-up) and the door itself.
class r4_lock : public Prop {
    void onCreated() override;
};
class r4_door : public Prop {
    void onCreated() override;
};

// Panel 1's yellow box: its catch uncovers the dial lock; open, it holds item 9.
class r4_yboxx : public Prop {
    void onCreated() override;
};
// Panel 2's card: pressed, it turns over to its picture.
class r4_card : public Prop {
    void onCreated() override;
};
// Panel 3's black book: its clasp opens, item 9 unlocks its cover, and the
// magnifier reads the word on its page.
class r4_blackbook : public Prop {
    void onCreated() override;
};
class r4_glass : public Prop {
    void onCreated() override;
};

}  // namespace esc
