// The shell's symbol classes, and the instances the shell needs in its art.
#include "shell/register.h"

#include <set>

#include "shell/mainclass.h"
#include "shell/preloader.h"
#include "shell/social_button.h"

namespace esc {

void registerShellClasses(SymbolLibrary& library) {
    library.registerClass<Mainclass>("Mainclass");
    library.registerClass<PreloaderClass>("PreloaderClass");
    library.registerClass<SocialButton>("SocialButton");
}

namespace {

// Paths of instance names from the root symbol, and what each one is for.
struct Needed {
    std::vector<std::string> path;
    const char* what;
};

std::vector<Needed> neededInstances() {
    std::vector<Needed> out = {
        {{"play_btn"}, "the title's Play button"},
        {{"coml", "comlevel"}, "the level select's strip"},
        {{"cont_mc"}, "the level screen's room holder"},
        {{"options"}, "the options button"},
        {{"ophide"}, "the cover of the options button"},
        {{"optionsPanel"}, "the options panel"},
        {{"optionsPanel", "closeOp"}, "the options panel's close button"},
        {{"stopPanel"}, "the screen's blocker"},
        {{"levelscore_txt"}, "the level-complete score"},
        {{"nextbtnn"}, "the level-complete screen's next button"},
        {{"Again_btn"}, "the final screen's again button"},
        {{"gamesClose_mc"}, "the exit dialog"},
        {{"gamesClose_mc", "yes_btn"}, "the exit dialog's yes button"},
        {{"gamesClose_mc", "no_btn"}, "the exit dialog's no button"},
    };
    // The built-in levels' buttons on the strip.
    for (int n = 1; n <= 5; ++n) out.push_back({{"coml", "comlevel", "levl" + std::to_string(n)}, "a level button"});
    return out;
}

const Placement* childNamed(const Symbol& s, const std::string& name) {
    for (const Placement& p : s.children)
        if (p.name == name) return &p;
    return nullptr;
}

}  // namespace

std::vector<std::string> shellAssetFaults(const SymbolLibrary& library) {
    const Symbol* root = library.find("Mainclass");
    if (!root) return {"assets: no symbol 'Mainclass' (the game's root)"};
    std::vector<std::string> faults;
    std::set<std::pair<const Symbol*, std::string>> told;  // a missing strip is one fault, not one per button
    for (const Needed& n : neededInstances()) {
        const Symbol* at = root;
        for (const std::string& name : n.path) {
            const Placement* p = childNamed(*at, name);
            if (!p) {
                if (told.insert({at, name}).second)
                    faults.push_back(at->file + ": symbols." + at->name + ".children: no child '" + name + "' (" + n.what + ")");
                break;
            }
            at = p->symbol.empty() ? nullptr : library.find(p->symbol);
            if (!at) break;  // an inline shape, or a symbol validate() reports
        }
    }
    return faults;
}

}  // namespace esc
