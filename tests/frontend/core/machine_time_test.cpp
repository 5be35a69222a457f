// The machine's time: its bus time and its idle steps, and the run's seconds
// on either clock.
#include "frontend/core/machine_time.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace dorven::frontend {
namespace {

TEST(MachineTime, IsBusTimeAndIdleStepsPastMidnight) {
    auto m = std::make_unique<platform::Machine>();
    m->clock.configure(platform::Clock::Kind::Virtual, 86399.0);
    m->host.SetScreenMode(9);
    for (uint16_t i = 0; i < 10; ++i) m->memory.write8(0xA000, i, 0xFF);  // bus time
    const uint64_t bus = m->busNs();
    ASSERT_GT(bus, 0u);
    for (int i = 0; i < 3; ++i) m->clock.idlePoll();
    EXPECT_EQ(MachineNs(*m), bus + 3 * platform::Clock::kIdleStepNs);
    // The run's seconds do not wrap with the time of day.
    for (int i = 0; i < 2000; ++i) m->clock.idlePoll();
    EXPECT_LT(m->timeOfDay(), 2.0);
    EXPECT_DOUBLE_EQ(RunSeconds(*m, 123.0), double(MachineNs(*m)) / 1e9);
    EXPECT_GT(RunSeconds(*m, 123.0), 2.0);
}

TEST(MachineTime, TheRealClocksRunSecondsAreTheWallClocks) {
    auto m = std::make_unique<platform::Machine>();
    m->clock.configure(platform::Clock::Kind::Real, 0.0);
    m->clock.idlePoll();
    EXPECT_DOUBLE_EQ(RunSeconds(*m, 4.5), 4.5);
    EXPECT_EQ(MachineNs(*m), m->busNs() + platform::Clock::kIdleStepNs);
}

}  // namespace
}  // namespace dorven::frontend
