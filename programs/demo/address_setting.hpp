// The maker's postal address on the closing page is a setting: the
// environment variables DORVEN_ADDRESS1 and DORVEN_ADDRESS2 give its two
// lines, so a user can change them without rebuilding.
#pragma once

#include <string>
#include <string_view>

#include "programs/demo/demo.hpp"

namespace dorven::demo {

constexpr std::string_view kDefaultAddress1 = "P.O. Box 1990";
constexpr std::string_view kDefaultAddress2 = "Springfield, XY 12345";
// The page indents the address under the maker's name; what is left of the
// 80 columns is the longest line that still fits on one row.
constexpr int kAddressIndent = 24;
constexpr int kAddressWidth = 80 - kAddressIndent;

// One closing-page address line from a setting's value in UTF-8 (nullptr:
// not set, the default is used), as the page's code page 437 bytes. Control
// characters become blanks, a character the code page lacks a '?', and the
// text is cut to kAddressWidth, so the page keeps its 22 rows whatever the
// setting holds.
std::string AddressLine(const char* value, std::string_view fallback);

// Whether the environment's address lines can be drawn: false, with
// "DORVEN_ADDRESS1: ..." naming the first character code page 437 lacks (or
// bytes that are not UTF-8), when not. For the front end to refuse the run.
bool CheckAddressSetting(std::string& error);

// Sets d.addressLine1 and d.addressLine2 from the environment.
void ReadAddressSetting(Demo& d);

}  // namespace dorven::demo
