// The checks of --check-assets beyond the symbol files (see asset_check.h).
// The media are checked by their headers, without SDL: the program links none
// of it, and a check must not open a window's plugin to read a font.
#include "app/asset_check.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "platform/file_read.h"
#include "shell/settings.h"

namespace esc {

namespace fs = std::filesystem;

namespace {

// Larger than any font or sound the game ships by far.
constexpr size_t kMaxMediaBytes = 32u << 20;

uint32_t be32(std::string_view b, size_t at) {
    return (uint32_t)(uint8_t)b[at] << 24 | (uint32_t)(uint8_t)b[at + 1] << 16 | (uint32_t)(uint8_t)b[at + 2] << 8 |
           (uint8_t)b[at + 3];
}
uint16_t be16(std::string_view b, size_t at) { return (uint16_t)((uint8_t)b[at] << 8 | (uint8_t)b[at + 1]); }
uint32_t le32(std::string_view b, size_t at) {
    return (uint32_t)(uint8_t)b[at] | (uint32_t)(uint8_t)b[at + 1] << 8 | (uint32_t)(uint8_t)b[at + 2] << 16 |
           (uint32_t)(uint8_t)b[at + 3] << 24;
}
uint16_t le16(std::string_view b, size_t at) { return (uint16_t)((uint8_t)b[at] | (uint8_t)b[at + 1] << 8); }

// The folder's own name, as the symbol files' faults name it.
std::string baseName(const std::string& dir) {
    fs::path p(dir);
    std::string base = p.filename().string();
    return base.empty() ? p.parent_path().filename().string() : base;
}

}  // namespace

// An sfnt font: its version tag and a table directory whose tables lie in the
// file, among them the character map and the font header.
bool looksLikeFont(std::string_view b) {
    if (b.size() < 12) return false;
    uint32_t tag = be32(b, 0);
    if (tag != 0x00010000 && tag != 0x74727565 /* true */ && tag != 0x4f54544f /* OTTO */) return false;
    size_t tables = be16(b, 4);
    if (tables < 1 || 12 + 16 * tables > b.size()) return false;
    bool cmap = false, head = false;
    for (size_t i = 0; i < tables; ++i) {
        size_t at = 12 + 16 * i;
        uint64_t offset = be32(b, at + 8), length = be32(b, at + 12);
        if (offset + length > b.size()) return false;
        cmap = cmap || b.substr(at, 4) == "cmap";
        head = head || b.substr(at, 4) == "head";
    }
    return cmap && head;
}

// The first page of an Ogg stream, opening a Vorbis or an Opus stream.
bool looksLikeOgg(std::string_view b) {
    if (b.size() < 28 || b.substr(0, 4) != "OggS" || b[4] != 0 || !((uint8_t)b[5] & 0x02)) return false;
    size_t segments = (uint8_t)b[26], body = 27 + segments;
    if (body + 8 > b.size()) return false;
    return b.substr(body, 7) == "\x01vorbis" || b.substr(body, 8) == "OpusHead";
}

// A RIFF WAVE file with a sane format chunk and a data chunk, each within the file.
bool looksLikeWav(std::string_view b) {
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return false;
    bool format = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        std::string_view id = b.substr(at, 4);
        uint64_t length = le32(b, at + 4);
        if (at + 8 + length > b.size()) return false;
        if (id == "fmt ") {
            if (length < 16) return false;
            uint16_t kind = le16(b, at + 8), channels = le16(b, at + 10);
            uint32_t rate = le32(b, at + 12);
            format = (kind == 1 || kind == 3 || kind == 0xfffe) && channels >= 1 && channels <= 8 && rate >= 1 && rate <= 384000;
            if (!format) return false;
        } else if (id == "data") {
            return format;
        }
        at += 8 + length + (length & 1);
    }
    return false;
}

std::vector<std::string> gameAssetFaults(const std::string& assets, const SymbolLibrary& library) {
    std::vector<std::string> faults;
    const std::string base = baseName(assets);

    // The settings, read by the shell at start: a fault there is said at every start.
    Settings::load(Settings::fileIn(assets), faults);

    // Each built-in level's room, in the level's own file (read when it starts).
    for (int n = 1; n <= 5; ++n) {
        std::string file = base + "/room" + std::to_string(n) + ".json", room = "level" + std::to_string(n);
        const Symbol* s = library.find(room);
        if (!s || s->file != file) faults.push_back(file + ": symbols: no symbol '" + room + "'");
    }

    // The media: the fonts the renderer takes from the folder, the title's tune
    // and every effect.
    auto media = [&](const fs::path& path, bool (*looksRight)(std::string_view), const char* what, bool needed) {
        std::string name = base + "/" + path.lexically_relative(assets).string();
        FileRead f = readRegularFile(path.string(), kMaxMediaBytes, /*followLinks=*/true);
        if (f.status == FileRead::Absent) {
            if (needed) faults.push_back(name + ": cannot be read (no such file)");
        } else if (f.status == FileRead::Refused) {
            faults.push_back(name + ": cannot be read (it " + f.why + ")");
        } else if (!looksRight(f.text)) {
            faults.push_back(name + ": not " + what);
        }
    };
    for (const char* font : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"})
        media(fs::path(assets) / "fonts" / font, looksLikeFont, "a TrueType or OpenType font", false);
    fs::path sound = fs::path(assets) / "sound";
    std::error_code ec;
    if (!fs::exists(sound / "bgSound.ogg", ec) && !fs::exists(sound / "bgSound.wav", ec))
        faults.push_back(base + "/sound/bgSound.ogg: cannot be read (no such file)");
    std::vector<fs::path> sounds;
    for (auto& e : fs::directory_iterator(sound, ec)) sounds.push_back(e.path());
    std::sort(sounds.begin(), sounds.end());
    for (const fs::path& p : sounds) {
        if (p.extension() == ".ogg") media(p, looksLikeOgg, "an Ogg Vorbis or Opus file", true);
        else if (p.extension() == ".wav") media(p, looksLikeWav, "a WAV file", true);
    }
    return faults;
}

}  // namespace esc
