// Draws the display tree with SDL2's renderer: every shape kind with smooth
// edges (triangles through SDL_RenderGeometry with a one-pixel feathered rim),
// text through SDL2_ttf (textures cached by text, size and weight), images
// through SDL2_image, alpha multiplied down the tree, the clips' full 2D
// transforms, the glow filter as a soft halo and a pressed look for the held
// button. What did not change since the last frame is kept as a picture in a
// texture (scene_cache.h): a frame is that picture copied plus what changes.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/clip.h"
#include "platform/stage.h"
#include "front_end.h"
#include "gradient.h"
#include "shadow_cache.h"
#include "scene_cache.h"

namespace esc::sdl {

class Renderer {
public:
    Renderer(SDL_Renderer* r, RenderPaths paths);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws the whole stage into the renderer's target, which shows the stage
    // stretched to its output size (render scale set here). Does not present.
    void drawStage(const Stage& stage);
    // Draws one clip and its subtree under the given stage matrix (for benchmarks).
    void drawClip(const Clip& c, const Matrix& parent, double alpha);
    void flush();

    // Background colour under the stage.
    Color background = 0x202020ff;
    bool fontsFound() const { return !fontFile_[0].empty(); }
    size_t cachedTexts() const { return texts_.size(); }
    // How many shadows were baked so far: each once, however often it is drawn.
    size_t shadowBakes() const { return shadows_.bakes(); }
    size_t shadowTexels() const { return shadows_.texels(); }
    // The kept picture is drawn again next frame (its texture's content may be
    // lost, as after a device reset).
    void forgetStill() { cache_.forget(); }
    // How many clips of the drawing order the kept picture holds (for tests).
    size_t keptClips() const { return cache_.keptClips(); }

private:
    struct TextTex {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
        uint64_t lastUsed = 0;
    };
    struct Image {
        SDL_Texture* tex = nullptr;
    };

    void drawSubtree(const Clip& c, const Matrix& m, double alpha, double shade, const Clip* held);
    bool drawOverPicture(const Clip& root, const SceneCache::Plan& plan, int w, int h, float sx, float sy, const Clip* held);
    void drawShape(const Shape& s, const std::string& text, const Matrix& m, double alpha, double shade);
    static bool offStage(const Shape& s, const Matrix& m);
    void drawGlow(const Clip& c, const Matrix& m, double alpha);
    void drawText(const Shape& s, const std::string& text, const Matrix& m, double alpha, double shade);
    void drawImage(const Shape& s, const Matrix& m, double alpha, double shade);
    void drawTexturedQuad(SDL_Texture* tex, const Point quad[4], SDL_Color col);
    void drawShadow(const Shape& s, const Matrix& m, double alpha, double shade);

    // Untextured triangles are batched and sent in one call.
    void fillPolygon(const std::vector<Point>& pts, bool convex, SDL_Color col);
    void fillPolygon(const std::vector<Point>& pts, bool convex, const Paint& paint);
    void fillPixelRows(const std::vector<Point>& pts, SDL_Color col);
    void fillPixelRows(const std::vector<Point>& pts, const Paint& paint);
    void fillAlignedRect(const std::vector<Point>& pts, SDL_Color col);
    void strokePath(const std::vector<Point>& pts, bool closed, double width, SDL_Color col);
    void halo(const std::vector<Point>& hull, double width, SDL_Color col);
    int vertex(Point p, SDL_Color c);
    void tri(int a, int b, int c);

    TTF_Font* font(int px, bool bold);
    TextTex* textTexture(const std::string& text, int px, bool bold, int wrapPx, TextAlign align);
    Image* image(const std::string& file);
    void trimTextCache();

    SDL_Renderer* r_;
    RenderPaths paths_;
    std::string fontFile_[2];  // regular, bold
    double feather_ = 1;       // one output pixel, in stage units
    double pixelScale_ = 1;    // output pixels per stage unit (geometric mean of x and y)
    // The software rasteriser snaps corners to whole pixels before it fills, so
    // fills are laid as rows of whole pixels there.
    bool snapsToPixels_ = false;
    uint64_t frame_ = 0;
    std::vector<SDL_Vertex> verts_;
    std::vector<int> idx_;
    // One open face per weight, set to each size as a text needs it: a face
    // per size would hold the font's tables once for every size on screen.
    TTF_Font* fonts_[2] = {nullptr, nullptr};
    int fontPx_[2] = {0, 0};
    std::unordered_map<std::string, TextTex> texts_;
    std::map<std::string, Image> images_;
    ShadowCache shadows_{r_};
    // The picture of what stood still, and what decides how much of it to use.
    struct Still {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
        Color background = 0;
    } still_;
    SceneCache cache_;
    const Clip* stopAt_ = nullptr;    // drawing the kept picture: everything before this clip
    bool stopped_ = false;
    const Clip* resumeAt_ = nullptr;  // drawing over the kept picture: this clip and after
    std::vector<const Clip*> resumePath_;  // its ancestors, whose own art is in the picture
    bool skipping_ = false;
};

// A cheap signature of everything on screen: changes when any shown clip
// moves, fades, changes frame, text, glow or visibility, or the held button
// changes. The real loop redraws only when it differs from the last one drawn.
uint64_t treeSignature(const Stage& stage);

}  // namespace esc::sdl
