// The argument of --keys: a file's contents or the words themselves.
#include "frontend/cli/key_script_argument.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace dorven::frontend {
namespace {

TEST(KeyScriptArgument, ArgumentIsAFileOrTheScriptItself) {
    const auto path =
        std::filesystem::temp_directory_path() / ("dorven-keys-test-" + std::to_string(getpid()) + ".txt");
    std::ofstream(path) << "# keys\nwait:1s space\n";
    std::string text, error;
    ASSERT_TRUE(ReadKeyScriptArgument(path.string(), text, error));
    EXPECT_EQ(text, "# keys\nwait:1s space\n");
    std::filesystem::remove(path);
    ASSERT_TRUE(ReadKeyScriptArgument("space enter", text, error));
    EXPECT_EQ(text, "space enter");
    ASSERT_TRUE(ReadKeyScriptArgument("wait:1.5s", text, error));
    EXPECT_EQ(text, "wait:1.5s");
    ASSERT_TRUE(ReadKeyScriptArgument("period", text, error));
    // A value that names a file that is not there is a missing file, not a script.
    for (const std::string& missing : {path.string(), std::string("tour.keys"), std::string("scripts/tour")}) {
        error.clear();
        EXPECT_FALSE(ReadKeyScriptArgument(missing, text, error)) << missing;
        EXPECT_EQ(error, "no key script file " + missing);
    }
}

}  // namespace
}  // namespace dorven::frontend
