// The real platform services on SDL2: the tune and effects through SDL2_mixer, links in the
// browser, and the app around the game (quit, keep-awake, full screen).
#pragma once

#include <functional>

#include <map>
#include <string>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/services.h"

namespace esc::sdl {

// Plays tunes and effects from <assetDir>/sound/<name>.ogg (or .wav): the tune
// streamed as music, effects loaded once as chunks and mixed over it on any free
// channel. Without an audio device it stays silent and the game runs on; a
// missing file is said once and then skipped.
class SdlSound : public Sound {
public:
    explicit SdlSound(std::string assetDir);
    ~SdlSound() override;
    void playTune(const std::string& name, int loops) override;
    void playEffect(const std::string& name) override;
    void stopAll() override;
    // Opens the audio device if that was not tried yet; whether it is open.
    bool open();
    // The program is ending: every sound stops now, and the device and the audio
    // system are left for the end of the process to release, because closing
    // them waits on their threads (the mixer's last buffer, SDL's device watch).
    void leaveForExit();

private:
    std::string soundFile(const std::string& name) const;
    Mix_Music* music(const std::string& name);
    Mix_Chunk* chunk(const std::string& name);
    std::string dir_;
    bool tried_ = false, audioInit_ = false, open_ = false, leftForExit_ = false;
    std::map<std::string, Mix_Music*> music_;
    std::map<std::string, Mix_Chunk*> chunks_;  // null: known to be missing or unreadable
};

class SdlLinks : public Links {
public:
    void open(const std::string& url) override;
};

class SdlLifecycle : public Lifecycle {
public:
    // A windowed run (desktop work) ignores requests for full screen.
    SdlLifecycle(SDL_Window* w, bool windowed) : window_(w), windowed_(windowed) {}
    void quit() override { quitAsked = true; }
    void keepAwake() override { SDL_DisableScreenSaver(); }
    void alignTopLeft() override { topLeft = true; }      // the stage is always drawn from the top-left corner
    void stretchToScreen() override { stretched = true; } // and always stretched over the whole window
    void fullScreen() override;
    void toggleFullScreen();
    bool quitAsked = false, topLeft = false, stretched = false;
    // Run after every request for full screen (the window checks that it took).
    std::function<void()> afterFullScreenRequest;

private:
    SDL_Window* window_;
    bool windowed_;
};

}  // namespace esc::sdl
