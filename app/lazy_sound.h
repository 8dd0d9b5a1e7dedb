// The game's sound in a window: a stand-in that opens the sound plugin on the
// first tune or effect the game asks for (the title's tune, after the opening),
// so that the first frame never waits for the mixer. Without the plugin the
// game plays silently, said once on stderr.
#pragma once

#include <memory>
#include <string>

#include "platform/sdl/sound_plugin.h"

namespace esc {

class LazySound final : public Sound {
public:
    explicit LazySound(std::string assetDir) : assetDir_(std::move(assetDir)) {}
    void playTune(const std::string& name, int loops) override;
    void playEffect(const std::string& name) override;
    void stopAll() override;
    // Quitting does not wait for the audio threads (SoundPlugin::leaveForExit).
    void leaveForExit();

private:
    sdl::SoundPlugin* real();
    std::string assetDir_;
    bool tried_ = false;
    std::unique_ptr<sdl::SoundPlugin> real_;
};

}  // namespace esc
