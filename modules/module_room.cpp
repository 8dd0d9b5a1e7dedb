#include "modules/module_room.h"

#include "modules/module_reader.h"
#include "platform/context.h"
#include "puzzles/ball_maze.h"
#include "puzzles/colouring.h"
#include "puzzles/dial_lock.h"
#include "puzzles/pick_pieces.h"
#include "puzzles/rotate_three.h"
#include "puzzles/tile_swap.h"

namespace esc {

namespace {

// A puzzle of a module: the game's class of its family, kept with the module
// whose row it reads.
template <class Family, class Rules>
class ModulePuzzle : public Family {
public:
    ModulePuzzle(std::shared_ptr<const Module> m, const Rules& rules) : Family(rules), module_(std::move(m)) {}

private:
    std::shared_ptr<const Module> module_;
};

// Binds each row's symbol (under the load's own names) to its family's class.
template <class Family, class Rules>
void registerRows(Context& ctx, const std::string& prefix, const std::shared_ptr<const Module>& m,
                  const std::vector<Rules>& rows) {
    for (const Rules& r : rows)
        ctx.library.registerClass(prefix + r.name, [m, &r] { return std::make_shared<ModulePuzzle<Family, Rules>>(m, r); });
}

}  // namespace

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
    registerRows<DialLock>(ctx, prefix, m, m->dialLocks);
    registerRows<TileSwap>(ctx, prefix, m, m->tileSwaps);
    registerRows<puzzenter>(ctx, prefix, m, m->ballMazes);
    registerRows<RotateThree>(ctx, prefix, m, m->rotateThrees);
    registerRows<PickPieces>(ctx, prefix, m, m->pickPieces);
    registerRows<Colouring>(ctx, prefix, m, m->colourings);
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
