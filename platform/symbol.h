// Symbol definitions: what the asset files say a clip looks like on each frame.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shape.h"

namespace esc {

// A set of frame numbers, from 1.
struct FrameSet {
    std::vector<bool> on;  // index = frame number; on[0] unused
    bool all = false;
    bool has(int frame) const { return all || (frame > 0 && frame < (int)on.size() && on[frame]); }
};

// Where and how a child starts when its frames are entered.
struct Placement {
    std::string name;          // instance name; may be empty for decoration
    std::string symbol;        // library symbol, or empty for an inline shape child
    std::optional<Shape> shape;  // inline shape child (a one-frame clip drawing this shape)
    FrameSet frames;
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true;
    bool buttonMode = false;
    bool passThrough = false;
};

// A piece of the symbol's own art, drawn on a set of frames, under its children.
struct ArtItem {
    Shape shape;
    FrameSet frames;
};

struct Symbol {
    std::string name;
    std::string className;  // bound C++ class; empty = a plain clip
    std::string file;       // where it was defined, for messages
    int frames = 1;
    std::map<std::string, int> labels;
    std::vector<ArtItem> art;
    std::vector<Placement> children;

    std::optional<int> frameOf(const std::string& label) const {
        auto it = labels.find(label);
        if (it == labels.end()) return std::nullopt;
        return it->second;
    }
    const std::string* labelOf(int frame) const {
        for (auto& [label, f] : labels)
            if (f == frame) return &label;
        return nullptr;
    }
};

}  // namespace esc
