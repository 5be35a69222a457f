// The golden frames test, or with --regenerate the rewriting of its table.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/golden/regenerate.hpp"

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--regenerate") == 0) return dorven::golden::Regenerate();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
