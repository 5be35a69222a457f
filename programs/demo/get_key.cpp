/*
 * Waits for a key through the platform's rule and returns its number unchanged.
 */
#include "programs/demo/get_key.hpp"

#include "platform/key_codes.hpp"

namespace dorven::demo {

int GetKey(Demo& d) { return platform::WaitForKeyNumber(d.host); }

}  // namespace dorven::demo
