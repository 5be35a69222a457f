#include "frontend/files/gif_recorder.hpp"

#include <gif_lib.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/clock.hpp"
#include "png/atomic_file.hpp"

namespace dorven::frontend {

namespace {

constexpr double kLookEvery = 0.02;  // GIF delays are in 1/100 s; 50 looks a second

}  // namespace

struct GifRecorder::File {
    GifFileType* gif = nullptr;
};

GifRecorder::GifRecorder() = default;

GifRecorder::~GifRecorder() {
    std::string ignored;
    if (recording()) stop(pendingSince_, ignored);
}

bool GifRecorder::recording() const { return file_ && file_->gif; }

bool GifRecorder::start(const std::string& path, std::string& error) {
    if (recording()) stop(pendingSince_, error);
    // Encoded as it comes into a temporary file beside the target, renamed
    // over it only when the whole recording was written: a failed one never
    // leaves a broken GIF, nor destroys an older recording of that name.
    std::string temporary;
    const int fd = png::OpenTemporaryBeside(path, temporary, error);
    if (fd < 0) return false;
    int code = 0;
    GifFileType* gif = EGifOpenFileHandle(fd, &code);
    if (!gif) {
        close(fd);
        png::DropTemporary(temporary);
        error = "cannot write " + path + ": " + GifErrorString(code);
        return false;
    }
    file_ = std::make_unique<File>();
    file_->gif = gif;
    path_ = path;
    temporary_ = temporary;
    error_.clear();
    havePending_ = false;
    shownCs_ = 0.0;
    lastLook_ = -1.0;
    width_ = height_ = 0;
    written_ = 0;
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

void GifRecorder::frame(const Frame& picture, double seconds) {
    if (!recording() || !error_.empty()) return;
    if (havePending_ && picture.width == pending_.width && picture.height == pending_.height &&
        picture.pixels == pending_.pixels)
        return;  // nothing changed: the frame on show stays longer
    if (!havePending_ && written_ == 0) firstTime_ = seconds;
    if (havePending_ && !writePending(seconds)) return;
    pending_ = picture;
    pendingSince_ = seconds;
    havePending_ = true;
}

// The frame on show, lasting until `until`; delays are rounded so that the
// sum of all of them follows the clock, not the sum of rounded pieces.
bool GifRecorder::writePending(double until) {
    GifFileType* gif = file_->gif;
    if (written_ == 0) {
        width_ = pending_.width;
        height_ = pending_.height;
        GifColorType colours[16];
        for (int i = 0; i < 16; ++i) {
            const uint32_t c = EgaPalette()[size_t(i)];
            colours[i] = {GifByteType(c >> 16), GifByteType(c >> 8), GifByteType(c)};
        }
        ColorMapObject* map = GifMakeMapObject(16, colours);
        const bool ok = map && EGifPutScreenDesc(gif, width_, height_, 4, 0, map) == GIF_OK;
        GifFreeMapObject(map);
        // Played in a loop, as viewers do with a screen recording.
        static const GifByteType kLoop[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
        static const GifByteType kForever[] = {1, 0, 0};
        if (!ok || EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) != GIF_OK ||
            EGifPutExtensionBlock(gif, sizeof kLoop, kLoop) != GIF_OK ||
            EGifPutExtensionBlock(gif, sizeof kForever, kForever) != GIF_OK || EGifPutExtensionTrailer(gif) != GIF_OK) {
            error_ = std::string("cannot write ") + path_ + ": " + GifErrorString(gif->Error);
            return false;
        }
    }
    const double endCs = std::max(shownCs_, std::round((until - firstTime_) * 100.0));
    const int delay = int(std::min(65535.0, endCs - shownCs_));
    shownCs_ += delay;
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.DelayTime = delay;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    bool ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, width_, height_, false, nullptr) == GIF_OK;
    std::vector<GifPixelType> row(static_cast<size_t>(width_));
    for (int y = 0; ok && y < height_; ++y) {
        std::fill(row.begin(), row.end(), GifPixelType(0));
        if (y < pending_.height)
            std::copy_n(&pending_.pixels[size_t(y) * size_t(pending_.width)], std::min(width_, pending_.width),
                        row.begin());
        ok = EGifPutLine(gif, row.data(), width_) == GIF_OK;
    }
    if (!ok) {
        error_ = std::string("cannot write ") + path_ + ": " + GifErrorString(gif->Error);
        return false;
    }
    ++written_;
    return true;
}

bool GifRecorder::stop(double seconds, std::string& error) {
    if (!recording()) return true;
    if (havePending_ && error_.empty()) writePending(std::max(seconds, pendingSince_ + 0.01));
    havePending_ = false;
    int code = 0;
    const bool closed = EGifCloseFile(file_->gif, &code) == GIF_OK;
    file_->gif = nullptr;
    if (error_.empty() && !closed) error_ = "cannot write " + path_ + ": " + GifErrorString(code);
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
