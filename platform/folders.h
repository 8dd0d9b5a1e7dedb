// Folders the system gives the game: where the program lies and the per-user
// data folder for the save store. Found without SDL, so scripted play never
// loads it; the data folder is the one SDL's preference path names, so saves
// made by earlier versions are found.
#pragma once

#include <string>

namespace esc {

std::string programDir();                  // absolute, with a trailing separator; empty if unknown
std::string userDataDir(const char* app);  // created if missing; empty if unknown

}  // namespace esc
