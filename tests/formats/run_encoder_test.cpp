// The run encoder of horizontal-line images, as CreateImage and the image
// converter share it.
#include <gtest/gtest.h>

#include "formats/run_encoder.hpp"

namespace dorven::formats {
namespace {

// The encoder CreateImage shares with the image converter starts afresh
// after finish(), whatever the parity of the image before.
TEST(RunEncoderReuse, AFinishedEncoderEncodesTheNextImageAsAFreshOne) {
    auto encode = [](RunEncoder& e, int width, int colours) {
        e.beginRow();
        for (int x = 0; x < width; ++x) e.add(uint8_t(x % colours));
        return e.finish();
    };
    RunEncoder reused, fresh;
    EXPECT_EQ(encode(reused, 3, 3).size(), 6u);  // three runs: an odd count
    EXPECT_EQ(reused.runs(), 3u);
    const auto again = encode(reused, 4, 2);
    EXPECT_EQ(again, encode(fresh, 4, 2));
    EXPECT_EQ(reused.runs(), 4u);
}

}  // namespace
}  // namespace dorven::formats
