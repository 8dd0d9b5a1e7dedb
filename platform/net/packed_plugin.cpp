// The downloads of a build that carries its level modules inside its package
// (the Android app, and the desktop program built the same way): the factory
// the program opens as its downloads, serving the packed assets only.
#include "platform/net/packed_assets.h"

extern "C" esc::HttpPlugin* escape_http(esc::EventLoop& loop) { return new esc::PackedAssets(loop); }
