// Binds the shell's classes to their asset symbols, and checks that the art
// holds what the shell drives by name.
#pragma once

#include <string>
#include <vector>

#include "platform/library.h"

namespace esc {
void registerShellClasses(SymbolLibrary& library);

// The instances without which the game cannot be played through (the Play
// button, the level buttons, the room holder, the options panel, ...), each
// missing one as "file: symbols.<symbol>.children: no child '<name>' (what it is)".
std::vector<std::string> shellAssetFaults(const SymbolLibrary& library);
}  // namespace esc
