// The puzzle classes, one line each.
#include "puzzles/register.h"

namespace esc {
void registerPuzzleClasses(SymbolLibrary&) {}
}  // namespace esc
