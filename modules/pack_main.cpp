// escape_pack: the build step of the level modules.
//
//   escape_pack pack --assets DIR --level N SOURCE_DIR OUT_FILE
//       merges the *.json files of a module's source folder (in name order) into
//       one module file, checks it as the game will, and writes it; the same
//       sources always give the same bytes.
//   escape_pack digests OUT_JSON MODULE_FILE...
//       writes {"N": "<sha-256>"} for module files named level<N>.lvl.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "modules/module_reader.h"
#include "platform/context.h"
#include "platform/net/digest.h"
#include "puzzles/register.h"
#include "rooms/register.h"
#include "shell/register.h"

namespace fs = std::filesystem;
using nlohmann::json;
using namespace esc;

namespace {

bool readText(const fs::path& p, std::string& out) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    std::stringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

bool writeText(const fs::path& p, const std::string& text) {
    std::error_code ec;
    if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
    fs::path tmp = p;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out || !(out << text)) return false;
    }
    fs::rename(tmp, p, ec);
    return !ec;
}

int fail(const std::string& msg) {
    std::fprintf(stderr, "escape_pack: %s\n", msg.c_str());
    return 1;
}

int pack(const std::string& assets, int level, const fs::path& src, const fs::path& out) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (auto& e : fs::directory_iterator(src, ec))
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
    if (ec || files.empty()) return fail(src.string() + ": no module sources");
    std::sort(files.begin(), files.end());
    json doc = json::object();
    for (auto& f : files) {
        std::string text;
        if (!readText(f, text)) return fail(f.string() + ": cannot be read");
        json part = json::parse(text, nullptr, false);
        if (part.is_discarded() || !part.is_object()) return fail(f.string() + ": not a JSON object");
        for (auto& [k, v] : part.items()) {
            if (k == "comment") continue;  // the sources' own notes stay out of the module file
            if (k == "symbols" && doc.contains("symbols")) {
                for (auto& [name, s] : v.items()) {
                    if (doc["symbols"].contains(name)) return fail(f.string() + ": symbol '" + name + "' given twice");
                    doc["symbols"][name] = s;
                }
            } else if (doc.contains(k)) {
                return fail(f.string() + ": '" + k + "' given twice");
            } else {
                doc[k] = v;
            }
        }
    }
    // Keys in sorted order, no spaces: the same sources give the same bytes.
    std::string bytes = doc.dump() + "\n";

    Context ctx;
    registerShellClasses(ctx.library);
    registerRoomClasses(ctx.library);
    registerPuzzleClasses(ctx.library);
    std::vector<std::string> faults = ctx.library.loadDir(assets);
    if (faults.empty()) {
        ModuleRead read = readModule(bytes, level, ctx);
        faults = read.faults;
    }
    for (auto& f : faults) std::fprintf(stderr, "%s: %s\n", src.string().c_str(), f.c_str());
    if (!faults.empty()) return 1;
    if (!writeText(out, bytes)) return fail(out.string() + ": cannot be written");
    return 0;
}

int digests(const fs::path& out, const std::vector<fs::path>& modules) {
    json doc = json::object();
    for (auto& m : modules) {
        std::string name = m.stem().string(), bytes;
        if (name.rfind("level", 0) != 0) return fail(m.string() + ": not a level<N> module file");
        if (!readText(m, bytes)) return fail(m.string() + ": cannot be read");
        doc[name.substr(5)] = sha256Hex(bytes);
    }
    if (!writeText(out, doc.dump(1) + "\n")) return fail(out.string() + ": cannot be written");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> a(argv + 1, argv + argc);
    if (a.size() == 7 && a[0] == "pack" && a[1] == "--assets" && a[3] == "--level")
        return pack(a[2], std::atoi(a[4].c_str()), a[5], a[6]);
    if (a.size() >= 2 && a[0] == "digests")
        return digests(a[1], std::vector<fs::path>(a.begin() + 2, a.end()));
    std::fprintf(stderr,
                 "usage: escape_pack pack --assets DIR --level N SOURCE_DIR OUT_FILE\n"
                 "       escape_pack digests OUT_JSON MODULE_FILE...\n");
    return 2;
}
