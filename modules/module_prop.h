// ModuleProp: a prop of a level module. Its frame actions are the module's
// list for its symbol: the prop toolkit's calls (steps, pick-ups, targets),
// presses that decide on the room's flags, frames shown by a condition,
// holders, numbered pieces, drags, timed games and codes. What a press does
// is a list of steps (flags, frames, scenes, sounds, tones, delays, choices),
// run here; a step that changes the room still runs when its delay ends after
// the prop has gone, one that draws the prop is then skipped.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "modules/module.h"
#include "room/prop.h"

namespace esc {

class ModuleProp : public Prop {
public:
    ModuleProp(std::shared_ptr<const Module> module, const PropDef& def) : module_(std::move(module)), def_(def) {}

    // Runs steps for the prop (null: it is gone; only the room's part runs).
    // `pressed` is the part that was pressed, for a refusal's shake.
    static void run(const std::shared_ptr<const Module>& module, RoomBase& room, const std::weak_ptr<Clip>& prop,
                    const std::vector<Step>& steps, Clip* pressed);

protected:
    void onCreated() override;
    void onDiscarded() override;

private:
    void press(const PropAction& a);
    void grab(const PropAction& a);
    void follow();
    void letGo();
    void settle(bool released);
    // The part at a path, or the prop itself for "".
    Clip* target(const std::string& path);
    void wirePress(const std::string& path, std::function<void()> fn);
    void startTimed(const PropAction& a);
    void timedPress(const PropAction& a, size_t which);
    void codeKey(const PropAction& a, int key);
    // The frames an action is wired on: its own, or every frame (0).
    void eachFrame(const PropAction& a, std::function<void()> fn);

    std::shared_ptr<const Module> module_;  // keeps def_ alive
    const PropDef& def_;
    const PropAction* held_ = nullptr;      // the drag under the finger
    double value_ = 0;                      // where the drag stands: degrees, or 0..1 along its line
    bool followed_ = false;
    std::map<const PropAction*, std::vector<bool>> caught_;  // timed games: the buttons caught
    std::map<const PropAction*, size_t> entered_;            // codes: keys right so far
};

}  // namespace esc
