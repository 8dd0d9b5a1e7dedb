// Everything one run of the game shares: the loop, the library, the services
// and the stage. Tests make one per case.
#pragma once

#include "event_loop.h"
#include "library.h"
#include "services.h"
#include "stage.h"

namespace esc {

struct Context {
    EventLoop loop;
    SymbolLibrary library{*this};
    Services services;
    Stage stage{*this};

    Context() = default;
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    ~Context() {
        // Clips hold raw back-pointers to the context: drop the tree first.
        stage.setRoot(nullptr);
    }
};

}  // namespace esc
