#include "frontend/files/gif_recorder.hpp"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <vector>

#include "frontend/files/four_by_three.hpp"
#include "frontend/files/gif_bytes.hpp"
#include "frontend/files/gif_patch.hpp"
#include "platform/clock.hpp"
#include "png/atomic_file.hpp"

namespace dorven::frontend {

namespace {

constexpr double kLookEvery = 0.02;  // GIF delays are in 1/100 s; 50 looks a second
// The last frame stays at least this long before the animation starts again,
// so that a recording that ends on a change is seen, not flashed.
constexpr double kLastFrameHeld = 3.0;

}  // namespace

struct GifRecorder::File {
    int fd = -1;
    std::vector<uint8_t> bytes;  // what goes out next
};

GifRecorder::GifRecorder() = default;

GifRecorder::~GifRecorder() {
    std::string ignored;
    if (recording()) stop(pendingSince_, ignored);
}

bool GifRecorder::recording() const { return file_ && file_->fd >= 0; }

// The bytes gathered, out to the file; false (with error_ set) on failure.
bool GifRecorder::flushBytes() {
    std::vector<uint8_t>& bytes = file_->bytes;
    for (size_t at = 0; at < bytes.size();) {
        const ssize_t n = ::write(file_->fd, bytes.data() + at, bytes.size() - at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error_ = "cannot write " + path_ + ": " + std::strerror(n < 0 ? errno : ENOSPC);
            bytes.clear();
            return false;
        }
        at += size_t(n);
    }
    bytes.clear();
    return true;
}

bool GifRecorder::start(const std::string& path, std::string& error) {
    if (recording()) stop(pendingSince_, error);
    // Encoded as it comes into a temporary file beside the target, renamed
    // over it only when the whole recording was written: a failed one never
    // leaves a broken GIF, nor destroys an older recording of that name.
    std::string temporary;
    const int fd = png::OpenTemporaryBeside(path, temporary, error);
    if (fd < 0) return false;
    file_ = std::make_unique<File>();
    file_->fd = fd;
    path_ = path;
    temporary_ = temporary;
    error_.clear();
    havePending_ = false;
    shownCs_ = 0.0;
    lastLook_ = -1.0;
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
    RenderFrame(machine, scratch_);
    frame(scratch_, now);
}

// The picture at the file's size (set by the first), as the monitor showed
// it when 4:3 was asked for.
void GifRecorder::toCanvas(const Frame& picture, Frame& canvas) {
    const Frame* source = &picture;
    Frame square;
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

void GifRecorder::frame(const Frame& picture, double seconds) {
    if (!recording() || !error_.empty()) return;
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
    if (written_ == 0) {
        AppendGifHeader(file_->bytes, width_, height_, EgaPalette(), plays_);
        shown_.clear();
    }
    const double endCs = std::max(shownCs_, std::round((until - firstTime_) * 100.0));
    const int delay = int(std::min(65535.0, endCs - shownCs_));
    shownCs_ += delay;
    AppendGifFrame(file_->bytes, SmallestPatch(shown_, pending_.pixels, width_, height_), delay, EgaPalette());
    shown_ = pending_.pixels;
    if (!flushBytes()) return false;
    ++written_;
    return true;
}

bool GifRecorder::stop(double seconds, std::string& error) {
    if (!recording()) return true;
    if (havePending_ && error_.empty()) writePending(std::max(seconds, pendingSince_ + kLastFrameHeld));
    havePending_ = false;
    if (error_.empty() && written_ > 0) {
        AppendGifTrailer(file_->bytes);
        flushBytes();
    }
    const bool closed = ::close(file_->fd) == 0;
    file_->fd = -1;
    if (error_.empty() && !closed) error_ = "cannot write " + path_ + ": " + std::strerror(errno);
    if (error_.empty() && written_ == 0) error_ = "nothing recorded in " + path_ + ": no frame was shown";
    // No GIF without a frame, nor a broken one; an older recording stays then.
    if (error_.empty())
        png::CommitTemporary(temporary_, path_, error_);
    else
        png::DropTemporary(temporary_);
    error = error_;
    return error_.empty();
}

bool GifRecorder::stop(const platform::Machine& machine, std::string& error) {
    double now = runSeconds(machine);
    if (lastLook_ >= 0 && now < lastLook_) now += platform::Clock::kSecondsPerDay;
    if (recording() && !machine.host.onDosScreen()) {
        RenderFrame(machine, scratch_);
        frame(scratch_, now);
    }
    return stop(now, error);
}

}  // namespace dorven::frontend
