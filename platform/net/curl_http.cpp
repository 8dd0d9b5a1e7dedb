/*
 * Downloads http, https and file addresses with libcurl, each on a thread of its own, and hands
 * the outcome back through the event loop. get() adds a Transfer to a list and starts run() on it;
 * run() gathers bytes and progress in a Sink on its own stack, then posts the result. The list and
 * the finished flags are guarded by lock_, while stop is also read without it during a transfer.
 * Finished threads stay in the list until the next get() or the destructor joins them.
 */
#include "platform/net/curl_http.h"

#include <cctype>
#include <chrono>
#include <mutex>

#include <curl/curl.h>

#include "platform/net/digest.h"

namespace esc {

namespace {

using Clock = std::chrono::steady_clock;

// What one transfer collects on its thread.
struct Sink {
    std::vector<uint8_t> bytes;
    int64_t cap = 0;
    bool overCap = false;
    // Points at the flag in the Transfer, so the destructor can end a transfer that is under way.
    const std::atomic<bool>* stop = nullptr;
    EventLoop* loop = nullptr;
    HttpProgress progress;
    Clock::time_point lastTold{};
    // Starts below any real count, so a first report of 0 bytes still counts as new.
    int64_t lastReceived = -1;
};

// Checks before storing, so the buffer never outgrows the cap: with a cap of 100 and 90 bytes
// held, a chunk of 20 is refused whole, while one of 10 still fits.
size_t onBytes(char* data, size_t size, size_t n, void* user) {
    auto* s = static_cast<Sink*>(user);
    size_t len = size * n;
    if ((int64_t)(s->bytes.size() + len) > s->cap) {
        s->overCap = true;
        return 0;  // ends the transfer
    }
    s->bytes.insert(s->bytes.end(), data, data + len);
    return len;
}

// Progress reaches the game at most ten times a second, and once more at the end.
int onProgress(void* user, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
    auto* s = static_cast<Sink*>(user);
    if (s->stop->load()) return 1;  // aborts the transfer
    // Gives up as soon as the announced size is too big; curl passes 0 while the size is unknown,
    // and then onBytes does the limiting.
    if (total > s->cap) {
        s->overCap = true;
        return 1;
    }
    if (!s->progress || received == s->lastReceived) return 0;
    auto now = Clock::now();
    // The last report skips the 100 ms wait: 500 of 1000 bytes 40 ms after the previous report is
    // dropped, 1000 of 1000 is posted.
    bool whole = total > 0 && received >= total;
    if (!whole && now - s->lastTold < std::chrono::milliseconds(100)) return 0;
    s->lastTold = now;
    s->lastReceived = received;
    // The callback is copied because the Sink may be gone by the time the loop runs this.
    s->loop->postFromThread([p = s->progress, received = (int64_t)received, total = (int64_t)total] { p(received, total); });
    return 0;
}

std::string why(CURLcode code, const Sink& sink) {
    // Comes first because curl reports our own refusals only as a write error or an aborted
    // callback.
    if (sink.overCap) return "the file is larger than allowed";
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT: return "timed out";
    case CURLE_COULDNT_CONNECT: return "could not connect";
    case CURLE_COULDNT_RESOLVE_HOST: return "unknown server";
    case CURLE_PARTIAL_FILE: return "the transfer was cut short";
    case CURLE_UNSUPPORTED_PROTOCOL: return "address scheme not allowed";
    case CURLE_TOO_MANY_REDIRECTS: return "too many redirects";
    case CURLE_FILESIZE_EXCEEDED: return "the file is larger than allowed";
    case CURLE_FILE_COULDNT_READ_FILE: return "no such file";
    case CURLE_PEER_FAILED_VERIFICATION: return "the server's certificate was not accepted";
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

}  // namespace

CurlHttp::CurlHttp(EventLoop& loop, CurlHttpOptions options) : loop_(loop), options_(options) {
    static std::once_flag once;
    // Runs once per process, before this object can start a transfer thread.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CurlHttp::~CurlHttp() {
    std::list<Transfer> all;
    {
        std::lock_guard<std::mutex> g(lock_);
        for (auto& t : transfers_) t.stop = true;
        all.splice(all.end(), transfers_);
    }
    // Joined without the lock, since run() takes it at its end and would otherwise never finish.
    for (auto& t : all)
        if (t.thread.joinable()) t.thread.join();
}

void CurlHttp::get(const std::string& url, std::function<void(HttpResult)> done) { get(url, std::move(done), {}); }

void CurlHttp::get(const std::string& url, std::function<void(HttpResult)> done, HttpProgress progress) {
    reap();
    std::lock_guard<std::mutex> g(lock_);
    Transfer& t = transfers_.emplace_back();
    // The thread may keep a reference to t because list elements stay put, even when spliced to
    // another list. The lock is held until t.thread is assigned, so run() cannot mark t finished
    // before there is a thread to join.
    t.thread = std::thread([this, &t, url, done = std::move(done), progress = std::move(progress)]() mutable {
        run(t, url, std::move(done), std::move(progress));
    });
}

void CurlHttp::run(Transfer& t, std::string url, std::function<void(HttpResult)> done, HttpProgress progress) {
    HttpResult r;
    Sink sink;
    sink.cap = options_.maxBytes;
    sink.stop = &t.stop;
    sink.loop = &loop_;
    sink.progress = std::move(progress);

    std::string scheme = schemeOf(url);
    if (scheme != "http" && scheme != "https" && scheme != "file") {
        r.error = "address scheme not allowed";
    } else if (CURL* c = curl_easy_init()) {
        char errbuf[CURL_ERROR_SIZE] = {0};
        curl_easy_setopt(c, CURLOPT_URL, url.c_str());
        curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https,file");
        // A redirect may move the file on its server, never to another scheme.
        curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, scheme.c_str());
        curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(c, CURLOPT_MAXREDIRS, options_.maxRedirects);
        curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, options_.connectTimeoutMs);
        curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, options_.totalTimeoutMs);
        curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, (curl_off_t)options_.maxBytes);
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
        // Keeps curl from using signals for timeouts, which does not suit transfers on several
        // threads.
        curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, onBytes);
        curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
        // Progress calls are off by default; without them onProgress would not run and stop would
        // go unnoticed.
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
            // A file address has no HTTP status, so only the other schemes are judged by it. A 404
            // page counts as success to curl, but its body is dropped here.
            r.error = why(code, sink);
        } else if (scheme != "file" && (status < 200 || status >= 300)) {
            r.error = "the server answered " + std::to_string(status);
        } else {
            r.ok = true;
            r.bytes = std::move(sink.bytes);
        }
        curl_easy_cleanup(c);
    } else {
        r.error = "the download could not be started";
    }

    // Testing stop and posting under one lock means that once the destructor has set stop, done is
    // no longer posted. The result is queued before finished is set, so an idle object has already
    // posted its results.
    std::lock_guard<std::mutex> g(lock_);
    if (!t.stop) loop_.postFromThread([done = std::move(done), r = std::move(r)]() mutable { done(std::move(r)); });
    t.finished = true;
    changed_.notify_all();
}

