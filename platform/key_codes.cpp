#include "platform/key_codes.hpp"

#include <string>

#include "platform/host.hpp"

namespace dorven::platform {

int KeyNumber(std::string_view key) {
    if (key.empty()) return kKeyNone;
    if (key[0] != '\0') return uint8_t(key[0]);
    return ExtendedKey(key.size() > 1 ? uint8_t(key[1]) : 0);
}

int WaitForKeyNumber(Host& host) {
    for (;;) {
        const std::string key = host.ReadKey();
        if (!key.empty()) return KeyNumber(key);
    }
}

}  // namespace dorven::platform
