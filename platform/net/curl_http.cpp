#include "platform/net/curl_http.h"

#include <strings.h>

#include <cctype>
#include <chrono>
#include <mutex>
#include <vector>

#include <curl/curl.h>

#include "platform/file_read.h"
#include "platform/net/digest.h"

namespace esc {

struct CurlHttp::Shared {
    struct Transfer {
        std::thread thread;
        std::atomic<bool> stop{false};
        bool finished = false;
    };
    std::mutex lock;
    std::condition_variable changed;
    std::list<Transfer> transfers;
    EventLoop* loop = nullptr;  // null once the client ended: nothing more reaches the game
    // Handles of finished downloads, kept for the next: libcurl keeps a
    // handle's connections and name lookups, so a module fetched again from
    // the same server skips the connect (and, over https, the handshake).
    std::vector<CURL*> idle;

    CURL* takeHandle() {
        {
            std::lock_guard<std::mutex> g(lock);
            if (!idle.empty()) {
                CURL* c = idle.back();
                idle.pop_back();
                return c;
            }
        }
        return curl_easy_init();
    }
    void giveBack(CURL* c) {
        // Every option back to its default (nothing left pointing at the
        // finished transfer's buffers); the connections stay.
        curl_easy_reset(c);
        std::lock_guard<std::mutex> g(lock);
        if (idle.size() < kIdleHandles) idle.push_back(c);
        else curl_easy_cleanup(c);
    }
    static constexpr size_t kIdleHandles = 2;  // a level's download, and one more under way

    ~Shared() {
        for (CURL* c : idle) curl_easy_cleanup(c);
    }

