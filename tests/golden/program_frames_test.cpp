// The examples' golden frames: each example program's built-in key script,
// played headless, against its table.
#include <gtest/gtest.h>

#include "tests/golden/program_frames.hpp"

namespace dorven::golden {
namespace {

TEST(ProgramGoldenFrames, EveryExampleSnapshotMatchesItsTable) {
    for (const ProgramFrames& p : BuiltExamplePrograms()) EXPECT_EQ(CompareProgramFrames(p), "") << p.name;
}

}  // namespace
}  // namespace dorven::golden
