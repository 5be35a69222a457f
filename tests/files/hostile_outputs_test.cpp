// Outputs named in ways meant to do harm, or that would by accident: the
// names of descriptors, links another user planted in a shared folder, a
// read-only file, a folder that cannot be written; the names themselves
// shown without their control characters; and every file read noted as an
// input.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "files/atomic_file.hpp"
#include "files/capped_read.hpp"
#include "files/input_record.hpp"
#include "files/output_paths.hpp"
#include "files/printable.hpp"
#include "tests/files/scratch_folder.hpp"

namespace dorven::files {
namespace {

namespace fs = std::filesystem;

class HostileOutputs : public test::ScratchFolder {
protected:
    bool put(const std::string& target, const std::string& text, std::string& error) {
        return WriteFileAtomically(target, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()),
                                   error);
    }
    // `what` run in a child as an unused user and group, its exit code.
    static int AsAnotherUser(const std::function<bool()>& what) {
        const pid_t pid = fork();
        if (pid == 0) {
            if (setgroups(0, nullptr) != 0 || setgid(54321) != 0 || setuid(54321) != 0) _exit(2);
            _exit(what() ? 0 : 1);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

// /dev/stdout and its kin are written through the descriptor, appending
// where it appends (`>> log.txt`), never followed to the file behind and
// replaced.
TEST_F(HostileOutputs, TheNamesOfDescriptorsAreWrittenThrough) {
    write("log.txt", "kept\n");
    const int fd = open(path("log.txt").c_str(), O_WRONLY | O_APPEND);
    ASSERT_GE(fd, 0);
    const std::string n = std::to_string(fd);
    for (const std::string& name : {"/dev/fd/" + n, "/proc/self/fd/" + n}) {
        SCOPED_TRACE(name);
        std::string error;
        EXPECT_TRUE(CheckOutputPaths({}, {{"--trace", name}, {"--record", name}}, error)) << error;
        EXPECT_TRUE(put(name, name + "\n", error)) << error;
    }
    close(fd);
    EXPECT_EQ(read(path("log.txt")), "kept\n/dev/fd/" + n + "\n/proc/self/fd/" + n + "\n");
    EXPECT_EQ(names(), std::vector<std::string>{"log.txt"}) << "no temporary file beside it";
    // A descriptor open only for reading, or not open, is refused.
    const int in = open(path("log.txt").c_str(), O_RDONLY);
    std::string error;
    EXPECT_FALSE(put("/dev/fd/" + std::to_string(in), "x", error));
    EXPECT_NE(error.find("not open for writing"), std::string::npos) << error;
    close(in);
    EXPECT_FALSE(CheckOutputPaths({}, {{"--trace", "/dev/fd/" + std::to_string(in)}}, error));
    EXPECT_NE(error.find("is not open"), std::string::npos) << error;
    EXPECT_EQ(read(path("log.txt")), "kept\n/dev/fd/" + n + "\n/proc/self/fd/" + n + "\n");
}

// In a sticky world-writable folder (/tmp) a link is followed only where the
// system would: the link is the caller's or the folder owner's.
TEST_F(HostileOutputs, ALinkPlantedInASharedFolderIsNotFollowed) {
    if (geteuid() != 0) GTEST_SKIP() << "giving a link to another user needs root";
    fs::create_directories(path("shared"));
    ASSERT_EQ(chmod(path("shared").c_str(), 01777), 0);
    write("chosen", "the other user's file");
    fs::create_symlink(path("chosen"), path("shared/run.gif"));
    fs::create_symlink(path("chosen"), path("shared/mine.gif"));
    ASSERT_EQ(lchown(path("shared/run.gif").c_str(), 54321, 54321), 0);
    std::string error;
    EXPECT_FALSE(put(path("shared/run.gif"), "GIF89a", error));
    EXPECT_NE(error.find("the link is another user's (uid 54321)"), std::string::npos) << error;
    EXPECT_FALSE(CheckOutputPaths({}, {{"--record", path("shared/run.gif")}}, error));
    EXPECT_NE(error.find("not followed, as the system would not"), std::string::npos) << error;
    EXPECT_EQ(read(path("chosen")), "the other user's file");
    // Our own link there, and the other user's link in a folder not shared.
    EXPECT_TRUE(put(path("shared/mine.gif"), "mine", error)) << error;
    EXPECT_EQ(read(path("chosen")), "mine");
    fs::create_symlink(path("chosen"), path("theirs"));
    ASSERT_EQ(lchown(path("theirs").c_str(), 54321, 54321), 0);
    EXPECT_TRUE(put(path("theirs"), "through", error)) << error;
    EXPECT_EQ(read(path("chosen")), "through");
}

// A read-only file is kept, as the shell's `>` keeps it; the checks before
// a run say so too.
TEST_F(HostileOutputs, AReadOnlyFileIsKept) {
    write("font.psf", "the font");
    ASSERT_EQ(chmod(path("font.psf").c_str(), 0444), 0);
    std::string error;
    EXPECT_FALSE(put(path("font.psf"), "a trace", error));
    EXPECT_NE(error.find("the file is read-only; kept as it is"), std::string::npos) << error;
    EXPECT_FALSE(CheckOutputPaths({}, {{"--trace", path("font.psf")}}, error));
    EXPECT_NE(error.find("read-only"), std::string::npos) << error;
    EXPECT_EQ(read(path("font.psf")), "the font");
    EXPECT_EQ(names(), std::vector<std::string>{"font.psf"});
}

// A writable file in a folder that cannot be written: the message says the
// folder is why.
TEST_F(HostileOutputs, AFolderThatCannotBeWrittenIsNamedAsTheReason) {
    if (geteuid() != 0) GTEST_SKIP() << "a second user to be needs root";
    fs::create_directories(path("locked"));
    write("locked/notes.txt", "old");
    ASSERT_EQ(chmod(path("locked").c_str(), 0755), 0);
    ASSERT_EQ(chown(path("locked/notes.txt").c_str(), 54321, 54321), 0);
    ASSERT_EQ(chmod(dir_.c_str(), 0755), 0);
    const std::string target = path("locked/notes.txt");
    EXPECT_EQ(AsAnotherUser([&] {
                  std::string error;
                  return !put(target, "new", error) &&
                         error.find("the folder " + path("locked") + " cannot be written (Permission denied)") !=
                             std::string::npos;
              }),
              0);
    EXPECT_EQ(read(target), "old");
}

TEST(Printable, ControlCharactersBecomeEscapes) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain name.psf", "plain name.psf"},
        {"\x1b]0;PWNED\a\x1b[2J", "\\e]0;PWNED\\x07\\e[2J"},
        {"two\nlines\ttab\r", "two\\nlines\\ttab\\r"},
        {"caf\xc3\xa9 \xe2\x94\x80", "caf\xc3\xa9 \xe2\x94\x80"},  // UTF-8 stays
        {"\xc2\x9b"
         "2J",
         "\\xC2\\x9B2J"},  // C1's CSI in UTF-8
        {"\x9b"
         "2J\x7f",
         "\\x9B2J\\x7F"},            // a stray byte, DEL
        {"\xe2\x94", "\\xE2\\x94"},  // cut short
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(Printable(text), shown);
}

// What a reader read is an input: an output may not replace it, however
// the file was reached.
TEST_F(HostileOutputs, EveryFileReadIsNotedAsAnInput) {
    write("v14.psf", "a font");
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ReadCappedFile(path("v14.psf"), 1024, bytes));
    std::string error;
    EXPECT_FALSE(CheckOutputPaths(RecordedInputs(), {{"--preview", path("v14.psf")}}, error));
    EXPECT_NE(error.find("it is the input " + path("v14.psf")), std::string::npos) << error;
}

}  // namespace
}  // namespace dorven::files
