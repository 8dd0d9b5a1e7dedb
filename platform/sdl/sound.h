// The sound on SDL2_mixer: the sound plugin (escape_sound.so), opened by the
// program when the game first asks for a sound, so that a window's first frame
// does not wait for the mixer and the many libraries it brings.
#pragma once

#include <map>
#include <string>

#include <SDL.h>
#include <SDL_mixer.h>

#include "sound_plugin.h"

namespace esc::sdl {

// Plays tunes and effects from <assetDir>/sound/<name>.ogg (or .wav): the tune
// streamed as music, effects loaded once as chunks and mixed over it on any free
// channel. Without an audio device it stays silent and the game runs on; a
// missing file is said once and then skipped.
class SdlSound final : public SoundPlugin {
public:
    explicit SdlSound(std::string assetDir);
    ~SdlSound() override;
    void playTune(const std::string& name, int loops) override;
    void playEffect(const std::string& name) override;
    void playTone(double hz, double ms) override;
    void stopAll() override;
    // Opens the audio device if that was not tried yet; whether it is open.
    bool open();
    // The program is ending: every sound stops now, and the device and the audio
    // system are left for the end of the process to release, because closing
    // them waits on their threads (the mixer's last buffer, SDL's device watch).
    void leaveForExit() override;

private:
    std::string soundFile(const std::string& name) const;
    Mix_Music* music(const std::string& name);
    Mix_Chunk* chunk(const std::string& name);
    std::string dir_;
    bool tried_ = false, audioInit_ = false, open_ = false, leftForExit_ = false;
    std::map<std::string, Mix_Music*> music_;
    std::map<std::string, Mix_Chunk*> chunks_;  // null: known to be missing or unreadable
    std::map<std::pair<long, long>, Mix_Chunk*> tones_;  // by pitch and length, in whole units
};

}  // namespace esc::sdl
