// The pictures of the library's reference page (docs/reference/*.png) against
// what its examples draw now: the examples, built against the installed
// package, write their pictures into a folder; every one of them must be
// the page's picture of that name, pixel for pixel, and every picture of
// the page must still be drawn by an example.
#pragma once

#include <string>

namespace dorven::golden {

// The page's pictures in the source tree.
std::string ReferencePicturesDir();

// "" when the pictures in `drawnDir` are the page's; else what differs, with
// a difference picture per changed one in the build folder.
std::string CompareReferencePictures(const std::string& drawnDir);

// Makes the page's pictures those of `drawnDir` (adding, replacing and
// removing). 0 when done.
int RegenerateReferencePictures(const std::string& drawnDir);

}  // namespace dorven::golden
