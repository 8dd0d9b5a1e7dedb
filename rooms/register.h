// Binds the built-in rooms (level1 .. level5) and their prop classes to their symbols.
#pragma once

#include "platform/library.h"

namespace esc {
void registerRoomClasses(SymbolLibrary& library);
}
