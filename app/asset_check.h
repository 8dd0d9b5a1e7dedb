// What --check-assets checks beyond the symbol files: everything else the game
// reads at start or when a level starts (the settings, each built-in level's
// room in its own file, the fonts, the tune and the sound effects), so that a
// folder it calls good is one the game plays from without a complaint.
#pragma once

#include <string>
#include <vector>

#include "platform/library.h"

namespace esc {

// `assets` is the asset folder, whose symbol files `library` holds whole. Every
// fault is "file: what is wrong", files named from the folder's own name
// ("assets/sound/bgSound.ogg: ...").
std::vector<std::string> gameAssetFaults(const std::string& assets, const SymbolLibrary& library);

// The checks on the media files alone, by the bytes they start with: a file
// the fonts' or the sound's library would refuse.
bool looksLikeFont(std::string_view bytes);
bool looksLikeOgg(std::string_view bytes);
bool looksLikeWav(std::string_view bytes);

}  // namespace esc
