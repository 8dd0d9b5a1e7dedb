// Prop: the base of a room's prop clips (furniture, boxes, clue cards, doors).
// A prop reaches its room, runs stepped animations and wires its pressable
// children to the room's operations; a prop class is a few lines in onCreated:
//
//   class boxx : public Prop {
//       void onCreated() override {
//           stepEvery(300, 2, 4);             // frames 2..4 each show the next after 300 ms
//           onFrame(5, [this] { pickable("object3"); unblock(); });
//       }
//   };
//
// Frame actions add up: several onFrame / stepEvery calls for one frame all run,
// in the order they were made, every time the frame is shown.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clip.h"
#include "room/room.h"

namespace esc {

class Prop : public Clip {
public:
    // The room the prop stands in: its nearest Room ancestor, else the shell's
    // current room. Null only outside any room.
    Room* room() const;

protected:
    // --- frame actions (run every time the frame is shown) ---
    void onFrame(int frame, std::function<void()> fn);
    // Frames from..to each show the next frame after ms (if still on that frame).
    void stepEvery(double ms, int from, int to);
    // Frame `frame` makes the room show `label` after ms (the room's call: it
    // happens even if the prop is gone by then).
    void sceneAfter(int frame, double ms, std::string label);
    // Frame `frame` runs the room's exit sequence (the exit prop's final frame).
    void exitOn(int frame);

    // --- things to do inside a frame action ---
    // The child at a dotted path below this prop, or null.
    Clip* part(std::string_view path) const;
    // A press on the child runs fn (wired once, however often the frame is shown).
    void pressable(std::string_view path, std::function<void()> fn);
    // A scene item object<k> inside the prop: hidden once taken, else a press
    // picks it up (the room's addfun).
    void pickable(std::string_view path);
    // Drawn only: hidden once taken, not pressable.
    void hideIfTaken(std::string_view path);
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
    void runFrame(int frame);
    std::map<int, std::vector<std::function<void()>>> actions_;
};

}  // namespace esc
