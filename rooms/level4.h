// Room 4: the sitting room with the fireplace. The player wakes the alarm
// clock for two buttons that start the meter on the wall, wins its timing game
// for the bookshelf's dial lock, opens the blue box, turns the tablet bottle's
// picture right, fills the five holes of the cupboard with tablets, lights the
// lamp, lifts the stones, lights the fire, plays the tape on the television,
// picks the right pieces, reads the pot, opens the yellow box and the black
// book, spells the word of the letter box and unlocks the door.
#pragma once

#include <array>

#include "room/room.h"

namespace esc {

// The hole panel of the cupboard: each of its five press points sets a flag and
// turns one of the five pieces of its picture (they are not in the same order).
struct HolePoint {
    int point;        // clcr<point>
    const char* flag;
    int piece;        // s<piece>
};
inline constexpr std::array<HolePoint, 5> kHolePoints{{
    {1, "ph7", 3}, {2, "ph8", 5}, {3, "ph9", 2}, {4, "ph10", 1}, {5, "ph11", 4}}};

// Whether every press point of the hole panel has been pressed.
bool allHolePoints(const RoomBase& r);

// The tables of room 4: its scenes, how each is rebuilt from the flags, the
// rules of use, the panels, the counted items and the removals.
RoomDef level4Def();

class level4 : public Room {
public:
    level4() : Room(level4Def()) {}
};

}  // namespace esc
