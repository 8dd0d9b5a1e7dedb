// Finding clips by instance path, as scripts, tests and bug reports name them.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "clip.h"
#include "stage.h"

namespace esc {

// A path is dot-separated instance names from a start clip: "optionsPanel.closeOp".
// ".." between two names skips any number of levels: "room.panel2_mc..clue1" is any
// clue1 anywhere below panel2_mc. The first name may be an alias ("room" for the
// current room). Only clips that are shown count: alive, and they and every
// ancestor visible.
struct PathMatch {
    std::vector<Clip*> clips;
    std::string error;  // set when nothing matched, naming the part that failed
};

PathMatch findPath(Clip& start, std::string_view path, const std::map<std::string, Clip*>& aliases = {},
                   bool shownOnly = true);

// The single shown clip at the path, or an error when there is none or more than one.
Clip* findOne(Clip& start, std::string_view path, std::string& error,
              const std::map<std::string, Clip*>& aliases = {});

// Shown: alive, and it and every ancestor visible.
bool isShown(const Clip& c);

// Press and release at the centre of the clip's on-screen bounds, through the
// stage's real hit testing (so a blocker over it takes the tap). Fails, with a
// message, when the clip draws nothing or its centre lies off the stage.
bool tapClip(Stage& stage, Clip& clip, std::string& error);
void tapAt(Stage& stage, Point p);

}  // namespace esc
