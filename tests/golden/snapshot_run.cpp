/*
 * Runs a shell command that fills a folder with PNG files and lists them, turning a bad exit into
 * a message with the captured output.
 */
#include "tests/golden/snapshot_run.hpp"

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace dorven::golden {

namespace fs = std::filesystem;

bool RunForSnapshots(const std::string& command, const std::string& what, const std::string& snapshotsDir,
                     std::vector<std::string>& snapshots, std::string& error) {
    std::error_code ec;
    fs::remove_all(snapshotsDir, ec);
    fs::create_directories(snapshotsDir, ec);
    if (ec) {
        error = "cannot make " + snapshotsDir + ": " + ec.message();
        return false;
    }
    // Beside the folder, not in it, so the log is neither emptied with it nor mixed with the
    // snapshots.
    const std::string output = snapshotsDir + ".log";
    const std::string redirected = command + " >" + ShellQuote(output) + " 2>&1 </dev/null";
    const int status = std::system(redirected.c_str());
    // The status is the raw wait value: exit code 2 shows as 512 on Linux. A program killed by a
    // signal counts as failed too.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::ifstream in(output);
        std::stringstream text;
        text << in.rdbuf();
        error = what + " failed (status " + std::to_string(status) + "): " + redirected + "\n" + text.str();
        return false;
    }
    snapshots.clear();
    for (const auto& entry : fs::directory_iterator(snapshotsDir))
        if (entry.path().extension() == ".png") snapshots.push_back(entry.path().filename().string());
    // Folder iteration has no fixed order; sorting gives the tables a stable one.
    std::sort(snapshots.begin(), snapshots.end());
    return true;
}

}  // namespace dorven::golden
