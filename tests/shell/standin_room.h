// A stand-in room for the shell's tests (not part of the game). It keeps the
// contract a real room has with the shell: its first start begins its level's
// clock; its exit hides the options button, scores and saves the level and,
// 400 ms later, stops the clock and shows the level-complete screen.
// hit1 shows its second scene, so tests can see a room keep its scene; there
// the back key goes back to the first, as a close-up's Back button would.
#pragma once

#include "platform/clip.h"
#include "shell/level_host.h"

namespace esc::test {

class ShellStandinRoom : public Clip, public BackKeyTarget {
public:
    int level = 1;
    int starts = 0;  // how many times this room began its clock
    void exitSequence();
    bool goBack() override;
    nlohmann::json debugState() const override;

protected:
    void onCreated() override;
};

}  // namespace esc::test
