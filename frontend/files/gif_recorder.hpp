// A run recorded as an animated GIF (giflib): a frame only when the picture
// changed, each shown for as long as the run's clock says it stayed, so a
// headless run at max speed (virtual clock) still plays at the period's pace.
// Frames are written as they come: only the frame on show is kept, however
// long the run. The GIF keeps the size of its first frame; a frame of another
// mode is drawn into that size from the top left, the rest black.
#pragma once

#include <memory>
#include <string>

#include "frontend/core/frame.hpp"
#include "frontend/core/recorder.hpp"
#include "platform/machine.hpp"

namespace dorven::frontend {

class GifRecorder final : public MovieSink {
public:
    GifRecorder();
    ~GifRecorder() override;
    GifRecorder(const GifRecorder&) = delete;
    GifRecorder& operator=(const GifRecorder&) = delete;

    // Starts a new file; false with the reason when it cannot be made.
    bool start(const std::string& path, std::string& error);
    bool recording() const override;
    const std::string& path() const { return path_; }

    // The picture at run-clock time `seconds` (any origin, never going back).
    void frame(const Frame& picture, double seconds);
    // Looks at the machine when at least a GIF tick of its clock has passed
    // since the last look; the DOS screen before the first mode set is left out.
    void sample(const platform::Machine& machine) override;

    // Ends the file at `seconds`, the last frame shown until then. False with
    // the reason when the file could not be written whole.
    bool stop(double seconds, std::string& error);
    bool stop(const platform::Machine& machine, std::string& error) override;

    // Frames written so far (the frame on show not yet counted).
    int framesWritten() const { return written_; }

private:
    struct File;
    bool writePending(double until);
    static double runSeconds(const platform::Machine& machine);

    std::unique_ptr<File> file_;
    std::string path_;
    std::string temporary_;  // where the frames go until the recording ends
    std::string error_;
    Frame pending_;
    bool havePending_ = false;
    double pendingSince_ = 0.0;
    double shownCs_ = 0.0;    // centiseconds written, against rounding drift
    double firstTime_ = 0.0;  // run clock at the first frame
    double lastLook_ = -1.0;
    int width_ = 0, height_ = 0;
    int written_ = 0;
    Frame scratch_;
};

}  // namespace dorven::frontend
