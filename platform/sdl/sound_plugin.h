// The sound as the program sees it: a plugin (escape_sound.so) opened on the
// first sound the game asks for. Nothing here includes SDL.
#pragma once

#include "platform/services.h"

namespace esc::sdl {

class SoundPlugin : public Sound {
public:
    // The program is ending: every sound stops now, and the audio threads are
    // left for the end of the process (quitting does not wait for them).
    virtual void leaveForExit() = 0;
};

}  // namespace esc::sdl

// The plugin's factory: the tunes and effects of <assetDir>/sound, owned by the caller.
extern "C" esc::sdl::SoundPlugin* escape_sound(const char* assetDir);
