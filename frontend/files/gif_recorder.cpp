#include "frontend/files/gif_recorder.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "files/atomic_file.hpp"
#include "frontend/core/exit_codes.hpp"
#include "frontend/core/stop_request.hpp"
#include "frontend/files/four_by_three.hpp"
#include "frontend/files/gif_bytes.hpp"
#include "frontend/files/gif_patch.hpp"
#include "frontend/files/trace_file.hpp"
#include "platform/clock.hpp"
#include "platform/ega_palette.hpp"

namespace dorven::frontend {

namespace {

constexpr double kLookEvery = 0.02;  // GIF delays are in 1/100 s; 50 looks a second
// The last frame stays at least this long before the animation starts again,
// so that a recording that ends on a change is seen, not flashed.
constexpr double kLastFrameHeld = 3.0;

}  // namespace

struct GifRecorder::File {
    files::OutputFile output;
    std::vector<uint8_t> bytes;  // what goes out next
};

GifRecorder::GifRecorder() = default;

// A recording never stopped (the run was ended by a signal) is removed; an
// older file of its name stays.
GifRecorder::~GifRecorder() { drop(); }

void GifRecorder::drop() {
    if (!recording()) return;
    file_->output.drop();
}

bool GifRecorder::recording() const { return file_ && file_->output.isOpen(); }

// The bytes gathered, out to the file and counted; false (with error_ set)
// on failure.
bool GifRecorder::flushBytes() {
    std::vector<uint8_t>& bytes = file_->bytes;
    std::string why;
    const bool ok = file_->output.write(bytes.data(), bytes.size(), why);
    if (ok)
        bytes_ += bytes.size();
    else
        error_ = why;
    bytes.clear();
    return ok;
}

bool GifRecorder::start(const std::string& path, std::string& error) {
    if (recording()) stop(pendingSince_, error);
    // Encoded as it comes into a temporary file beside the target, renamed
    // over it only when the whole recording was written: a failed one never
    // leaves a broken GIF, nor destroys an older recording of that name.
    auto file = std::make_unique<File>();
    if (!file->output.open(path, error)) return false;
    file_ = std::move(file);
    bytes_ = 0;
    full_ = false;
    path_ = path;
    error_.clear();
    havePending_ = false;
    shownCs_ = 0.0;
    lastLook_ = -1.0;
    lookedGraphics_ = false;
    width_ = height_ = 0;
    written_ = 0;
    fourByThree_ = fourByThreeAsked_;
    return true;
}

double GifRecorder::runSeconds(const platform::Machine& machine) { return machine.timeOfDay(); }

void GifRecorder::sample(const platform::Machine& machine) {
    if (!recording() || machine.host.onDosScreen()) return;
    double now = runSeconds(machine);
    if (lastLook_ >= 0 && now < lastLook_) now += platform::Clock::kSecondsPerDay;  // past midnight
    if (lastLook_ >= 0 && now - lastLook_ < kLookEvery) return;
    lastLook_ = now;
    // Nothing written to the planes since the last look: the same picture,
    // which frame() would find unchanged.
    const platform::Adapter& adapter = machine.adapter;
    const bool graphics = !adapter.mode().text;
    if (graphics && lookedGraphics_ && havePending_ && adapter.counters().writes == lookedWrites_ &&
        adapter.modeSets() == lookedModeSets_)
        return;
    lookedGraphics_ = graphics;
    lookedWrites_ = adapter.counters().writes;
    lookedModeSets_ = adapter.modeSets();
    platform::RenderFrame(machine, scratch_);
    frame(scratch_, now);
}

// The picture at the file's size (set by the first), as the monitor showed
// it when 4:3 was asked for.
void GifRecorder::toCanvas(const platform::Frame& picture, platform::Frame& canvas) {
    const platform::Frame* source = &picture;
    platform::Frame square;
    if (fourByThree_) {
        square = FourByThree(picture);
        source = &square;
    }
    if (width_ == 0) {
        width_ = source->width;
        height_ = source->height;
    }
    canvas.mode = source->mode;
    canvas.width = width_;
    canvas.height = height_;
    canvas.pixels.assign(size_t(width_) * size_t(height_), 0);
    const int w = std::min(width_, source->width);
    for (int y = 0; y < std::min(height_, source->height); ++y)
        std::copy_n(&source->pixels[size_t(y) * size_t(source->width)], w, &canvas.pixels[size_t(y) * size_t(width_)]);
}

void GifRecorder::frame(const platform::Frame& picture, double seconds) {
    if (!recording() || !error_.empty() || full_) return;
    toCanvas(picture, canvas_);
    if (havePending_ && canvas_.pixels == pending_.pixels) return;  // nothing changed: the frame on show stays longer
    if (!havePending_ && written_ == 0) firstTime_ = seconds;
    if (havePending_ && !writePending(seconds)) return;
    std::swap(pending_, canvas_);
    pendingSince_ = seconds;
    havePending_ = true;
}

// The frame on show, lasting until `until`; delays are rounded so that the
// sum of all of them follows the clock, not the sum of rounded pieces.
bool GifRecorder::writePending(double until) {
    // Encoded first, then measured: a frame is kept when it and the trailer
    // still fit the bound (a bound of N MiB keeps frames up to N MiB).
    if (written_ == 0) {
        AppendGifHeader(file_->bytes, width_, height_, platform::kEgaColours, plays_);
        shown_.clear();
    }
    const double endCs = std::max(shownCs_, std::round((until - firstTime_) * 100.0));
    const int delay = int(std::min(65535.0, endCs - shownCs_));
    AppendGifFrame(file_->bytes, SmallestPatch(shown_, pending_.pixels, width_, height_), delay, platform::kEgaColours);
    constexpr uint64_t kTrailerBytes = 1;
    if (bytes_ + file_->bytes.size() + kTrailerBytes > maxBytes_) {
        file_->bytes.clear();
        full_ = true;
        RequestStop(kExitOutputsLost);
        return false;
    }
    shownCs_ += delay;
    shown_ = pending_.pixels;
    if (!flushBytes()) return false;
    ++written_;
    return true;
}

bool GifRecorder::stop(double seconds, std::string& error) {
    if (!recording()) return true;
    if (havePending_ && error_.empty() && !full_) writePending(std::max(seconds, pendingSince_ + kLastFrameHeld));
    havePending_ = false;
    if (error_.empty() && written_ > 0) {
        AppendGifTrailer(file_->bytes);
        flushBytes();
    }
    if (error_.empty() && written_ == 0)
        error_ = full_ ? "nothing recorded in " + path_ + ": no frame fits " + OutputBoundText(maxBytes_)
                       : "nothing recorded in " + path_ + ": no frame was shown";
    // No GIF without a frame, nor a broken one; an older recording stays then.
    if (error_.empty())
        file_->output.commit(error_);
    else
        file_->output.drop();
    if (error_.empty() && full_)
        error_ =
            path_ + " stopped at " + OutputBoundText(maxBytes_) + ", after " + std::to_string(written_) + " frames";
    error = error_;
    return error_.empty();
}

bool GifRecorder::stop(const platform::Machine& machine, std::string& error) {
    double now = runSeconds(machine);
    if (lastLook_ >= 0 && now < lastLook_) now += platform::Clock::kSecondsPerDay;
    if (recording() && !machine.host.onDosScreen()) {
        platform::RenderFrame(machine, scratch_);
        frame(scratch_, now);
    }
    return stop(now, error);
}

}  // namespace dorven::frontend
