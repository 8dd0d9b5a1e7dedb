// Folders the system gives the game: where the program lies and the per-user
// data folder for the save store.
#pragma once

#include <string>

namespace esc::sdl {

// SDL's events, images and fonts; windows and sound start on their own.
bool initSdl(std::string& error);

std::string programDir();                  // with a trailing separator; empty if unknown
std::string userDataDir(const char* app);  // created if missing; empty if unknown

}  // namespace esc::sdl
