// What a run records beside the program's own output: numbered snapshot
// points NNN-SCREEN-WHAT, each with the frame on the screen then. Where they
// go is the sink's business (PNG files and trace marks, a test's list, a web
// page's download), so the run itself writes no files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/display_render.hpp"
#include "platform/machine.hpp"

namespace dorven::frontend {

class RecordSink {
public:
    virtual ~RecordSink() = default;
    // Whether record() wants the frame: rendering one reads the whole screen.
    virtual bool wantsFrames() const = 0;
    // One point; `frame` is nullptr unless wantsFrames(). False with the
    // reason when it could not be kept.
    virtual bool record(const std::string& name, const platform::Frame* frame, std::string& error) = 0;
    // The run has ended: whatever is buffered goes out. False with the
    // reason when it could not.
    virtual bool flush(std::string& /*error*/) { return true; }
};

// A recording of the screen as it changes (an animated GIF, on this computer),
// which a run starts from its options and a window's hot key starts and stops.
class MovieSink {
public:
    virtual ~MovieSink() = default;
    // Starts a new file; false with the reason when it cannot be made.
    virtual bool start(const std::string& path, std::string& error) = 0;
    virtual bool recording() const = 0;
    // The file being recorded, or the last one.
    virtual const std::string& path() const = 0;
    // The front end calls this often; the sink decides when to look.
    virtual void sample(const platform::Machine& machine) = 0;
    // Ends the recording with the screen as it is now; false with the reason.
    virtual bool stop(const platform::Machine& machine, std::string& error) = 0;
};

class Recorder {
public:
    // No sink: the points are only counted.
    void setSink(RecordSink* sink) { sink_ = sink; }
    // No movie: nothing is recorded between the points.
    void setMovie(MovieSink* movie) { movie_ = movie; }
    MovieSink* movie() const { return movie_; }
    void sampleMovie(const platform::Machine& machine) {
        if (movie_ && movie_->recording()) movie_->sample(machine);
    }

    // A snapshot point: `what` is the key word, or "exit" at the end.
    // SCREEN is the machine's current screen, "start" before the first.
    void point(platform::Machine& machine, std::string_view what);
    void flush();

    int points() const { return count_; }
    // Why each point (or the final flush) could not be kept: one line a
    // file that failed, said once.
    const std::vector<std::string>& errors() const { return errors_; }

private:
    RecordSink* sink_ = nullptr;
    MovieSink* movie_ = nullptr;
    int count_ = 0;
    std::vector<std::string> errors_;
};

}  // namespace dorven::frontend
