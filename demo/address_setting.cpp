// The closing page's address lines, read from the environment.
#include "demo/address_setting.hpp"

#include <cstdlib>

namespace dorven::demo {

std::string AddressLine(const char* value, std::string_view fallback) {
    std::string text = value ? std::string(value) : std::string(fallback);
    if (text.size() > size_t(kAddressWidth)) text.resize(size_t(kAddressWidth));
    // A tab or an escape sequence would move the text or upset the terminal
    // the page is echoed to.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    return std::string(size_t(kAddressIndent), ' ') + text;
}

void ReadAddressSetting(Demo& d) {
    d.addressLine1 = AddressLine(std::getenv("DORVEN_ADDRESS1"), kDefaultAddress1);
    d.addressLine2 = AddressLine(std::getenv("DORVEN_ADDRESS2"), kDefaultAddress2);
}

}  // namespace dorven::demo
