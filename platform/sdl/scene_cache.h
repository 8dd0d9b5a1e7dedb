// Which part of a frame the renderer can copy from a picture kept of what it
// drew before. Every frame lists the shown clips in drawing order, each with a
// signature of everything of its own that reaches the screen (frame, symbol,
// place, scale, turn, alpha, text, restyled shape, glow, pressed look). The
// clips before the first one that changed since the last frame are still: what
// they draw can be kept in a texture, and a frame is that picture copied whole
// plus whatever comes after it. A picture is made once two frames running left
// the same part alone (a single change is drawn straight out), it is given up
// the moment anything in it changes, so it is never stale, and once changes
// keep happening further on for two frames running it is made again to end
// there: a steady animation costs one copy plus the moving part.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/clip.h"

namespace esc::sdl {

class SceneCache {
public:
    struct Plan {
        // The frame starts with the kept picture. False: draw everything.
        bool fromPicture = false;
        // Before the copy, draw everything before `cut` into the picture afresh.
        bool remake = false;
        // The first clip drawn over the picture, in drawing order; null when the
        // picture holds the whole frame.
        const Clip* cut = nullptr;
    };

    // Lists the tree and says how to draw this frame. A picture the plan asks
    // for must be drawn (or forget() called) before the next plan.
    Plan plan(const Clip* root, const Clip* held);
    // The picture is lost or was never made (a device reset, a new output size,
    // a failed texture): the next plan that wants it makes it again.
    void forget() { valid_ = false; }
    // The kept picture ends before this many clips of the drawing order (for tests).
    size_t keptClips() const { return valid_ ? cut_ : 0; }

private:
    static constexpr size_t kNone = SIZE_MAX;
    struct Entry {
        const Clip* clip;
        uint64_t sign;
        size_t glowOwner;  // the outermost glowing ancestor's entry, or kNone
    };
    void list(const Clip& c, double alpha, const Clip* held, size_t glowOwner);

    std::vector<Entry> now_, last_;
    bool haveLast_ = false;
    bool valid_ = false;       // the picture holds entries [0, cut_) of the last frame
    size_t cut_ = kNone;
    size_t lastChange_ = kNone;  // where the last frame first differed from the one before it
};

}  // namespace esc::sdl
