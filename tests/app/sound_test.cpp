// The tune and the effects through SDL2_mixer on SDL's dummy audio device (which plays in real
// time into nothing), and a run with no audio device at all.
#include <SDL_mixer.h>

#include <climits>
#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/sdl/sdl_services.h"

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

// Effects ring over the tune and over each other, each on a channel of its own:
// room 5's bells overlap as they ring one after the other.
TEST(SoundTest, EffectsPlayOverTheTuneAndOverEachOther) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlSound sound(ESCAPE_SOURCE_ASSETS);
    ASSERT_TRUE(sound.open());
    sound.playTune("bgSound", INT_MAX);
    sound.playEffect("bell3");
    sound.playEffect("bell4");
    EXPECT_EQ(Mix_Playing(-1), 2);
    EXPECT_EQ(Mix_PlayingMusic(), 1) << "the tune plays on under them";
    sound.playEffect("no_such_effect");  // said on stderr, once; nothing plays, nothing breaks
    sound.playEffect("no_such_effect");
    EXPECT_EQ(Mix_Playing(-1), 2);
    sound.stopAll();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST(SoundTest, WithoutAnAudioDeviceTheGamePlaysSilently) {
    setenv("SDL_AUDIODRIVER", "no_such_device", 1);
    SdlSound sound(ESCAPE_SOURCE_ASSETS);
    EXPECT_FALSE(sound.open());
    sound.playTune("bgSound", INT_MAX);
    sound.playEffect("bell1");
    sound.stopAll();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
}  // namespace esc::sdl
