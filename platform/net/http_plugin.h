// The downloads as the program sees them: a plugin (escape_net.so, libcurl
// inside) opened on the first download, so that the game never maps libcurl
// and its TLS and directory libraries unless a level module is fetched. The
// digest a download is checked against comes from the plugin too (libcrypto
// inside), for the same reason.
#pragma once

#include "platform/event_loop.h"
#include "platform/services.h"

namespace esc {

class HttpPlugin : public Http, public Digest {
public:
    // Blocks until every download has handed its result to the loop, or ms
    // passed; true when none is left. (Scripted play on the virtual clock waits
    // here before letting virtual time pass.)
    virtual bool waitIdle(double ms) const = 0;
};

}  // namespace esc

// The plugin's factory: downloads whose results reach `loop`, owned by the caller.
extern "C" esc::HttpPlugin* escape_http(esc::EventLoop& loop);
