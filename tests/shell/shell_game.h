// The shell on the virtual clock: the shell's art, fake services, the stand-in
// room for levels 1 to 5, and the walk from start-up to each screen.
#pragma once

#include "shell/mainclass.h"
#include "shell/register.h"
#include "shell/standin_room.h"
#include "support/harness.h"

namespace esc::test {

class ShellGame : public Harness {
public:
    // The preloader's wait with everything loaded at once: 100 frames, then 1 s.
    static constexpr double kPreloadMs = 100 * 1000.0 / kFrameRate + 1000;

    explicit ShellGame(bool standinRooms = true);

    Mainclass& main() { return *static_cast<Mainclass*>(&root()); }
    ShellStandinRoom* room() { return dynamic_cast<ShellStandinRoom*>(main().bgClip()); }
    std::string label() {
        const std::string* l = root().currentLabel();
        return l ? *l : "";
    }

    // Sets up the root (with the store as it stands) and waits out the preloader.
    void boot();
    void toLevelSelect();            // from the title: Play
    void startLevel(int n);          // from the level select: its button, then the 10 ms start
    void finishLevel();              // the stand-in's exit, then its 400 ms
    void playLevel(int n, int seconds);  // start, wait, finish: back on "escapepage"
    void openOptions();              // and wait for the slide
    void closeOptions();
    bool dialogShown() { return shown("gamesClose_mc"); }
    nlohmann::json store() { return fakes.storage.docs.count("Zedaz") ? fakes.storage.docs["Zedaz"] : nlohmann::json(); }
};

}  // namespace esc::test