    // Hands fn to the game's loop, unless the transfer was stopped or the client ended.
    void post(const Transfer& t, EventLoop::Fn fn) {
        std::lock_guard<std::mutex> g(lock);
        if (loop && !t.stop) loop->postFromThread(std::move(fn));
    }
};

namespace {

using Clock = std::chrono::steady_clock;
using Shared = CurlHttp::Shared;

// What one transfer collects on its thread.
struct Sink {
    std::vector<uint8_t> bytes;
    int64_t cap = 0;
    bool overCap = false;
    Shared* shared = nullptr;
    const Shared::Transfer* transfer = nullptr;
    HttpProgress progress;
    Clock::time_point lastTold{};
    int64_t lastReceived = -1;
    CURL* easy = nullptr;
    Sha256 digest;  // taken here, as the bytes arrive, not on the game's thread afterwards
};

size_t onBytes(char* data, size_t size, size_t n, void* user) {
    auto* s = static_cast<Sink*>(user);
    size_t len = size * n;
    // The cap holds for the file itself, however well it was compressed on the way.
    if ((int64_t)(s->bytes.size() + len) > s->cap) {
        s->overCap = true;
        return 0;  // ends the transfer
    }
    if (s->bytes.empty()) {
        // Room for the whole file at once when its length is known (sent as
        // it is; a gzipped one grows from its compressed length).
        curl_off_t length = -1;
        if (curl_easy_getinfo(s->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK && length > 0)
            s->bytes.reserve((size_t)std::min<curl_off_t>(length, s->cap));
    }
    s->bytes.insert(s->bytes.end(), data, data + len);
    s->digest.add(data, len);
    return len;
}

// Progress reaches the game at most ten times a second, and once more at the end.
int onProgress(void* user, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
    auto* s = static_cast<Sink*>(user);
    if (s->transfer->stop.load()) return 1;  // aborts the transfer
    if (total > s->cap) {
        s->overCap = true;
        return 1;
    }
    if (!s->progress || received == s->lastReceived) return 0;
    auto now = Clock::now();
    bool whole = total > 0 && received >= total;
    if (!whole && now - s->lastTold < std::chrono::milliseconds(100)) return 0;
    s->lastTold = now;
    s->lastReceived = received;
    s->shared->post(*s->transfer, [p = s->progress, received = (int64_t)received, total = (int64_t)total] { p(received, total); });
    return 0;
}

std::string why(CURLcode code, const Sink& sink) {
    if (sink.overCap) return "the file is larger than allowed";
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT: return "timed out";
    case CURLE_COULDNT_CONNECT: return "could not connect";
    case CURLE_COULDNT_RESOLVE_HOST: return "unknown server";
    case CURLE_PARTIAL_FILE: return "the transfer was cut short";
    case CURLE_UNSUPPORTED_PROTOCOL: return "address scheme not allowed";
    case CURLE_TOO_MANY_REDIRECTS: return "too many redirects";
    case CURLE_FILESIZE_EXCEEDED: return "the file is larger than allowed";
    case CURLE_PEER_FAILED_VERIFICATION: return "the server's certificate was not accepted";
    case CURLE_BAD_CONTENT_ENCODING: return "the server's compression could not be undone";
    default: return curl_easy_strerror(code);
    }
}

std::string schemeOf(const std::string& url) {
    auto colon = url.find(':');
    if (colon == std::string::npos) return {};
    std::string s = url.substr(0, colon);
    for (char& c : s) c = (char)std::tolower((unsigned char)c);
    return s;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The local path of a file: address ("file:///srv/x", "file://localhost/srv/x",
// %-escapes undone); empty when it names no absolute local path.
std::string filePath(const std::string& url) {
    std::string rest = url.substr(5);  // after "file:"
    if (rest.rfind("//", 0) != 0) return {};
    rest.erase(0, 2);
    if (rest.size() >= 9 && strncasecmp(rest.c_str(), "localhost", 9) == 0) rest.erase(0, 9);
    if (rest.empty() || rest[0] != '/') return {};
    std::string path;
    for (size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] == '%' && i + 2 < rest.size() && hexDigit(rest[i + 1]) >= 0 && hexDigit(rest[i + 2]) >= 0) {
            path += (char)(hexDigit(rest[i + 1]) * 16 + hexDigit(rest[i + 2]));
            i += 2;
        } else {
            path += rest[i];
        }
    }
    if (path.find('\0') != std::string::npos) return {};
    return path;
}

// A file: download: the game's reader of untrusted files, never libcurl,
// whose open() of a pipe would block the thread for ever.
HttpResult readFileAddress(const std::string& url, int64_t cap) {
    HttpResult r;
    std::string path = filePath(url);
    if (path.empty()) {
        r.error = "not a local file address";
        return r;
    }
    FileRead f = readRegularFile(path, (size_t)cap, /*followLinks=*/true);
    if (f.status == FileRead::Absent) r.error = "no such file";
    else if (f.status == FileRead::Refused)
        r.error = f.why.rfind("is larger", 0) == 0 ? "the file is larger than allowed"
                  : f.why.rfind("is ", 0) == 0  ? "the file " + f.why
                                                 : "the file could not be read (" + f.why + ")";  // a mode 000 file: not "no such file"
    else {
        r.ok = true;
        r.bytes.assign(f.text.begin(), f.text.end());
        r.sha256 = sha256Hex(f.text);
    }
    return r;
}

HttpResult download(const std::string& url, const std::string& scheme, const CurlHttpOptions& options, Sink& sink) {
    HttpResult r;
    CURL* c = sink.shared->takeHandle();
    if (!c) {
        r.error = "the download could not be started";
        return r;
    }
    char errbuf[CURL_ERROR_SIZE] = {0};
    sink.easy = c;
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect may move the file on its server, never to another scheme.
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, scheme.c_str());
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, options.maxRedirects);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, options.totalTimeoutMs);
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, (curl_off_t)options.maxBytes);
    // A phone on a slow network pays for every byte: the server may send the
    // module gzipped (nginx's gzip_static); what arrives here is the file itself.
    curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "gzip");
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, onBytes);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &sink);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errbuf);
    curl_easy_setopt(c, CURLOPT_USERAGENT, "escape/0.1");
    CURLcode code = curl_easy_perform(c);
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    r.status = (int)status;
    if (code != CURLE_OK) {
        r.error = why(code, sink);
    } else if (status < 200 || status >= 300) {
        r.error = "the server answered " + std::to_string(status);
    } else {
        r.ok = true;
        r.bytes = std::move(sink.bytes);
        r.sha256 = sink.digest.hex();
    }
    sink.shared->giveBack(c);
    return r;
}

