#include "tests/golden/tour_run.hpp"

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace dorven::golden {

namespace fs = std::filesystem;

namespace {

std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

}  // namespace

std::string TourRun::label() const {
    return "mode " + std::to_string(mode) + ", " + background + " (start " + start + ")";
}

std::string TourRun::folder() const {
    std::string digits;
    for (char c : start)
        if (c != ':') digits += c;
    return "m" + std::to_string(mode) + "-" + digits;
}

void PrintTo(const TourRun& run, std::ostream* out) { *out << run.label(); }

const std::vector<TourRun>& AllTourRuns() {
    static const std::vector<TourRun> runs = [] {
        std::vector<TourRun> r;
        for (int mode : {8, 9, 10, 11, 12})
            for (const auto& [start, background] : {std::pair<const char*, const char*>{"09:00:00", "filled boxes"},
                                                    {"09:00:02", "circles"},
                                                    {"09:00:03", "outlines"}})
                r.push_back({mode, start, background});
        return r;
    }();
    return runs;
}

bool RunTour(const TourRun& run, const std::string& buildDir, const std::string& snapshotsDir,
             std::vector<std::string>& snapshots, std::string& error) {
    std::error_code ec;
    fs::remove_all(snapshotsDir, ec);
    fs::create_directories(snapshotsDir, ec);
    if (ec) {
        error = "cannot make " + snapshotsDir + ": " + ec.message();
        return false;
    }
    const std::string output = snapshotsDir + ".log";
    // The closing page's address comes from the environment: keep the default.
    const std::string command = "cd " + Quote(buildDir) + " && env -u DORVEN_ADDRESS1 -u DORVEN_ADDRESS2 " +
                                "./dorven-demo --headless --start-time " + run.start + " --snapshots " +
                                Quote(snapshotsDir) + " /S=" + std::to_string(run.mode) + " >" + Quote(output) +
                                " 2>&1 </dev/null";
    const int status = std::system(command.c_str());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::ifstream in(output);
        std::stringstream text;
        text << in.rdbuf();
        error = "the tour in " + run.label() + " failed (status " + std::to_string(status) + "): " + command + "\n" +
                text.str();
        return false;
    }
    snapshots.clear();
    for (const auto& entry : fs::directory_iterator(snapshotsDir))
        if (entry.path().extension() == ".png") snapshots.push_back(entry.path().filename().string());
    std::sort(snapshots.begin(), snapshots.end());
    return true;
}

}  // namespace dorven::golden
