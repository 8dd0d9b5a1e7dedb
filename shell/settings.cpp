/*
 * Turns the settings file into a Settings value, field by field. load() reads the file under a
 * size and a depth limit and hands the document to parse(), which checks each field on its own. A
 * field that fails keeps its empty default and adds a line to the shared fault list, so a caller
 * learns of trouble from that list and not from the returned value.
 */
#include "shell/settings.h"

#include <cctype>

#include "platform/file_read.h"

namespace esc {

namespace {

// Links are opened in the browser and joined into module addresses: plain
// printable text of a sane length.
constexpr size_t kMaxLink = 2048;

bool isLink(const std::string& s) {
    if (s.size() > kMaxLink) return false;
    for (char c : s)
        if ((unsigned char)c <= ' ' || c == 0x7f) return false;
    return s.rfind("https://", 0) == 0 || s.rfind("http://", 0) == 0;
}

// Empty text passes, as there is no character to refuse; callers that need a length check it
// themselves.
bool isHex(const std::string& s) {
    for (char c : s)
        if (!std::isxdigit((unsigned char)c)) return false;
    return true;
}

// Passes empty text too, so the caller tests for that before std::stoi, which would throw on it.
bool isDecimal(const std::string& s) {
    for (char c : s)
        if (!std::isdigit((unsigned char)c)) return false;
    return true;
}

}  // namespace

std::string Settings::fileIn(const std::string& assetDir) { return assetDir + "/config/settings.json"; }

Settings Settings::parse(const nlohmann::json& doc, std::vector<std::string>& faults) {
    Settings s;
    if (!doc.is_object()) {
        faults.push_back("settings: expected an object");
        return s;
    }
    // The pointer leads into doc and is good only while doc lives. On nullptr the fault has
    // already been reported, so callers add none of their own.
    auto text = [&](const char* key) -> const std::string* {
        auto it = doc.find(key);
        if (it == doc.end()) { faults.push_back(std::string("settings: missing '") + key + "'"); return nullptr; }
        if (!it->is_string()) { faults.push_back(std::string("settings.") + key + ": expected text"); return nullptr; }
        return it->get_ptr<const std::string*>();
    };
    auto link = [&](const char* key, std::string& out) {
        if (const std::string* v = text(key)) {
            if (isLink(*v)) out = *v;
            else faults.push_back(std::string("settings.") + key + ": expected an http(s) link");
        }
    };

    if (const std::string* key = text("publisherKey")) {
        if (key->size() == 32 && isHex(*key)) s.publisherKey = *key;
        else faults.push_back("settings.publisherKey: expected 32 hexadecimal characters");  // the value stays unsaid
    }
    // The content server may be left empty: the game then plays the modules
    // shipped beside it. A file: address is a folder laid out like the server.
    if (const std::string* base = text("contentServer")) {
        if (base->empty() || isLink(*base) || base->rfind("file://", 0) == 0) s.contentServer = *base;
        else faults.push_back("settings.contentServer: expected an http(s) or file: address, or nothing");
    }
    while (!s.contentServer.empty() && s.contentServer.back() == '/') s.contentServer.pop_back();
    // Unlike contentServer, these two may not be empty: isLink() refuses "", which is reported as
    // a fault.
    link("moreGames", s.moreGames);
    link("socialPage", s.socialPage);

    if (auto it = doc.find("walkthroughs"); it == doc.end() || !it->is_object()) {
        faults.push_back("settings.walkthroughs: expected an object of level: link");
    } else {
        for (int n = 1; n <= 10; ++n) {
            auto w = it->find(std::to_string(n));
            // The order of the tests guards the later ones: no dereference at end(), no get() on a
            // value that is not text. A bad link for level 3 leaves the other nine in place.
            if (w == it->end() || !w->is_string() || !isLink(w->get<std::string>()))
                faults.push_back("settings.walkthroughs." + std::to_string(n) + ": expected an http(s) link");
            else s.walkthrough[n] = w->get<std::string>();
        }
    }

    if (auto it = doc.find("moduleDigests"); it == doc.end() || !it->is_object()) {
        faults.push_back("settings.moduleDigests: expected an object of level: digest");
    } else {
        for (auto& [k, v] : it->items()) {
            int n = -1;
            // Two digits at most keep std::stoi within range. "7" gives 7, while "x" and "123"
            // leave n at -1 and fall to the range check below.
            if (!k.empty() && k.size() <= 2 && isDecimal(k)) n = std::stoi(k);
            if (n < 6 || n > 10) { faults.push_back("settings.moduleDigests." + k.substr(0, 40) + ": levels 6 to 10 only"); continue; }
            if (!v.is_string() || v.get<std::string>().size() > 128 || !isHex(v.get<std::string>())) {
                faults.push_back("settings.moduleDigests." + k.substr(0, 40) + ": expected a hexadecimal digest");
                continue;
            }
            // An empty digest is no fault but makes no entry, so the map holds only levels that
            // have one.
            if (!v.get<std::string>().empty()) s.moduleDigests[n] = v.get<std::string>();
        }
    }
    return s;
}

Settings Settings::load(const std::string& file, std::vector<std::string>& faults) {
    FileRead f = readRegularFile(file, kMaxBytes, /*followLinks=*/true);
    if (f.status != FileRead::Ok) {
        faults.push_back(file + ": cannot be read" + (f.why.empty() ? std::string() : " (it " + f.why + ")"));
        return {};
    }
    std::string why;
    std::optional<nlohmann::json> doc = parseJson(f.text, kMaxDepth, why);
    if (!doc) {
        faults.push_back(file + ": " + why);
        return {};
    }
    return parse(*doc, faults);
}

}  // namespace esc
