// Keyboard polling, the time-of-day clock and random numbers.
#include <cstring>

#include "platform/host.hpp"
#include "platform/machine.hpp"

namespace dorven::platform {

// Never waits. A poll that finds no key when nothing was drawn since the last
// one is an idle poll: the front end may sleep, the virtual clock moves on.
std::string Host::ReadKey() {
    Console* console = m_.console();
    if (console) console->pollKeys(m_, m_.keyboard);
    const uint64_t accesses = m_.adapter.accesses();
    const bool busy = accesses != lastPollAccesses_;
    lastPollAccesses_ = accesses;
    Key key;
    if (!m_.keyboard.pop(key)) {
        if (!busy) {
            m_.clock.idlePoll();
            if (console) console->idle(m_);
        }
        return {};
    }
    m_.setShiftFlags(key.shifts);
    if (key.character != 0) return std::string(1, char(key.character));
    return std::string("\0", 1) + char(key.scanCode);
}

double Host::ReadClock() { return m_.clock.ticks(m_.busNs()); }

// BASIC's generator: a 24-bit linear congruence, the value x / 2^24.
double Host::RandomNumber() {
    random_ = (random_ * 214013u + 2531011u) & 0xFFFFFFu;
    return double(random_) / 16777216.0;
}

// The seed's high word folded onto itself becomes the middle 16 bits of the
// state, so the same seed always gives the same sequence.
void Host::SeedRandom(double seed) {
    uint64_t bits = 0;
    std::memcpy(&bits, &seed, sizeof bits);
    const uint32_t high = uint32_t(bits >> 32);
    random_ = ((high ^ (high >> 16)) & 0xFFFFu) << 8;
}

}  // namespace dorven::platform
