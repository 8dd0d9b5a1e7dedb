// The sound on SDL2_mixer (see sound.h).
#include "sound.h"

#include <cstdio>
#include <cmath>
#include <filesystem>

#include "platform/tone.h"

namespace esc::sdl {

SdlSound::SdlSound(std::string assetDir) : dir_(std::move(assetDir)) {}

// The device is opened when the first sound is asked for, not at start-up: the
// first frame does not wait for the audio system (nor for finding there is none).
bool SdlSound::open() {
    if (tried_) return open_;
    tried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "escape: no audio (%s); playing silently\n", SDL_GetError());
        return false;
    }
    audioInit_ = true;
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        // The audio subsystem stays up until exit: closing it here would wait
        // for its device-watching thread in the middle of play.
        std::fprintf(stderr, "escape: no audio device (%s); playing silently\n", Mix_GetError());
        Mix_Quit();
        return false;
    }
    open_ = true;
    return true;
}

void SdlSound::leaveForExit() {
    stopAll();
    leftForExit_ = true;
}

SdlSound::~SdlSound() {
    if (!open_) {
        if (audioInit_ && !leftForExit_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (auto& [n, m] : music_)
        if (m) Mix_FreeMusic(m);
    for (auto& [n, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    for (auto& [n, c] : tones_)
        if (c) Mix_FreeChunk(c);
    if (leftForExit_) return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The file of a tune or an effect; empty when there is none.
std::string SdlSound::soundFile(const std::string& name) const {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (const char* ext : {".ogg", ".wav"}) {
        fs::path p = fs::path(dir_) / "sound" / (name + ext);
        if (fs::exists(p, ec)) return p.string();
    }
    return {};
}

Mix_Music* SdlSound::music(const std::string& name) {
    if (auto it = music_.find(name); it != music_.end()) return it->second;
    Mix_Music* m = nullptr;
    std::string file = soundFile(name);
    if (file.empty()) std::fprintf(stderr, "escape: no tune '%s' under %s/sound\n", name.c_str(), dir_.c_str());
    else if (!(m = Mix_LoadMUS(file.c_str()))) std::fprintf(stderr, "escape: tune %s: %s\n", file.c_str(), Mix_GetError());
    music_[name] = m;
    return m;
}

Mix_Chunk* SdlSound::chunk(const std::string& name) {
    if (auto it = chunks_.find(name); it != chunks_.end()) return it->second;
    Mix_Chunk* c = nullptr;
    std::string file = soundFile(name);
    if (file.empty()) std::fprintf(stderr, "escape: no sound effect '%s' under %s/sound\n", name.c_str(), dir_.c_str());
    else if (!(c = Mix_LoadWAV(file.c_str()))) std::fprintf(stderr, "escape: sound effect %s: %s\n", file.c_str(), Mix_GetError());
    chunks_[name] = c;  // a miss is remembered too: said once, never looked for again
    return c;
}

void SdlSound::playTune(const std::string& name, int loops) {
    if (!open()) return;
    Mix_HaltMusic();  // from its beginning, never twice over
    if (Mix_Music* m = music(name)) Mix_PlayMusic(m, loops < 1 ? 1 : loops);
}

void SdlSound::playEffect(const std::string& name) {
    if (!open()) return;
    // With every channel busy the effect is dropped: a burst of taps is not worth
    // cutting off a sound already playing.
    if (Mix_Chunk* c = chunk(name)) Mix_PlayChannel(-1, c, 0);
}

void SdlSound::playTone(double hz, double ms) {
    if (!open()) return;
    auto key = std::make_pair(std::lround(hz), std::lround(ms));
    auto it = tones_.find(key);
    if (it == tones_.end()) {
        // Made once per pitch and length, converted to the device's format by the mixer.
        std::vector<uint8_t> wav = toneWav((double)key.first, (double)key.second);
        Mix_Chunk* c = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), (int)wav.size()), 1);
        if (!c) std::fprintf(stderr, "escape: tone %ld Hz: %s\n", key.first, Mix_GetError());
        it = tones_.emplace(key, c).first;
    }
    if (it->second) Mix_PlayChannel(-1, it->second, 0);
}

void SdlSound::stopAll() {
    if (!open_) return;  // nothing was ever played
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
}

}  // namespace esc::sdl

// The plugin's factory (sound_plugin.h).
extern "C" esc::sdl::SoundPlugin* escape_sound(const char* assetDir) { return new esc::sdl::SdlSound(assetDir); }
