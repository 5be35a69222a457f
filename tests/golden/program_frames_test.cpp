// The examples' golden frames: each example program's built-in key script,
// played headless, against its table.
#include <gtest/gtest.h>

#include "tests/golden/program_frames.hpp"

namespace dorven::golden {
namespace {

TEST(ProgramGoldenFrames, EveryExampleSnapshotMatchesItsTable) {
    if (BuiltExamplePrograms().empty()) GTEST_SKIP() << "this build has no examples (DORVEN_EXAMPLES=OFF)";
    for (const ProgramFrames& p : BuiltExamplePrograms()) EXPECT_EQ(CompareProgramFrames(p), "") << p.name;
}

}  // namespace
}  // namespace dorven::golden
