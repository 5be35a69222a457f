// Waits for a key and gives it as one number, by the machine's rule
// (platform/key_codes.hpp).
#pragma once

#include "programs/demo/demo.hpp"

namespace dorven::demo {

int GetKey(Demo& d);

}  // namespace dorven::demo
