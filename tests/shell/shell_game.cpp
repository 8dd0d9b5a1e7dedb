/*
 * Walks the shell from start-up to its screens by tapping clips and moving the virtual clock. The
 * constructor fills the library and boot() puts the root on the stage, so boot() must come before
 * any tap. A failed ASSERT ends only the step it is in, not the test that called it.
 */
#include "shell/shell_game.h"

namespace esc::test {

ShellGame::ShellGame(bool standinRooms) {
    registerShellClasses(ctx.library);
    ctx.library.registerClass<ShellStandinRoom>("ShellStandinRoom");
    for (auto& f : ctx.library.loadFile(ESCAPE_SOURCE_ASSETS "/shell.json", "assets/shell.json")) ADD_FAILURE() << f;
    if (standinRooms)
        for (auto& f : ctx.library.loadFile(ESCAPE_TEST_ASSETS "/shell_standin.json", "shell_standin.json"))
            ADD_FAILURE() << f;
    checkLibrary();
    // Runs at each lookup, so the path follows whichever room the shell holds at that moment.
    aliases["room"] = [this] { return main().bgClip(); };
}

void ShellGame::boot() {
    auto m = ctx.library.createAs<Mainclass>("Mainclass");
    ASSERT_TRUE(m);
    if (ctx.library.find("shell_standin_room"))
        m->createRoom = [this](int level) {
            auto r = ctx.library.createAs<ShellStandinRoom>("shell_standin_room");
            r->level = level;
            return r;
        };
    ctx.stage.setRoot(m);
    advance(kPreloadMs + 100);
    ASSERT_EQ(label(), "playPage");
}

void ShellGame::toLevelSelect() {
    tap("play_btn");
    ASSERT_EQ(label(), "levelpage");
}

void ShellGame::startLevel(int n) {
    tap("coml.comlevel.levl" + std::to_string(n));
    ASSERT_EQ(label(), "addlevel");
    advance(10);
}

void ShellGame::finishLevel() {
    tap("room.exit_btn");
    advance(400);
    ASSERT_EQ(label(), "escapepage");
}

void ShellGame::playLevel(int n, int seconds) {
    startLevel(n);
    advance(seconds * 1000.0);
    finishLevel();
}

void ShellGame::openOptions() {
    tap("options");
    advance(500);
}

void ShellGame::closeOptions() {
    tap("optionsPanel.closeOp");
    advance(500);
}

}  // namespace esc::test
