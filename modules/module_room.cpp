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

std::shared_ptr<Clip> installModule(Context& ctx, const std::shared_ptr<const Module>& m, std::vector<std::string>& faults) {
    // Every load gets symbol names of its own: a module downloaded again never
    // meets the clips of the last one, and no name can reach the game's own
    // symbols ('/' is not allowed in a module's names).
    static int serial = 0;
    std::string prefix = m->roomSymbol() + "#" + std::to_string(++serial) + "/";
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
