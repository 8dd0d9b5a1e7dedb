// Soft shadows, each baked once into a texture of its own: the shape's outline
// filled as a mask and blurred on the CPU when the shape is first drawn, then
// drawn under the shape every frame as one textured quad.
#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "platform/geometry.h"
#include "platform/shape.h"

namespace esc::sdl {

// The blurred mask of an outline in a texel grid: `k` texels per local unit,
// the grid's corner at local (x, y). Alpha only, 0..255, row by row; left
// empty (the grid sized only) when it would be more than maxTexels.
struct ShadowMask {
    int w = 0, h = 0;
    double x = 0, y = 0, k = 1;
    std::vector<uint8_t> alpha;
};
ShadowMask bakeShadowMask(const std::vector<Point>& outline, double blur, size_t maxTexels);

class ShadowCache {
public:
    explicit ShadowCache(SDL_Renderer* r) : r_(r) {}
    ~ShadowCache();
    ShadowCache(const ShadowCache&) = delete;
    ShadowCache& operator=(const ShadowCache&) = delete;

    struct Baked {
        SDL_Texture* tex = nullptr;
        double x = 0, y = 0, w = 0, h = 0;  // the local box the texture covers, before the offset
    };
    // The shadow of a shape of the art, baked on its first draw from the
    // outline `makeOutline` gives (in the shape's own coordinates) and kept
    // while the shape is unchanged. Null when no texture can be had.
    const Baked* get(const Shape& s, const std::function<std::vector<Point>()>& makeOutline, uint64_t frame);
    // Shadows not drawn for a while leave the cache once it grows large
    // (or now, when a new one would not fit).
    void trim(uint64_t frame, bool now = false);
    size_t size() const { return entries_.size(); }
    size_t bakes() const { return bakes_; }
    size_t texels() const { return texels_; }
    static constexpr size_t kTexelBudget = 4u << 20;  // 16 MiB of textures at most

private:
    struct Entry {
        uint64_t fingerprint = 0;
        Baked baked;
        uint64_t lastUsed = 0;
        bool tried = false;  // baked, or found impossible to bake
        size_t texels = 0;
    };
    SDL_Renderer* r_;
    std::unordered_map<const Shape*, Entry> entries_;
    size_t bakes_ = 0;
    size_t texels_ = 0;  // held by all the kept textures
};

}  // namespace esc::sdl
