// Binds every puzzle class to its asset symbol.
#pragma once

#include "platform/library.h"

namespace esc {
void registerPuzzleClasses(SymbolLibrary& library);
}
