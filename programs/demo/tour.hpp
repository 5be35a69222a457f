// The built-in tour: the keys a visitor would press to see the whole demo.
#pragma once

namespace dorven::demo {

extern const char* const kBuiltInTour;

}  // namespace dorven::demo
