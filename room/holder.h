// Holder props: furniture that shows scene items inside it once it is open (a
// cupboard, a cup, a box). Both forms take their frames from the room's scene
// restores; they differ only in what a press on an item does.
//
// HolderProp, the working form in the holder's close-up: every object<k>
// directly inside it is picked up by a press (the room's addfun), on every
// frame, and stays hidden once taken. HolderView, the display form seen from
// further away: the same items are only drawn, and hidden once taken.
#pragma once

#include "room/prop.h"

namespace esc {

class HolderProp : public Prop {
protected:
    void onCreated() override;
};

class HolderView : public Prop {
protected:
    void onCreated() override;
};

}  // namespace esc
