// The prop clips of room 1, the flat with the golden eggs. A prop shows one
// piece of furniture in its states, one frame each; its frame 1 brings it back
// to the state the room's flags remember, so a scene shown again shows the
// furniture as the player left it. The forms seen from the hub pages only show
// the same frames (l1_view).
//
// A use target of this room takes one item: it works when that item's use flag
// h<k> is up (the item was the last one pressed in the inventory), and then
// asks the room to take the item away (mi<k>); otherwise it only ends the
// selection.
#pragma once

#include <string>

#include "puzzles/dial_lock.h"
#include "room/prop.h"

namespace esc {

class level1;

class Prop1 : public Prop {
protected:
    level1* r1() const;
    // The child at `path` takes item k: with its use flag up the child is
    // disarmed, the removal `request` made, then `used` runs and the glow goes;
    // without it only the selection ends.
    void takes(const std::string& path, int k, std::string request, std::function<void()> used,
               std::string line = RoomBase::kNeedsSomething);
    // The child stops reacting to presses.
    void disarm(const std::string& path);
    // Frame 1 shows frame `last` at once when the room's flag says the change was made.
    void restoreOn(std::string when, int last);
};

// Plain props: a press, a change, a product.
class l1_pillow : public Prop1 { void onCreated() override; };   // the bed's pillow over item 3
class l1_flower : public Prop1 { void onCreated() override; };   // the tulips over item 8
class l1_draw : public Prop1 { void onCreated() override; };     // the cupboard's cup over egg 1
class l1_dress : public Prop1 { void onCreated() override; };    // the coat: belt and four buttons, item 2
class l1_pillow2 : public Prop1 { void onCreated() override; };  // the armchair's cushion over item 16
class l1_book : public Prop1 { void onCreated() override; };     // item 7 opened: the bookcase's code
class l1_wrap : public Prop1 { void onCreated() override; };     // one layer of item 12's wrapping
class l1_remote : public Prop1 { void onCreated() override; };   // item 14 made to work: item 20
class l1_table : public Prop1 { void onCreated() override; };    // the table whose drawer holds puzzle1

// Use targets with timed steps.
class l1_hits : public Prop1 { void onCreated() override; };     // the planter: item 8 digs up item 9
class l1_hitg : public Prop1 { void onCreated() override; };     // the birdcage: item 9 brings egg 2
class l1_keybox : public Prop1 { void onCreated() override; };   // the chest: item 16 opens on egg 3
class l1_gum : public Prop1 { void onCreated() override; };      // the plaque: item 6 scrapes its gum off
class l1_hitmc : public Prop1 { void onCreated() override; };    // item 2's box: item 6 opens it on item 4
class l1_winder : public Prop1 { void onCreated() override; };   // the clock's winding hole takes item 4
class l1_tv : public Prop1 { void onCreated() override; };       // the television takes item 20
class l1_door : public Prop1 { void onCreated() override; };     // the way out takes item 19

// Locks and the rest.
// The row of four dials on the bookcase's compartment (three sky signs) and on
// the desk drawer (the digits 1 to 5): dial locks of their own, shown on frame 1
// of their prop, which opens on the lock's solution.
class l1_bookdials : public DialLock { public: l1_bookdials(); };
class l1_drawerdials : public DialLock { public: l1_drawerdials(); };
class l1_booklock : public Prop1 { void onCreated() override; };  // the bookcase: sun star star sun
class l1_drawer : public Prop1 { void onCreated() override; };    // the desk drawer dra: 4 2 4 5

class l1_micro : public Prop1 {  // the safe's keypad: 1 5 9
public:
    // How long the display stays red on a wrong code.
    static constexpr double kWrongMs = 600;

private:
    void onCreated() override;
    void press(int digit);
    // The display under the keys: the digits typed, red after a wrong one.
    void show(const std::string& typed, bool wrong);
    int expected_ = 0;
    std::string typed_;
    int attempt_ = 0;  // moves on with every key, so a late clearing leaves a newer try alone
};

class l1_clock : public Prop1 {  // the clock: two hands that follow the finger
public:
    static constexpr int kSmallOffset = 195, kBigOffset = 109;
    static constexpr const char* kNotWound = "The hands are stuck. The clock needs winding first.";
    // The rotation of a hand that points from its pivot towards p, in whole degrees.
    static int handRotation(Point pivot, Point p, int offset);
    // Wound, the clock outlines where each hand can be taken.
    static void showGrips(RoomBase& r);

protected:
    void onCreated() override;
    void onDiscarded() override;

private:
    void grab(const std::string& hand);
    void follow();
    void letGo();
    std::string held_;
    bool followed_ = false;  // a frame tick has turned the held hand since the press
};

class l1_tray : public Prop1 { void onCreated() override; };  // the egg tray: three eggs give item 18
class l1_box4 : public Prop1 { void onCreated() override; };  // item 3's box: four tokens give item 19

// What the hub pages and wider scenes show of a piece of furniture: the frame
// its flags call for, and no picture of what has been taken from it.
class l1_view : public Prop1 { void onCreated() override; };

}  // namespace esc
