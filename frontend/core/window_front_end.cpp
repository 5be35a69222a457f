#include "frontend/core/window_front_end.hpp"

namespace dorven::frontend {

namespace {

// Constant-initialised, so a registration from another file's static
// initialiser finds it ready whatever the order.
const WindowFactory*& Registered() {
    static const WindowFactory* factory = nullptr;
    return factory;
}

}  // namespace

bool RegisterWindowFactory(const WindowFactory* factory) {
    Registered() = factory;
    return true;
}

const WindowFactory* RegisteredWindowFactory() { return Registered(); }

}  // namespace dorven::frontend
