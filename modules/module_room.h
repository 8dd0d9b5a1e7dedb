// A level module at play: its room is a Room running the module's RoomDef,
// its props are Props whose frame actions come from the module's lists, its
// puzzles are the game's puzzle families configured by the module's rows.
// installModule puts a checked module's symbols (read under names of their
// own, each load apart from every other) into the library, shared with the
// module rather than copied, and binds them to these.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "modules/module.h"
#include "modules/module_prop.h"
#include "platform/services.h"
#include "room/prop.h"
#include "room/room.h"

namespace esc {

struct Context;

class ModuleRoom : public Room {
public:
    explicit ModuleRoom(std::shared_ptr<const Module> module) : Room(module->room), module_(std::move(module)) {}
    const Module& module() const { return *module_; }
    // As a built-in room's: the class is the room's own name ("level7").
    nlohmann::json debugState() const override {
        nlohmann::json j = Room::debugState();
        j["class"] = module_->roomSymbol();
        return j;
    }

private:
    std::shared_ptr<const Module> module_;
};

// The room of a checked module, ready to be added to the level screen, or
// null with faults.
std::shared_ptr<Clip> installModule(Context& ctx, const std::shared_ptr<const Module>& module, std::vector<std::string>& faults);

// The game's module loader: reads and checks the bytes, then installs them.
class GameModuleLoader : public ModuleLoader {
public:
    explicit GameModuleLoader(Context& ctx, ModuleLimits limits = {}) : ctx_(ctx), limits_(limits) {}
    ModuleLoad load(int level, const std::vector<uint8_t>& bytes) override;

private:
    Context& ctx_;
    ModuleLimits limits_;
};

}  // namespace esc
