// Offscreen rendering (see offscreen.h).
#include "offscreen.h"
#include "image_codec.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace esc::sdl {

namespace {

// The PNG is made in memory and written by us, so that every refusal of the
// device (a folder that is not there, a read-only file, a full disk) is told.
Sint64 SDLCALL memSize(SDL_RWops* rw) { return (Sint64)static_cast<std::string*>(rw->hidden.unknown.data1)->size(); }
Sint64 SDLCALL memSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    // Writing only appends; a seek may only ask where the end is.
    Sint64 end = memSize(rw);
    // SDL_RWtell is a seek by 0 from RW_SEEK_CUR, so after 8 written bytes it answers 8.
    if (offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END)) return end;
    return SDL_SetError("the PNG buffer only grows");
}
size_t SDLCALL memRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
// Returns objects, not bytes, as SDL expects: size 4 and n 3 append 12 bytes and return 3.
size_t SDLCALL memWrite(SDL_RWops* rw, const void* p, size_t size, size_t n) {
    static_cast<std::string*>(rw->hidden.unknown.data1)->append(static_cast<const char*>(p), size * n);
    return n;
}
// Frees only the stream; the string belongs to savePng, which reads it after the close.
int SDLCALL memClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

bool writeFile(const std::string& file, const std::string& bytes, std::string& error) {
    // O_NONBLOCK makes opening a pipe that has no reader fail instead of hanging; O_NOCTTY keeps a
    // terminal path from becoming the controlling terminal.
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0644);
    if (fd < 0) { error = std::strerror(errno); return false; }
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        // Zero counts as failure, since retrying it could loop forever.
        if (n <= 0) {
            error = n < 0 ? std::strerror(errno) : "nothing could be written";
            ::close(fd);
            return false;
        }
        // A write may be short: if 60 of 100 bytes go out, the next round starts at byte 60 with
        // 40 left.
        p += n;
        left -= (size_t)n;
    }
    // Some file systems report a failed write only at close.
    if (::close(fd) != 0) { error = std::strerror(errno); return false; }
    return true;
}

}  // namespace

// Stops at the first failure and leaves renderer_ null, which render and savePng test before
// drawing.
Offscreen::Offscreen(RenderPaths paths, int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) return;
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdl_) return;
    renderer_ = std::make_unique<Renderer>(sdl_, std::move(paths));
}

Offscreen::~Offscreen() {
    // The renderer's textures belong to sdl_, and sdl_ draws into surface_, so they go in that
    // order.
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
}

void Offscreen::render(const Stage& stage) {
    if (!renderer_) return;
    renderer_->drawStage(stage);
    // SDL may queue drawing commands; presenting carries them out, so the surface holds the
    // picture before it is encoded.
    SDL_RenderPresent(sdl_);
}

bool Offscreen::savePng(const Stage& stage, const std::string& file, std::string& error) {
    if (!renderer_) { error = std::string("no software renderer: ") + SDL_GetError(); return false; }
    render(stage);
    std::string png;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) { error = SDL_GetError(); return false; }
    rw->size = memSize;
    rw->seek = memSeek;
    rw->read = memRead;
    rw->write = memWrite;
    rw->close = memClose;
    rw->hidden.unknown.data1 = &png;
    // The codec closes rw on success and failure alike, so it is not freed here. The file is
    // opened only after encoding succeeds, so a failed encode leaves an existing one untouched.
    if (!ImageCodec::get().savePng(surface_, rw, error)) return false;
    if (png.empty()) {
        error = "the picture came out empty";
        return false;
    }
    return writeFile(file, png, error);
}

}  // namespace esc::sdl
