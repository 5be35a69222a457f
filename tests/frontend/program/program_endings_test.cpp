// Programs that end in ways the run did not plan for: a loop that never
// calls the console (a second signal ends it), std::exit, abort, an
// exception of no known kind, an exit code no process can have. None leaves
// a temporary file, each ends with a clear exit code.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "frontend/core/program.hpp"
#include "platform/machine.hpp"

namespace dorven::frontend {
namespace {

namespace fs = std::filesystem;

struct Ending {
    const char* name;
    std::function<void(platform::Machine&, const ProgramArguments&)> run;
    int signals;   // SIGTERMs sent once the trace is being written
    int exitCode;  // -1: killed by `killedBy`
    int killedBy;
};

volatile bool gForever = true;

const Ending kEndings[] = {
    {"pure computation",
     [](platform::Machine&, const ProgramArguments&) {
         while (gForever) {
         }
     },
     2, 128 + SIGTERM, 0},
    {"std::exit", [](platform::Machine&, const ProgramArguments&) { std::exit(0); }, 0, 70, 0},
    {"abort", [](platform::Machine&, const ProgramArguments&) { std::abort(); }, 0, -1, SIGABRT},
    {"a thrown int", [](platform::Machine&, const ProgramArguments&) { throw 42; }, 0, 70, 0},
    {"EndProgram(256)", [](platform::Machine& m, const ProgramArguments&) { m.host.EndProgram(256); }, 0, 70, 0},
};

TEST(ProgramEndings, NoneLeavesATemporaryFile) {
    for (const Ending& e : kEndings) {
        SCOPED_TRACE(e.name);
        const fs::path dir = fs::temp_directory_path() / ("dorven-endings-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        const pid_t pid = fork();
        if (pid == 0) {
            Program program;
            program.name = "ending";
            program.run = e.run;
            std::string trace = (dir / "trace.txt").string();
            std::vector<std::string> words = {"ending", "--headless", "--keys", "space", "--trace", trace};
            std::vector<char*> argv;
            for (std::string& w : words) argv.push_back(w.data());
            argv.push_back(nullptr);
            _exit(RunProgramMain(int(words.size()), argv.data(), program));
        }
        auto temporaries = [&] {
            int n = 0;
            for (const auto& f : fs::directory_iterator(dir)) n += f.path().filename().string()[0] == '.';
            return n;
        };
        for (int i = 0; i < 3000 && e.signals && temporaries() == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        for (int i = 0; i < e.signals; ++i) {
            kill(pid, SIGTERM);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the first only asks
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        if (e.exitCode >= 0) {
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_EQ(WEXITSTATUS(status), e.exitCode);
        } else {
            ASSERT_TRUE(WIFSIGNALED(status));
            EXPECT_EQ(WTERMSIG(status), e.killedBy);
        }
        EXPECT_EQ(temporaries(), 0);
        fs::remove_all(dir);
    }
}

}  // namespace
}  // namespace dorven::frontend
