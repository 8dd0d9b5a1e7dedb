// The module reader: turns the bytes of a level module file into a Module,
// checking everything in it first. A module with any fault is refused whole;
// every fault is named as "level7: room.uses[3].targets[0]: no use target
// hitobj12". The format is described in modules/README.md.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "modules/module.h"

namespace esc {

struct Context;

struct ModuleRead {
    std::shared_ptr<const Module> module;  // null when refused
    std::vector<std::string> faults;
};

// Reads the module of `level`. The context's library holds the game's own
// symbols: a module may place those that are plain art (no class of the game's
// code behind them). Nothing is added to the library.
ModuleRead readModule(std::string_view bytes, int level, Context& ctx, const ModuleLimits& limits = {});

}  // namespace esc