// One download, on its own thread.
void run(std::shared_ptr<Shared> sh, Shared::Transfer& t, std::string url, CurlHttpOptions options,
         std::function<void(HttpResult)> done, HttpProgress progress) {
    HttpResult r;
    std::string scheme = schemeOf(url);
    if (scheme == "file") {
        r = readFileAddress(url, options.maxBytes);
    } else if (scheme == "http" || scheme == "https") {
        Sink sink;
        sink.cap = options.maxBytes;
        sink.shared = sh.get();
        sink.transfer = &t;
        sink.progress = std::move(progress);
        r = download(url, scheme, options, sink);
    } else {
        r.error = "address scheme not allowed";
    }
    sh->post(t, [done = std::move(done), r = std::move(r)]() mutable { done(std::move(r)); });
    std::lock_guard<std::mutex> g(sh->lock);
    t.finished = true;
    sh->changed.notify_all();
}

}  // namespace

CurlHttp::CurlHttp(EventLoop& loop, CurlHttpOptions options) : loop_(loop), options_(options), shared_(std::make_shared<Shared>()) {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    shared_->loop = &loop_;
}

// Every transfer is told to stop (libcurl notices within its progress
// interval); those that ended within the bound are joined, the others left
// to end on their own: each holds the shared state, and nothing of theirs
// reaches the loop any more.
CurlHttp::~CurlHttp() {
    std::unique_lock<std::mutex> g(shared_->lock);
    shared_->loop = nullptr;
    for (auto& t : shared_->transfers) t.stop = true;
    shared_->changed.wait_for(g, std::chrono::milliseconds(options_.quitWaitMs), [this] {
        for (auto& t : shared_->transfers)
            if (!t.finished) return false;
        return true;
    });
    std::list<Shared::Transfer> over;
    for (auto it = shared_->transfers.begin(); it != shared_->transfers.end();) {
        auto next = std::next(it);
        if (it->finished) over.splice(over.end(), shared_->transfers, it);
        else it->thread.detach();
        it = next;
    }
    g.unlock();
    for (auto& t : over) t.thread.join();
}

void CurlHttp::get(const std::string& url, std::function<void(HttpResult)> done) { get(url, std::move(done), {}); }

void CurlHttp::get(const std::string& url, std::function<void(HttpResult)> done, HttpProgress progress) {
    std::list<Shared::Transfer> over;  // finished downloads, whose threads are joined here
    {
        std::lock_guard<std::mutex> g(shared_->lock);
        for (auto it = shared_->transfers.begin(); it != shared_->transfers.end();) {
            auto next = std::next(it);
            if (it->finished) over.splice(over.end(), shared_->transfers, it);
            it = next;
        }
        Shared::Transfer& t = shared_->transfers.emplace_back();
        t.thread = std::thread(run, shared_, std::ref(t), url, options_, std::move(done), std::move(progress));
    }
    for (auto& o : over) o.thread.join();  // they ended: joining is at once
}

int CurlHttp::underWay() const {
    std::lock_guard<std::mutex> g(shared_->lock);
    int n = 0;
    for (auto& t : shared_->transfers) n += t.finished ? 0 : 1;
    return n;
}

std::string CurlHttp::sha256Hex(const std::vector<uint8_t>& bytes) { return esc::sha256Hex(bytes); }

bool CurlHttp::waitIdle(double ms) const {
    std::unique_lock<std::mutex> g(shared_->lock);
    return shared_->changed.wait_for(g, std::chrono::microseconds((int64_t)(ms * 1000)), [this] {
        for (auto& t : shared_->transfers)
            if (!t.finished) return false;
        return true;
    });
}

}  // namespace esc

// The plugin's factory (http_plugin.h).
extern "C" esc::HttpPlugin* escape_http(esc::EventLoop& loop) { return new esc::CurlHttp(loop); }
