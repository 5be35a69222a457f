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

// A window's run waits for keys between its paced stretches: the wall time
// is the whole run's, the drift the paced stretches'.
TEST(RunStats, TheWallTimeIsTheWholeRunsAndTheDriftThePacedStretches) {
    RunStats s;
    s.program = "dorven-demo";
    s.pacedRun = true;
    s.paced.busNs = 2'000'000'000;
    s.paced.wallNs = 2'096'000'000;
    s.runWallNs = 6'500'000'000;
    s.frames = 390;
    std::ostringstream out;
    PrintRunStats(out, s);
    EXPECT_EQ(out.str(),
              "dorven-demo: stats: bus 2.000 s, wall 6.500 s (2.096 s of it paced), drift +4.80%, frames 390, cpu "
              "0.00 s\n");
}

TEST(RunStats, WrittenOffLagIsSaidAndAnUnpacedRunHasNoDrift) {
    RunStats s;
    s.program = "dorven-demo";
    s.pacedRun = true;
    s.paced.busNs = 1'000'000'000;
    s.paced.wallNs = 1'200'000'000;
    s.paced.writtenOffNs = 150'000'000;
    std::ostringstream out;
    PrintRunStats(out, s);
    EXPECT_NE(out.str().find("drift +20.00% (0.150 s written off)"), std::string::npos) << out.str();
    // Unpaced, the bus and wall time still, without a drift.
    std::ostringstream unpaced;
    RunStats u;
    u.program = "dorven-demo";
    u.paced.busNs = 5'000'000'000;
    u.paced.wallNs = 310'000'000;
    PrintRunStats(unpaced, u);
    EXPECT_EQ(unpaced.str(), "dorven-demo: stats: unpaced, bus 5.000 s, wall 0.310 s, frames 0, cpu 0.00 s\n");
}

}  // namespace
}  // namespace dorven::frontend
