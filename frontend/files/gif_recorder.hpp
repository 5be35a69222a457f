// A run recorded as an animated GIF: a frame only when the picture
// changed, each shown for as long as the run's clock says it stayed, so a
// headless run at max speed (virtual clock) still plays at the period's pace.
// Frames are written as they come: only the frame on show is kept, however
// long the run. The GIF keeps the size of its first frame; a frame of another
// mode is drawn into that size from the top left, the rest black. Each frame
// after the first is stored as the smallest patch over the one before
// (gif_patch.hpp); the last is held a while before the animation starts again.
// A recording stops short of a bound on its size: it is then closed whole,
// with the frames that fitted, and the run is asked to end (exit code 4).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frontend/core/recorder.hpp"
#include "platform/display_render.hpp"
#include "platform/machine.hpp"

namespace dorven::frontend {

class GifRecorder final : public MovieSink {
public:
    GifRecorder();
    ~GifRecorder() override;
    GifRecorder(const GifRecorder&) = delete;
    GifRecorder& operator=(const GifRecorder&) = delete;

    // Starts a new file; false with the reason when it cannot be made.
    bool start(const std::string& path, std::string& error) override;
    // The most bytes a recording may have (for the ones started after).
    void setMaxBytes(uint64_t bytes) { maxBytes_ = bytes; }
    bool recording() const override;
    const std::string& path() const override { return path_; }
    // How often a viewer plays it: 0 forever (the default), else that many
    // times. Takes effect at the next start().
    void setPlays(int plays) { plays_ = plays; }
    // Frames as a 4:3 monitor showed them (640 x 480 for every mode), in
    // place of the mode's own pixels. Takes effect at the next start().
    void setFourByThree(bool on) { fourByThreeAsked_ = on; }

    // The picture at run-clock time `seconds` (any origin, never going back).
    void frame(const platform::Frame& picture, double seconds);
    // Looks at the machine when at least a GIF tick of its clock has passed
    // since the last look; the DOS screen before the first mode set is left out.
    void sample(const platform::Machine& machine) override;

    // Ends the file at `seconds`, the last frame shown until then. False with
    // the reason when the file could not be written whole, or was cut at its
    // bound (then it is kept, closed after the last frame that fitted).
    bool stop(double seconds, std::string& error);
    bool stop(const platform::Machine& machine, std::string& error) override;

    // Frames written so far (the frame on show not yet counted).
    int framesWritten() const { return written_; }

private:
    struct File;
    bool writePending(double until);
    void drop();
    bool flushBytes();
    void toCanvas(const platform::Frame& picture, platform::Frame& canvas);
    static double runSeconds(const platform::Machine& machine);

    std::unique_ptr<File> file_;
    std::string path_;
    std::string error_;
    uint64_t maxBytes_ = UINT64_MAX;
    uint64_t bytes_ = 0;  // written so far
    bool full_ = false;   // a frame would have gone past maxBytes_
    platform::Frame pending_;
    bool havePending_ = false;
    double pendingSince_ = 0.0;
    double shownCs_ = 0.0;    // centiseconds written, against rounding drift
    double firstTime_ = 0.0;  // run clock at the first frame
    double lastLook_ = -1.0;
    // The adapter as the last look found it (writes, mode sets), in a
    // graphics mode: the same again, the picture is the one pending.
    uint64_t lookedWrites_ = 0, lookedModeSets_ = 0;
    bool lookedGraphics_ = false;
    int width_ = 0, height_ = 0;
    int written_ = 0;
    platform::Frame scratch_;
    platform::Frame canvas_;      // the latest picture at the file's size
    std::vector<uint8_t> shown_;  // what a viewer shows after the frames written
    int plays_ = 0;
    bool fourByThreeAsked_ = false, fourByThree_ = false;
};

}  // namespace dorven::frontend
