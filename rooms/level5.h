// Room 5: the bell room. A picture puzzle on the wall opens the button
// cupboard; its four buttons hang the bells on the stand, whose ringing opens
// the cup; the cup's crank winds out the table's drawer, whose box takes a
// shape lock; its key opens the chest with the gear and the battery; the gear
// starts the ball maze of the machine, the battery in the hollow book powers
// its last gate; the solved maze shows the code of the key cupboard, and its
// key opens the door.
#pragma once

#include "room/room.h"

namespace esc {

// The tables of room 5: its scenes, how each is rebuilt from the flags, the
// rules of use, the panels, the four buttons and the removals of the puzzles.
RoomDef level5Def();

class level5 : public Room {
public:
    level5() : Room(level5Def()) {}
};

}  // namespace esc
