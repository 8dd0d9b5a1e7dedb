// The game's data unpacked from the APK into the app's own storage on a first
// start (and after an update), so the game reads its art and settings as the
// regular files it reads on every other system. (The level modules are not
// unpacked: they are read from the APK at every level start, as a download
// would be fetched afresh; platform/net/packed_assets.h.) Everything is
// read through SDL's RWops: on Android a relative path is an APK asset, on a
// desktop a file, so the same code runs (and is tested) on both.
#pragma once

#include <string>

namespace esc::android {

struct Unpacked {
    bool ok = false;
    bool fresh = false;  // files were written (false: the folder already held this manifest's data)
    int files = 0;       // files the manifest names
    std::string error;   // what went wrong, with the path, when !ok
};

// Reads FROM + "manifest.txt" (written by android/stage_assets.py: a first line
// "escape-assets 1 STAMP", then "SIZE PATH" for each file), and copies every
// file it names from FROM into TO, unless TO/.stamp already holds STAMP. Each
// file is written beside its place and renamed into it, and the stamp is
// written last, so a start cut short unpacks again on the next one. A path
// that leaves TO, a size that does not match or an oversized file refuses the
// whole manifest. FROM is "" on Android, a folder ending in '/' elsewhere.
Unpacked unpackAssets(const std::string& from, const std::string& to);

}  // namespace esc::android
