// The argument of --keys: a file's contents or the words themselves.
#include "frontend/cli/key_script_argument.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace dorven::frontend {
namespace {

TEST(KeyScriptArgument, ArgumentIsAFileOrTheScriptItself) {
    const auto path = std::filesystem::temp_directory_path() / "dorven-keys-test.txt";
    std::ofstream(path) << "# keys\nwait:1s space\n";
    std::string text, error;
    ASSERT_TRUE(ReadKeyScriptArgument(path.string(), text, error));
    EXPECT_EQ(text, "# keys\nwait:1s space\n");
    std::filesystem::remove(path);
    ASSERT_TRUE(ReadKeyScriptArgument(path.string(), text, error));
    EXPECT_EQ(text, path.string());   // no such file: the words themselves
    ASSERT_TRUE(ReadKeyScriptArgument("space enter", text, error));
    EXPECT_EQ(text, "space enter");
}

}  // namespace
}  // namespace dorven::frontend
