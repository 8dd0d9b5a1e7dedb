// Room 3: the clockmaker's parlour. Four boxes give the pieces of a picture
// frame, the picture opens the swap cup, its card opens the key cupboard, a key
// winds the clock, ten sticks scattered over the room fill the stick frame in
// the book cupboard, the green book's page opens the number cups, the number
// box gives the window card, the coloured window opens the little box with the
// lamp, and the lamp's light shows the door's code.
#pragma once

#include "room/room.h"

namespace esc {

// The tables of room 3: its scenes, how each is rebuilt from the flags, the
// rules of use, the panels, the two counted items and the removals.
RoomDef level3Def();

class level3 : public Room {
public:
    level3() : Room(level3Def()) {}
};

}  // namespace esc
