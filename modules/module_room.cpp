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

// The module's symbols under another load's names, for a module installed
// again while its first install still plays (each install has names of its own).
std::vector<std::shared_ptr<const Symbol>> renamed(const Module& m, const std::string& prefix) {
    std::vector<std::shared_ptr<const Symbol>> out;
    out.reserve(m.symbols.size());
    auto rename = [&](std::string& name) {
        if (name.compare(0, m.prefix.size(), m.prefix) == 0) name = prefix + name.substr(m.prefix.size());
    };
    for (const auto& s : m.symbols) {
        auto copy = std::make_shared<Symbol>(*s);
        rename(copy->name);
        for (Placement& p : copy->children) rename(p.symbol);
        out.push_back(std::move(copy));
    }
    return out;
}

}  // namespace

std::shared_ptr<Clip> installModule(Context& ctx, const std::shared_ptr<const Module>& m, std::vector<std::string>& faults) {
    // The reader named the symbols for this load; a second install of the
    // same module meanwhile gets names of its own.
    static int again = 0;
    std::string prefix = m->prefix;
    bool shared = !ctx.library.find(prefix + m->roomSymbol());
    if (!shared) prefix = m->roomSymbol() + "#again" + std::to_string(++again) + "/";
    // Held by every clip built from the module's symbols (the room first):
    // once the level is left and its last clip freed, the symbols and the
    // classes below leave the library, and with them the module itself.
    std::shared_ptr<const void> unloadWithLastClip = ctx.library.holdGroup(prefix);
    if (!ctx.library.addSymbols(shared ? m->symbols : renamed(*m, prefix))) {
        faults.push_back(m->roomSymbol() + ": symbols: the module's names are taken");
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
    // A view, not a copy: `bytes` has to stay unchanged during the read.
    ModuleRead read = readModule(std::string_view((const char*)bytes.data(), bytes.size()), level, ctx_, limits_);
    out.faults = std::move(read.faults);
    // A refused module leaves the root null and the library untouched.
    if (!read.module) return out;
    out.root = installModule(ctx_, read.module, out.faults);
    return out;
}

}  // namespace esc
