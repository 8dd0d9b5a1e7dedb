// The application's settings, shipped with the game in assets/config/settings.json:
// the ad network's publisher key, the content server and the level modules'
// digests, the walkthrough links of levels 1 to 10, the more-games link and the
// social-page link. The publisher key is a secret: nothing here prints it.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace esc {

struct Settings {
    static constexpr size_t kMaxBytes = 1u << 20;
    static constexpr int kMaxDepth = 8;

    std::string publisherKey;                 // 32 hexadecimal characters
    std::string contentServer;                // base address of the level modules; "" = those shipped with the game
    std::map<int, std::string> moduleDigests; // level 6..10 -> hex digest of its module file
    std::array<std::string, 11> walkthrough;  // [1..10]: a video of the level; [0] unused
    std::string moreGames;
    std::string socialPage;

    // Every fault found is added to faults (naming the field, never a secret's
    // value); the fields that were fine are kept.
    static Settings parse(const nlohmann::json& doc, std::vector<std::string>& faults);
    static Settings load(const std::string& file, std::vector<std::string>& faults);
    // assets/config/settings.json under the asset folder.
    static std::string fileIn(const std::string& assetDir);
};

}  // namespace esc
