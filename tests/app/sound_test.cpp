// The tune and the effects through SDL2_mixer on SDL's dummy audio device
// (which plays in real time into nothing), and a run with no audio device at all.
#include <SDL_mixer.h>

#include <climits>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "platform/sdl/sound.h"

namespace esc::sdl {
namespace {

TEST(SoundTest, TuneStartsFromItsBeginningAndStopAllSilencesIt) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlSound sound(ESCAPE_SOURCE_ASSETS);
    ASSERT_TRUE(sound.open());
    sound.playTune("bgSound", INT_MAX);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    SDL_Delay(600);
    double later = Mix_GetMusicPosition(nullptr);
    EXPECT_GT(later, 0.3) << "the tune plays on";
    sound.playTune("bgSound", INT_MAX);  // entering the title again: from the start, never twice over
    EXPECT_LT(Mix_GetMusicPosition(nullptr), later - 0.2);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    sound.stopAll();
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    sound.playTune("no_such_tune", 1);  // said on stderr; nothing plays, nothing breaks
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST(SoundTest, TonesAreMadeOnceAndPlayOverTheTune) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlSound sound(ESCAPE_SOURCE_ASSETS);
    ASSERT_TRUE(sound.open());
    sound.playTune("bgSound", INT_MAX);
    Mix_HaltChannel(-1);
    testing::internal::CaptureStderr();
    for (double hz : {523.25, 659.25, 783.99}) sound.playTone(hz, 400);
    sound.playTone(523.25, 400);  // the same tone again: the one already made
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(Mix_Playing(-1), 4);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    sound.stopAll();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

// How many lines of the text contain the word.
int linesWith(const std::string& text, const std::string& word) {
    int n = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (text.substr(start, end - start).find(word) != std::string::npos) ++n;
        start = end + 1;
    }
    return n;
}

TEST(SoundTest, EffectsPlayOverTheTuneAndAMissingOneIsSaidOnce) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlSound sound(ESCAPE_SOURCE_ASSETS);
    ASSERT_TRUE(sound.open());
    sound.playTune("bgSound", INT_MAX);
    // Every effect the game ships loads and plays without a word on stderr.
    testing::internal::CaptureStderr();
    for (const char* name : {"pick", "wrong", "solve", "click", "open"}) sound.playEffect(name);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "");
    EXPECT_GE(Mix_Playing(-1), 1) << "the longer effects are still sounding";
    EXPECT_EQ(Mix_PlayingMusic(), 1) << "effects leave the tune playing";
    // A burst of taps on every channel drops what does not fit and breaks nothing.
    for (int i = 0; i < 3 * MIX_CHANNELS; ++i) sound.playEffect("solve");
    EXPECT_EQ(Mix_Playing(-1), Mix_AllocateChannels(-1));
    sound.stopAll();
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    // A missing effect plays nothing, and asking again says nothing more.
    testing::internal::CaptureStderr();
    sound.playEffect("no_such_effect");
    sound.playEffect("no_such_effect");
    said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(linesWith(said, "no_such_effect"), 1) << said;
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST(SoundTest, WithoutAnAudioDeviceTheGamePlaysSilently) {
    setenv("SDL_AUDIODRIVER", "no_such_device", 1);
    SdlSound sound(ESCAPE_SOURCE_ASSETS);
    EXPECT_FALSE(sound.open());
    sound.playTune("bgSound", INT_MAX);
    testing::internal::CaptureStderr();
    sound.playEffect("pick");
    sound.playEffect("no_such_effect");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the missing device was said once already";
    sound.stopAll();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
}  // namespace esc::sdl
