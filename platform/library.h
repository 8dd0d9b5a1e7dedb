// The symbol library: loads and checks the asset files, binds symbols to C++
// classes by name (like linkage names) and builds clips from symbols.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "clip.h"
#include "symbol.h"

namespace simdjson::dom {
class object;
}

namespace esc {

struct Context;

using ClassFactory = std::function<std::shared_ptr<Clip>()>;
// Symbols by name, as read from one file, before they join a library.
using SymbolTable = std::map<std::string, std::shared_ptr<Symbol>, std::less<>>;

class SymbolLibrary {
public:
    explicit SymbolLibrary(Context& ctx) : ctx_(ctx) {}

    // Each returns every fault found, as "file: json.path: what is wrong";
    // an empty list means the file was taken whole.
    std::vector<std::string> loadText(std::string_view json, const std::string& fileName);
    std::vector<std::string> loadFile(const std::string& path, const std::string& fileName);
    // The symbols of an object already parsed (a level module's, read in one
    // pass with the rest of its file), checked field by field as loadText
    // checks a file's, into `out`; nothing is added to any library. The
    // faults read as loadText's would for {"symbols": ...} named fileName.
    static std::vector<std::string> readSymbols(const simdjson::dom::object& symbols, const std::string& fileName,
                                                SymbolTable& out);
    // Adds symbols already read and checked, shared with their reader rather
    // than copied (a module's, under its group's names; see holdGroup). False,
    // with nothing added, when a name is taken.
    bool addSymbols(const std::vector<std::shared_ptr<const Symbol>>& symbols);
    // Every *.json directly in dir, in name order; files are named "<dir's name>/<file>".
    // With first given, only the files it names ("shell.json") are read now; the
    // others are noted, to be read by need() when the game first asks for them.
    std::vector<std::string> loadDir(const std::string& dir, const std::vector<std::string>* first = nullptr);
    // Reads those of the noted files (by plain name, "room2.json") that are not
    // read yet, then checks the library as validate() does. Each file is checked
    // on its own against what the library holds (and, when `mustHold` names a
    // symbol for it, must define that symbol) and is added only when whole: a
    // file that had faults leaves the library as it was and is read again on
    // the next call. Names never noted are passed over: the library was then
    // loaded whole, or from chosen files.
    std::vector<std::string> need(const std::vector<std::string>& files,
                                  const std::map<std::string, std::string>& mustHold = {});
    // Once everything is loaded and the classes are registered: unknown symbols,
    // unknown classes and symbols that contain themselves.
    std::vector<std::string> validate() const;

    // A class for symbols whose "class" (or, failing that, whose own name) is className.
    void registerClass(const std::string& className, ClassFactory factory);
    template <class T> void registerClass(const std::string& className) {
        registerClass(className, [] { return std::make_shared<T>(); });
    }
    bool hasClass(const std::string& className) const { return classes_.count(className) > 0; }

    // What a level module adds, and takes away again. Symbols and classes
    // whose names begin with prefix (a module's own, "level7#3/") form one
    // group: the hold returned keeps them in the library, and so does every
    // clip built from one of those symbols; once the last hold is gone they
    // are removed, and the classes' factories (with what they hold) freed.
    // Ask for the hold before loading the group. Its symbols are the loader's
    // to check (need() does not check the library again for them).
    std::shared_ptr<const void> holdGroup(std::string prefix);
    size_t groupCount() const { return groups_.size(); }

    const Symbol* find(std::string_view name) const;
    std::vector<std::string> symbolNames() const;
    // A new clip of the symbol, created but not yet on its first frame: adding it
    // to a parent (or making it the stage root) enters frame 1. Null if unknown.
    std::shared_ptr<Clip> create(std::string_view symbolName);
    template <class T> std::shared_ptr<T> createAs(std::string_view symbolName) {
        return std::dynamic_pointer_cast<T>(create(symbolName));
    }

    // Where image files are looked up (the asset folder).
    std::string assetDir;

    // The context of clips under construction (see Clip::Clip).
    static Context* constructing();
    class ConstructingScope {
    public:
        explicit ConstructingScope(Context* ctx);
        ~ConstructingScope();
    private:
        Context* old_;
    };

private:
    friend class Clip;
    std::shared_ptr<Clip> instantiate(const Symbol& s);
    std::shared_ptr<Clip> instantiate(const Placement& p);

    Context& ctx_;
    std::map<std::string, std::shared_ptr<const Symbol>, std::less<>> symbols_;
    struct NotedFile {
        std::string path, name;  // on disk, and as messages name it
        bool read = false;
    };
    std::map<std::string, NotedFile, std::less<>> files_;  // by plain file name
    // What validate() found since symbols or classes last changed: a level
    // started again does not check an unchanged library again.
    std::optional<std::vector<std::string>> checked_;
    std::map<std::string, ClassFactory> classes_;
    struct Group;
    void removeGroup(const std::string& prefix);
    bool inGroup(std::string_view name) const;
    std::map<std::string, std::weak_ptr<Group>, std::less<>> groups_;  // by prefix
    std::shared_ptr<SymbolLibrary*> self_ = std::make_shared<SymbolLibrary*>(this);  // groups outliving the library see it gone
};

}  // namespace esc
