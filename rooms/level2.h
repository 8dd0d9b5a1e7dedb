// Room 2: the study with the hidden door. The player opens, one after the other,
// a wall mechanism, a box, two cups with tile lids, a mirror held by four screws,
// a tile door, a chest, a dial urn and the cupboard, lights the lamp, opens the
// colour box and leaves through the door at the back of the cupboard.
#pragma once

#include "room/room.h"

namespace esc {

// The tables of room 2: its scenes, how each is rebuilt from the flags, the
// rules of use, the panels and the removals called by the puzzles.
RoomDef level2Def();

class level2 : public Room {
public:
    level2() : Room(level2Def()) {}
};

}  // namespace esc
