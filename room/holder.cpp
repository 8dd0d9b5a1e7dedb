/*
 * Registers one handler for every frame when the clip is created; the handler lists the numbered
 * object children at the time it runs and passes each name to pickable or hideIfTaken.
 */
#include "room/holder.h"

#include <string>
#include <vector>

namespace esc {

namespace {

// The names of the scene items object<k> directly inside the clip.
std::vector<std::string> objectsIn(const Clip& c) {
    // Names are copied out first, so the callers' loops do not walk the child list while acting on
    // the items.
    std::vector<std::string> names;
    for (auto& ch : c.children())
        if (ch->alive() && numberAfter(ch->name, "object") > 0) names.push_back(ch->name);
    return names;
}

}  // namespace

void HolderProp::onCreated() {
    for (int f = 1; f <= totalFrames(); ++f)
        onFrame(f, [this] {
            for (const std::string& n : objectsIn(*this)) pickable(n);
        });
}

void HolderView::onCreated() {
    for (int f = 1; f <= totalFrames(); ++f)
        onFrame(f, [this] {
            for (const std::string& n : objectsIn(*this)) hideIfTaken(n);
        });
}

}  // namespace esc
