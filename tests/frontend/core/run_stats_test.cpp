/*
 * Fills RunStats by hand and compares the text PrintRunStats makes of it, so a change of wording
 * or rounding shows here.
 */
#include "frontend/core/run_stats.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace dorven::frontend {
namespace {

TEST(RunStats, PacedRunGivesTimesDriftFramesAndCpu) {
    RunStats s;
    s.program = "dorven-demo";
    s.pacedRun = true;
    // Drift is the extra wall time over the bus time: 0.0025 s / 5 s = 0.05%.
    s.paced.busNs = 5'000'000'000;
    s.paced.wallNs = 5'002'500'000;
    s.frames = 300;
    s.cpuSeconds = 0.414;
    std::ostringstream out;
    PrintRunStats(out, s);
    EXPECT_EQ(out.str(), "dorven-demo: stats: bus 5.000 s, wall 5.003 s, drift +0.05%, frames 300, cpu 0.41 s\n");
}

TEST(RunStats, WrittenOffLagIsSaidAndAnUnpacedRunHasNoDrift) {
    RunStats s;
    s.program = "dorven-demo";
    s.pacedRun = true;
    s.paced.busNs = 1'000'000'000;
    s.paced.wallNs = 1'200'000'000;
    // The lag written off is shown beside the drift, not taken out of it: 0.2 s over 1 s stays
    // 20%.
    s.paced.writtenOffNs = 150'000'000;
    std::ostringstream out;
    PrintRunStats(out, s);
    EXPECT_NE(out.str().find("drift +20.00% (0.150 s written off)"), std::string::npos) << out.str();
    std::ostringstream unpaced;
    RunStats none;
    none.program = "dorven-demo";
    PrintRunStats(unpaced, none);
    EXPECT_EQ(unpaced.str(), "dorven-demo: stats: unpaced, frames 0, cpu 0.00 s\n");
}

}  // namespace
}  // namespace dorven::frontend
