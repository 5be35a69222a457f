// A tool's every input is one the run read, however it read it (a font
// through the font loader): no output, the preview included, may replace
// it. A tool stopped while an output waits leaves no temporary file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "tests/tools/tool_fixture.hpp"
#include "tools/file_bytes.hpp"

namespace dorven::tools::test {
namespace {

namespace fs = std::filesystem;

class ToolInputs : public ScratchDir {};

TEST_F(ToolInputs, AnImportedFontIsAnInput) {
    const std::string tool = DORVEN_FONTC_TOOL;
    const std::string font = path("v14.psf.gz");
    fs::copy_file(std::string(DORVEN_SOURCE_DIR) + "/data/fonts/Uni2-VGA14.psf.gz", font);
    const std::string before = ReadTextFile(font, 1 << 20);
    for (const std::string& outputs : {" -o " + font, " -o " + path("art.txt") + " --preview " + font}) {
        SCOPED_TRACE(outputs);
        std::string errors;
        EXPECT_EQ(run(tool + " import " + font + outputs, &errors), 1) << errors;
        EXPECT_NE(errors.find("it is the input " + font), std::string::npos) << errors;
        EXPECT_EQ(ReadTextFile(font, 1 << 20), before);
    }
}

// Stopped while the preview FIFO waits for its reader: the temporary file of
// the other output is gone, the tool says why and exits 128 + the signal.
TEST_F(ToolInputs, AToolStoppedWhileAnOutputWaitsLeavesNoTemporaryFile) {
    ASSERT_EQ(mkfifo(path("preview").c_str(), 0600), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        const std::string tool = DORVEN_FONTC_TOOL;
        const std::string font = std::string(DORVEN_SOURCE_DIR) + "/data/fonts/Uni2-VGA14.psf.gz";
        execl(tool.c_str(), tool.c_str(), "import", font.c_str(), "-o", path("out.txt").c_str(), "--preview",
              path("preview").c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    bool waiting = false;
    for (int i = 0; i < 3000 && !waiting; ++i) {
        for (const auto& e : fs::directory_iterator(path(".")))
            if (e.path().filename().string().rfind(".out.txt", 0) == 0) waiting = true;
        if (!waiting) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGTERM);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(waiting);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
    for (const auto& e : fs::directory_iterator(path("."))) EXPECT_NE(e.path().filename().string()[0], '.') << e.path();
}

}  // namespace
}  // namespace dorven::tools::test
