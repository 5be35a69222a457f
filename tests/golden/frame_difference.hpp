// Where two frames differ, and a picture of it: expected, actual and the
// differences side by side, so a changed frame is looked at.
#pragma once

#include <string>

#include "tests/golden/indexed_png.hpp"

namespace dorven::golden {

struct FirstDifference {
    bool found = false;
    int x = 0, y = 0;
    int expected = -1, actual = -1;  // -1: outside that picture
    long count = 0;                  // differing pixels over both sizes
};

FirstDifference CompareFrames(const IndexedImage& expected, const IndexedImage& actual);

// "first differing pixel (x 12, y 40): expected index 7, actual index 4;
// 310 pixels differ", with the sizes when they differ.
std::string DescribeDifference(const IndexedImage& expected, const IndexedImage& actual, const FirstDifference& d);

// Three panels: expected, actual, and the actual dimmed with every differing
// pixel in bright magenta; a picture smaller than the other is padded grey.
IndexedImage DifferencePicture(const IndexedImage& expected, const IndexedImage& actual);

}  // namespace dorven::golden
