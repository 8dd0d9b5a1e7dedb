// The sound opened on first use (see lazy_sound.h).
#include "app/lazy_sound.h"

#include <cstdio>

#include "app/plugins.h"

namespace esc {

sdl::SoundPlugin* LazySound::real() {
    if (tried_) return real_.get();
    tried_ = true;
    std::string error;
    if (auto* make = openPlugin<decltype(escape_sound)>(kSoundPlugin, "escape_sound", "the sound", error)) {
        real_.reset(make(assetDir_.c_str()));
        if (!real_) error = madeNothing(kSoundPlugin, "the sound");
    }
    if (!real_) std::fprintf(stderr, "escape: %s; playing silently\n", error.c_str());
    return real_.get();
}

void LazySound::playTune(const std::string& name, int loops) {
    if (auto* s = real()) s->playTune(name, loops);
}

void LazySound::playEffect(const std::string& name) {
    if (auto* s = real()) s->playEffect(name);
}

// Stopping what never played opens nothing.
void LazySound::stopAll() {
    if (real_) real_->stopAll();
}

// Looks at real_ and does not call real(), so quitting before any sound loads no plugin.
void LazySound::leaveForExit() {
    if (real_) real_->leaveForExit();
}

}  // namespace esc
