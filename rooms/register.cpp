// The room registry: the shell creates "level<lev>" by symbol name, and the
// library builds it with the class bound here.
#include "rooms/register.h"

namespace esc {
void registerRoomClasses(SymbolLibrary&) {}
}  // namespace esc
