// Room: the common behaviour of the rooms of levels 2 to 5 — scenes as frames
// with a back stack, the one-time start, the blocker, the exit sequence — and
// the members that props and puzzles reach through the shell's bgClip.
//
// First cut: the members props and puzzles rely on. The framework fills in the rest.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clip.h"

namespace esc {

class Room : public Clip {
public:
    // The current room of the clip's stage (the shell's bgClip), or null.
    static Room* current(const Clip& anyClip);

    // Progress flags: all false when the room is made, set at most once, never stored.
    bool flag(std::string_view name) const;
    void setFlag(std::string_view name, bool on = true);

    // freefun1 .. freefun4: the removals called by puzzles (each runs once, when
    // its condition flag is set).
    virtual void freefun(int n);

    // Shows one of the room's scenes by label; its hook runs as for any move.
    void showScene(std::string_view label) { gotoAndStop(label); }

protected:
    std::map<std::string, bool, std::less<>> flags_;
};

}  // namespace esc
