// The gradient and shadow test art (tests/assets/fills_test.json) in cells of
// the stage, each compared with a small reference picture of it kept in
// tests/assets/fills/. Used by the renderer's test in process and by the check
// of a headless run's shot, so both hold the same pixels to the same pictures.
#pragma once

#include <cstdint>
#include <string>

struct SDL_Surface;

namespace esc::test {

struct FillCell {
    const char* name;  // the picture is <name>.png
    int x, y, w, h;    // in stage pixels of a 1280 x 720 shot
};

inline constexpr FillCell kFillCells[] = {
    {"linear", 40, 40, 140, 140},  {"turned", 220, 40, 140, 140}, {"radial", 400, 40, 140, 140},
    {"shadow", 580, 40, 140, 140}, {"vignette", 760, 40, 140, 140}, {"notch", 940, 40, 140, 140},
};

// A pixel may differ from its reference by this much in each channel: room
// for rounding that another build of SDL's software rasteriser may do
// differently, far less than any change of colour or place would make.
inline constexpr int kFillTolerance = 4;

// The pixel at (x, y) of an ARGB8888 surface.
uint32_t argbAt(SDL_Surface* s, int x, int y);

// Empty when the cell of `shot` (ARGB8888) matches its picture in dir;
// otherwise what differs and where first. With ESCAPE_WRITE_FILL_REFERENCES
// set, the picture is written from the shot instead (to be looked at before
// it is kept).
std::string compareFillCell(SDL_Surface* shot, const FillCell& c, const std::string& dir);

}  // namespace esc::test
