// Downloads through the browser's fetch() (see fetch_http.h).
#include "platform/web/fetch_http.h"

#include <emscripten.h>

#include "platform/web/sha256.h"

namespace {

esc::FetchHttp* current = nullptr;  // the page has one

}  // namespace

// The download in JavaScript. Only http and https, as the desktop client (no
// file: in a page); the size is checked on the header and again on the bytes,
// so a server that lies about it is still cut off.
EM_JS(void, esc_fetch_start, (int id, const char* urlText, double maxBytes), {
    const url = UTF8ToString(urlText);
    const fail = (status, message) => {
        const n = lengthBytesUTF8(message) + 1;
        const p = _malloc(n);
        stringToUTF8(message, p, n);
        _esc_fetch_done(id, status, 0, 0, p);
        _free(p);
    };
    let scheme = "";
    try { scheme = new URL(url, document.baseURI).protocol; } catch (e) {}
    if (scheme !== "http:" && scheme !== "https:") { setTimeout(() => fail(0, "address scheme not allowed"), 0); return; }
    fetch(url, {cache: "no-store", credentials: "same-origin", redirect: "follow"}).then(async (r) => {
        if (!r.ok) { fail(r.status, "the server answered " + r.status); return; }
        const told = Number(r.headers.get("content-length") || 0);
        if (told > maxBytes) { fail(r.status, "the file is larger than " + maxBytes + " bytes"); return; }
        const chunks = [];
        let got = 0;
        const reader = r.body.getReader();
        for (;;) {
            const {done, value} = await reader.read();
            if (done) break;
            got += value.length;
            if (got > maxBytes) { reader.cancel(); fail(r.status, "the file is larger than " + maxBytes + " bytes"); return; }
            chunks.push(value);
            _esc_fetch_progress(id, got, told);
        }
        const p = _malloc(got || 1);
        let at = p;
        for (const c of chunks) { HEAPU8.set(c, at); at += c.length; }
        _esc_fetch_done(id, r.status, p, got, 0);
        _free(p);
    }).catch((e) => fail(0, "the download failed (" + (e && e.message ? e.message : e) + ")"));
});

extern "C" {
EMSCRIPTEN_KEEPALIVE void esc_fetch_done(int id, int status, const uint8_t* data, int size, const char* error) {
    if (current) current->finished(id, status, data, size, error);
}
EMSCRIPTEN_KEEPALIVE void esc_fetch_progress(int id, double received, double total) {
    if (current) current->progressed(id, received, total);
}
}

namespace esc {

FetchHttp::FetchHttp(EventLoop& loop) : loop_(loop) { current = this; }

FetchHttp::~FetchHttp() {
    if (current == this) current = nullptr;
}

void FetchHttp::get(const std::string& url, std::function<void(HttpResult)> done, HttpProgress progress) {
    int id = next_++;
    transfers_[id] = Transfer{std::move(done), std::move(progress)};
    esc_fetch_start(id, url.c_str(), (double)kMaxBytes);
}

void FetchHttp::progressed(int id, double received, double total) {
    auto it = transfers_.find(id);
    if (it == transfers_.end() || !it->second.progress) return;
    auto progress = it->second.progress;
    loop_.post([progress, received, total] { progress((int64_t)received, (int64_t)total); });
}

void FetchHttp::finished(int id, int status, const uint8_t* data, int size, const char* error) {
    auto it = transfers_.find(id);
    if (it == transfers_.end()) return;
    HttpResult r;
    r.status = status;
    if (error) r.error = error;
    else {
        r.ok = true;
        r.bytes.assign(data, data + size);
    }
    auto done = std::move(it->second.done);
    transfers_.erase(it);
    loop_.post([done = std::move(done), r = std::move(r)]() mutable { done(std::move(r)); });
}

std::string FetchHttp::sha256Hex(const std::vector<uint8_t>& bytes) { return plainSha256Hex(bytes.data(), bytes.size()); }

}  // namespace esc