void CurlHttp::reap() {
    std::list<Transfer> over;
    {
        std::lock_guard<std::mutex> g(lock_);
        for (auto it = transfers_.begin(); it != transfers_.end();) {
            // Taken before the splice, after which it belongs to the other list and would lead the
            // loop there.
            auto next = std::next(it);
            if (it->finished) over.splice(over.end(), transfers_, it);
            it = next;
        }
    }
    for (auto& t : over) t.thread.join();
}

int CurlHttp::underWay() const {
    std::lock_guard<std::mutex> g(lock_);
    int n = 0;
    for (auto& t : transfers_) n += t.finished ? 0 : 1;
    return n;
}

std::string CurlHttp::sha256Hex(const std::vector<uint8_t>& bytes) { return esc::sha256Hex(bytes); }

// Waits up to ms milliseconds (0.5 becomes 500 microseconds) and returns whether all transfers
// have finished; with none listed it is true at once.
bool CurlHttp::waitIdle(double ms) const {
    std::unique_lock<std::mutex> g(lock_);
    return changed_.wait_for(g, std::chrono::microseconds((int64_t)(ms * 1000)), [this] {
        for (auto& t : transfers_)
            if (!t.finished) return false;
        return true;
    });
}

}  // namespace esc

// The plugin's factory (http_plugin.h).
extern "C" esc::HttpPlugin* escape_http(esc::EventLoop& loop) { return new esc::CurlHttp(loop); }
