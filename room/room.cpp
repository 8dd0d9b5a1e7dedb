// Room: the common behaviour of rooms 2 to 5.
#include "room/room.h"

#include "shell/mainclass.h"

namespace esc {

Room* Room::current(const Clip& anyClip) {
    Mainclass* shell = Mainclass::of(anyClip);
    return shell ? dynamic_cast<Room*>(shell->bgClip()) : nullptr;
}

bool Room::flag(std::string_view name) const {
    auto it = flags_.find(name);
    return it != flags_.end() && it->second;
}

void Room::setFlag(std::string_view name, bool on) {
    if (on) flags_[std::string(name)] = true;
    else if (auto it = flags_.find(name); it != flags_.end()) it->second = false;
}

void Room::freefun(int) {}

}  // namespace esc
