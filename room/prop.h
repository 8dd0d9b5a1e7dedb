// Prop: the base of a room's prop clips (furniture, boxes, clue cards, doors).
// A prop reaches its room, runs stepped animations and wires its pressable
// children to the room's operations; a prop class is a few lines in onCreated:
//
//   class boxx : public Prop {
//       void onCreated() override {
//           stepEvery(300, 2, 4);           // frames 2..4 each show the next after 300 ms
//           unblockOn(5);                   // the room's part of frame 5
//           onFrame(5, [this] { pickable("object3"); });  // what the prop shows
//       }
//   };
//
// Two kinds of frame action. Display actions (onFrame) draw and wire the prop
// itself. Room effects (roomOn and the short forms flagOn, unblockOn,
// sceneAfter, exitOn) change the room: flags, the blocker, removals, moves.
// A stepped animation runs on the room's clock, so when the player leaves the
// scene mid-way and the prop is thrown away, the room still walks the rest of
// the chain and makes every room effect on it, at the same pace; the prop shows
// its final state when its scene is built again (the room's restore tables).
// Room effects must not touch the prop: they receive the room only.
//
// Actions add up: every action of a frame runs, in the order it was declared,
// each time the frame is shown.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clip.h"
#include "room/room_base.h"

namespace esc {

// A prop's frame actions, shared with the room so that a chain can finish
// after the prop is gone.
struct PropScript {
    struct Action {
        std::function<void()> display;              // the prop's own drawing and wiring
        std::function<void(RoomBase&)> roomEffect;  // what it does to the room
        double stepMs = -1;                         // >= 0: a step to `next` after stepMs
        int next = 0;
    };
    std::map<int, std::vector<Action>> frames;
};

class Prop : public Clip {
public:
    // The room the prop stands in: its nearest room ancestor, else the shell's
    // current room. Null only outside any room.
    RoomBase* room() const;

protected:
    // --- frame actions (run every time the frame is shown) ---
    void onFrame(int frame, std::function<void()> fn);
    // A room effect of the frame; made also when the chain reaches the frame
    // after the prop is gone.
    void roomOn(int frame, std::function<void(RoomBase&)> fn);
    void flagOn(int frame, std::string flag);
    void unblockOn(int frame);
    // Frames from..to each show the next frame after ms (if still on that frame).
    void stepEvery(double ms, int from, int to);
    // The frames in the order given, each after ms: {3, 5, 6, 8} shows 3, then
    // 5, 6 and 8 (the first is shown by whoever starts the chain).
    void stepThrough(double ms, std::vector<int> frames);
    // Frame `frame` makes the room show `label` after ms.
    void sceneAfter(int frame, double ms, std::string label);
    // Frame `frame` runs the room's exit sequence (the exit prop's final frame).
    void exitOn(int frame);

    // --- things to do inside a display action ---
    // The child at a dotted path below this prop, or null.
    Clip* part(std::string_view path) const;
    // A press on the child runs fn. The latest wiring wins: a child kept across
    // frames does what the frame shown says.
    void pressable(std::string_view path, std::function<void()> fn);
    // One more handler on the child's press, after those already wired (wired
    // once per key, however often the frame is shown).
    void alsoPressable(std::string_view path, std::string key, std::function<void()> fn);
    // A scene item object<k> inside the prop: hidden once taken, else a press
    // picks it up (the room's addfun).
    void pickable(std::string_view path);
    // Drawn only: hidden once taken, not pressable.
    void hideIfTaken(std::string_view path);
    // A piece of counted item `handler` (1: addfun1, 2: addfun2) inside the prop:
    // hidden once its own flag is set, else a press picks it up. pieceDrawn is
    // the display form's: hidden once taken, not pressable.
    void piece(std::string_view path, int handler);
    void pieceDrawn(std::string_view path, int handler);
    // A use target hitobj<k> inside the prop (the room's hitfunction).
    void useTarget(std::string_view path);
    // A press sets the room flag and shows the prop's frame `frame`.
    void flagAndFrame(std::string_view path, std::string flag, int frame);
    // Hides the room's blocker stop_mc / shows it.
    void unblock() const;
    void blockRoom() const;
    // Shows the next frame after ms, if the prop is still on the frame it was on.
    void nextAfter(double ms);
    bool flag(std::string_view name) const;
    void setFlag(std::string_view name) const;

private:
    void add(int frame, PropScript::Action a);
    void runFrame(int frame);
    void scheduleStep(int from, double ms, int next);

    std::shared_ptr<PropScript> script_ = std::make_shared<PropScript>();
};

}  // namespace esc
