// PreloaderClass: the clip of the root's frame 1. It paces the loading
// progress (at most one point per displayed frame) and, once everything is in
// and the paced figure has reached 100, sends the root on to the title a
// second later. With everything loaded at once that is 100 frames plus 1 s.
#pragma once

#include <cstdint>

#include "platform/clip.h"

namespace esc {

class PreloaderClass : public Clip {
public:
    double txtPerct = 0;    // real progress, percent, rounded
    double loadedval = 0;   // paced progress
    bool loadingVar = false;  // the end of loading has been handled

    // What has been loaded of the application's content. The assets are read
    // before the root is made, so by default all of it.
    int64_t bytesLoaded = 1, bytesTotal = 1;

    void loadTick();
    void loadCompleteFun();

protected:
    void onCreated() override;

private:
    void showProgress();
};

}  // namespace esc
