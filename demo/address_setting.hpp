// The maker's postal address on the closing page is a setting: the
// environment variables DORVEN_ADDRESS1 and DORVEN_ADDRESS2 give its two
// lines, so a user can change them without rebuilding.
#pragma once

#include <string>
#include <string_view>

#include "demo/demo.hpp"

namespace dorven::demo {

constexpr std::string_view kDefaultAddress1 = "P.O. Box 1990";
constexpr std::string_view kDefaultAddress2 = "Springfield, XY 12345";
// The page indents the address under the maker's name; what is left of the
// 80 columns is the longest line that still fits on one row.
constexpr int kAddressIndent = 24;
constexpr int kAddressWidth = 80 - kAddressIndent;

// One closing-page address line from a setting's value (nullptr: not set, the
// default is used). Control characters become blanks and the text is cut to
// kAddressWidth, so the page keeps its 22 rows whatever the setting holds.
std::string AddressLine(const char* value, std::string_view fallback);

// Sets d.addressLine1 and d.addressLine2 from the environment.
void ReadAddressSetting(Demo& d);

}  // namespace dorven::demo
