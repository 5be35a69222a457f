// The closing page's address lines, read from the environment.
#include "programs/demo/address_setting.hpp"

#include <cstdio>
#include <cstdlib>

#include "codepage/cp437.hpp"

namespace dorven::demo {

namespace {

constexpr char32_t kNotUtf8 = 0xFFFD;

// The code of one character of the setting: -1 where the code page has none.
int CodeOf(char32_t c) {
    // A tab or an escape sequence would move the text or upset the terminal
    // the page is echoed to.
    if (c < 0x20 || c == 0x7F) return ' ';
    return codepage::Cp437OfTyped(c);
}

}  // namespace

std::string AddressLine(const char* value, std::string_view fallback) {
    const std::string_view utf8 = value ? std::string_view(value) : fallback;
    std::string text;
    const auto* p = reinterpret_cast<const uint8_t*>(utf8.data());
    const uint8_t* end = p + utf8.size();
    while (p < end && text.size() < size_t(kAddressWidth)) {
        const int code = CodeOf(codepage::DecodeUtf8(p, end));
        text += code < 0 ? '?' : char(code);
    }
    return std::string(size_t(kAddressIndent), ' ') + text;
}

bool CheckAddressSetting(std::string& error) {
    for (const char* name : {"DORVEN_ADDRESS1", "DORVEN_ADDRESS2"}) {
        const char* value = std::getenv(name);
        if (!value) continue;
        const std::string_view utf8(value);
        const auto* p = reinterpret_cast<const uint8_t*>(utf8.data());
        const uint8_t* end = p + utf8.size();
        while (p < end) {
            const uint8_t* at = p;
            const char32_t c = codepage::DecodeUtf8(p, end);
            if (CodeOf(c) >= 0) continue;
            if (c == kNotUtf8 &&
                std::string_view(reinterpret_cast<const char*>(at), size_t(p - at)) != "\xEF\xBF\xBD") {
                error = std::string(name) + ": not UTF-8 text (byte " +
                        std::to_string(at - reinterpret_cast<const uint8_t*>(value)) + ")";
                return false;
            }
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", unsigned(c));
            error = std::string(name) + ": " + code + " '" +
                    std::string(reinterpret_cast<const char*>(at), size_t(p - at)) +
                    "' is not in code page 437 (the closing page's characters), or is a control character";
            return false;
        }
    }
    return true;
}

void ReadAddressSetting(Demo& d) {
    d.addressLine1 = AddressLine(std::getenv("DORVEN_ADDRESS1"), kDefaultAddress1);
    d.addressLine2 = AddressLine(std::getenv("DORVEN_ADDRESS2"), kDefaultAddress2);
}

}  // namespace dorven::demo
