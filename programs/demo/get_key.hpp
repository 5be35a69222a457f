// A key as one integer: a one-character key gives its code, an extended key
// (NUL and a scan code) the scan code times 256. Waits for a key.
#pragma once

#include "programs/demo/demo.hpp"

namespace dorven::demo {

int GetKey(Demo& d);

}  // namespace dorven::demo
