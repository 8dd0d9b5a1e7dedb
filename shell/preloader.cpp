/*
 * Each frame steps a counter towards the measured percentage and redraws the bar; once both stand
 * at 100 the tick unhooks itself and a delayed call moves the root on.
 */
#include "shell/preloader.h"

#include <algorithm>
#include <cmath>

#include "platform/context.h"

namespace esc {

void PreloaderClass::onCreated() {
    ctx().loop.addFrameListener(weak_from_this(), "loadTick", [this] { loadTick(); });
}

void PreloaderClass::loadTick() {
    if (!alive()) return;
    txtPerct = bytesTotal > 0 ? std::round((double)bytesLoaded / (double)bytesTotal * 100.0) : 100;
    if (txtPerct > loadedval) loadedval += 1;
    showProgress();
    // loadedval climbs from 0 in whole steps, so the exact comparison is sure to meet 100; the
    // flag keeps the jump from being scheduled twice.
    if (loadedval == 100 && txtPerct >= 100 && !loadingVar) {
        loadingVar = true;
        ctx().loop.removeFrameListener(this, "loadTick");
        after(1000, [this] { loadCompleteFun(); });
    }
}

void PreloaderClass::loadCompleteFun() {
    if (Clip* root = stage().root()) root->gotoAndPlay(2);  // frame 2 runs on into the title
}

// The art's bar (_mc.bar) grows with the paced progress.
void PreloaderClass::showProgress() {
    if (Clip* art = child("_mc"))
        if (Clip* bar = art->child("bar")) bar->scaleX = std::max(0.001, loadedval / 100.0);
}

}  // namespace esc
