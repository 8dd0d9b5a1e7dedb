// Binds the shell's classes to their asset symbols.
#pragma once

#include "platform/library.h"

namespace esc {
void registerShellClasses(SymbolLibrary& library);
}
