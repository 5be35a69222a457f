#include "programs/demo/get_key.hpp"

#include <string>

namespace dorven::demo {

int GetKey(Demo& d) {
    std::string key;
    while (key.empty()) key = d.host.ReadKey();
    const int low = uint8_t(key[0]);
    const int high = key.size() > 1 ? uint8_t(key[1]) : 0;
    return low + 256 * high;
}

}  // namespace dorven::demo
