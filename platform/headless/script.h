// Scripted play: one command a line, for tests, bug reports and demos.
//
//   tap PATH            press and release at the centre of the one shown clip at PATH
//   tapxy X Y           press and release at stage coordinates (on the stage only)
//   centre PATH         where `tap PATH` would press, as {"x":X,"y":Y} in stage units
//   press PATH          the first half of a tap; `release` the second (where the pointer is)
//   move X Y            the pointer moves to stage coordinates (between press and release: a drag)
//   wait MS             let MS milliseconds pass (timers, tweens and frame ticks run); at most a day;
//                       a download under way is delivered here, and only here (ScriptHost::settle)
//
// Numbers are plain decimals (12, -3.5, 1e3): no hex, no inf or nan.
//   key back            the device's back key
//   focus lost|gained   the app losing or regaining focus
//   dump                the game's state as one line of JSON
//   expect KEY VALUE    one value of the dump (KEY dotted; list positions count from 1)
//   shot FILE.png       the rendered stage as a PNG
//   tree PATH           the clip at PATH and everything below it, as one line of JSON
//                       (with its glow when it has one)
//   expectframe PATH N  the clip's current frame (a number or a frame label)
//   expectvisible PATH true|false
//   # ...               a comment; blank lines are ignored too
//
// PATH is dot-separated instance names from the root; `..` skips any number of
// levels; a leading alias (`room`) stands for another clip.
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/context.h"

namespace esc {

// What the script needs from the program around it.
struct ScriptHost {
    // Let real or virtual time pass. Default: the virtual clock jumps ahead.
    std::function<void(double ms)> wait;
    // Given (a headless run), what other threads hand the game (a download's
    // progress and result) reaches it only inside `wait`: first this blocks
    // until that work has handed everything over (at most ms; false if some is
    // still under way), then it is taken in, then time passes. So a script plays
    // the same however fast the download. Without it (a window) the loop takes
    // such results in as frames run.
    std::function<bool(double ms)> settle;
    // Saves the stage as a PNG; false with a message when it could not.
    std::function<bool(const std::string& file, std::string& error)> shot;
    // Names that stand for clips at the start of a path ("room" for the current room).
    std::function<std::map<std::string, Clip*>()> aliases;
    // The game asked to quit: the script ends after the current command.
    std::function<bool()> quitRequested;
};

class ScriptRunner {
public:
    ScriptRunner(Context& ctx, ScriptHost host);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    struct Answer {
        bool command = false;  // false for blank lines and comments
        bool ok = true;
        std::string output;    // a line of JSON for dump and tree
        std::string error;     // what went wrong, naming the part that failed
    };
    // Runs one line.
    Answer run(std::string_view line);

    // Runs lines until nextLine says there are no more, the game quits or (unless
    // interactive) a command fails. Interactive: every command is answered with one
    // line on out (`ok`, the JSON, or `error: ...`) and errors do not stop the run.
    // Otherwise JSON goes to out, errors to err as "<source>:<line>: <message>".
    // Returns the exit code: 0 when the script ran to its end, 1 after an error.
    int runAll(const std::function<bool(std::string&)>& nextLine, std::ostream& out, std::ostream& err,
               bool interactive, const std::string& source);

private:
    Answer tap(const std::string& path);
    Answer expect(const std::string& key, const std::string& value);
    Clip* locate(const std::string& path, bool shownOnly, std::string& error);

    Context& ctx_;
    ScriptHost host_;
    bool heldBefore_ = false;
};

// The state a script's dump shows: the root clip's own debugState(), with the
// root's frame and label filled in when it says nothing about them.
nlohmann::json dumpState(const Context& ctx);

// One clip and its subtree as scripts see it (the `tree` command).
nlohmann::json clipTree(const Clip& c);

// A dotted key into a dump: "gameScore.3" (list positions count from 1),
// "room.flags.use1". Null when there is no such value.
const nlohmann::json* lookupKey(const nlohmann::json& doc, std::string_view key);

}  // namespace esc
