#include "modules/module_room.h"

#include "modules/module_reader.h"
#include "platform/context.h"
#include "puzzles/ball_maze.h"
#include "puzzles/dial_lock.h"
#include "puzzles/tile_swap.h"

namespace esc {

namespace {

// The puzzle families a module configures: the game's class, kept with the
// module whose row it reads.
class ModuleDialLock : public DialLock {
public:
    ModuleDialLock(std::shared_ptr<const Module> m, const DialLockRules& rules) : DialLock(rules), module_(std::move(m)) {}

private:
    std::shared_ptr<const Module> module_;
};

class ModuleTileSwap : public TileSwap {
public:
    ModuleTileSwap(std::shared_ptr<const Module> m, const TileSwapRules& rules) : TileSwap(rules), module_(std::move(m)) {}

private:
    std::shared_ptr<const Module> module_;
};

class ModuleBallMaze : public puzzenter {
public:
    ModuleBallMaze(std::shared_ptr<const Module> m, const BallMazeRules& rules) : puzzenter(rules), module_(std::move(m)) {}

private:
    std::shared_ptr<const Module> module_;
};

}  // namespace

void ModuleProp::onCreated() {
    for (const PropAction& a : def_.actions) {
        const std::string& d = a.action;
        if (d == "stepEvery") stepEvery(a.ms, a.from, a.to);
        else if (d == "stepThrough") stepThrough(a.ms, a.frames);
        else if (d == "flagOn") flagOn(a.frame, a.flag);
        else if (d == "unblockOn") unblockOn(a.frame);
        else if (d == "blockOn") roomOn(a.frame, [](RoomBase& r) { r.block(true); });
        else if (d == "sceneAfter") sceneAfter(a.frame, a.ms, a.scene);
        else if (d == "exitOn") exitOn(a.frame);
        else if (d == "nextAfter") onFrame(a.frame, [this, ms = a.ms] { nextAfter(ms); });
        else if (d == "pickable") onFrame(a.frame, [this, &a] { pickable(a.path); });
        else if (d == "hideIfTaken") onFrame(a.frame, [this, &a] { hideIfTaken(a.path); });
        else if (d == "useTarget") onFrame(a.frame, [this, &a] { useTarget(a.path); });
        else if (d == "piece") onFrame(a.frame, [this, &a] { piece(a.path, a.handler); });
        else if (d == "pieceDrawn") onFrame(a.frame, [this, &a] { pieceDrawn(a.path, a.handler); });
        else if (d == "flagAndFrame") onFrame(a.frame, [this, &a] { flagAndFrame(a.path, a.flag, a.to); });
    }
}

std::shared_ptr<Clip> installModule(Context& ctx, const std::shared_ptr<const Module>& m, std::vector<std::string>& faults) {
    // Every load gets symbol names of its own: a module downloaded again never
    // meets the clips of the last one, and no name can reach the game's own
    // symbols ('/' is not allowed in a module's names).
    static int serial = 0;
    std::string prefix = m->roomSymbol() + "#" + std::to_string(++serial) + "/";
    // Held by every clip built from the module's symbols (the room first):
    // once the level is left and its last clip freed, the symbols and the
    // classes below leave the library, and with them the module itself.
    std::shared_ptr<const void> unloadWithLastClip = ctx.library.holdGroup(prefix);
    nlohmann::json doc = {{"symbols", nlohmann::json::object()}};
    for (auto& [name, sym] : m->symbols.items()) {
        nlohmann::json s = sym;
        if (s.contains("children"))
            for (auto& c : s["children"])
                if (c.contains("symbol") && m->symbols.contains(c["symbol"].get<std::string>()))
                    c["symbol"] = prefix + c["symbol"].get<std::string>();
        doc["symbols"][prefix + name] = std::move(s);
    }
    std::vector<std::string> more = ctx.library.loadText(doc.dump(), m->roomSymbol());
    if (!more.empty()) {
        faults.insert(faults.end(), more.begin(), more.end());
        return nullptr;
    }
    ctx.library.registerClass(prefix + m->roomSymbol(), [m] { return std::make_shared<ModuleRoom>(m); });
    for (const PropDef& p : m->props)
        ctx.library.registerClass(prefix + p.symbol, [m, &p] { return std::make_shared<ModuleProp>(m, p); });
    for (const DialLockRules& r : m->dialLocks)
        ctx.library.registerClass(prefix + r.name, [m, &r] { return std::make_shared<ModuleDialLock>(m, r); });
    for (const TileSwapRules& r : m->tileSwaps)
        ctx.library.registerClass(prefix + r.name, [m, &r] { return std::make_shared<ModuleTileSwap>(m, r); });
    for (const BallMazeRules& r : m->ballMazes)
        ctx.library.registerClass(prefix + r.name, [m, &r] { return std::make_shared<ModuleBallMaze>(m, r); });
    std::shared_ptr<Clip> root = ctx.library.create(prefix + m->roomSymbol());
    if (root) root->name = m->roomSymbol();
    return root;
}

ModuleLoad GameModuleLoader::load(int level, const std::vector<uint8_t>& bytes) {
    ModuleLoad out;
    ModuleRead read = readModule(std::string_view((const char*)bytes.data(), bytes.size()), level, ctx_, limits_);
    out.faults = std::move(read.faults);
    if (!read.module) return out;
    out.root = installModule(ctx_, read.module, out.faults);
    return out;
}

}  // namespace esc
