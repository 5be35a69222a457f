/*
 * Numbers and names each snapshot point, hands it to the sink, and gathers failures in errors_ for
 * the run to report after the flush.
 */
#include "frontend/core/recorder.hpp"

#include <cstdio>

namespace dorven::frontend {

void Recorder::point(platform::Machine& machine, std::string_view what) {
    ++count_;
    const std::string& screen = machine.host.screenName();
    char number[16];
    // At least three digits: 7 gives 007, while 1000 is written whole.
    std::snprintf(number, sizeof number, "%03d", count_);
    const std::string name =
        std::string(number) + "-" + (screen.empty() ? std::string("start") : screen) + "-" + std::string(what);
    if (!sink_) return;
    platform::Frame frame;
    const bool withFrame = sink_->wantsFrames();
    if (withFrame) platform::RenderFrame(machine, frame);
    std::string error;
    // The frame is a local, so its pointer is good only during this call.
    if (!sink_->record(name, withFrame ? &frame : nullptr, error)) errors_.push_back("snapshot: " + error);
}

void Recorder::flush() {
    std::string error;
    if (sink_ && !sink_->flush(error)) errors_.push_back(error);
}

}  // namespace dorven::frontend
