// What a write replaces: a regular file whole or not at all, keeping its
// permissions; a device or a FIFO written straight through; a link's file
// in its own folder; never a folder.
#include "files/atomic_file.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "tests/files/scratch_folder.hpp"

namespace dorven::files {
namespace {

namespace fs = std::filesystem;

class AtomicFile : public test::ScratchFolder {
protected:
    bool put(const std::string& name, const std::string& text, std::string& error) {
        return WriteFileAtomically(path(name), std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()),
                                   error);
    }
};

TEST_F(AtomicFile, ADeviceIsWrittenThroughNeverReplaced) {
    if (!makeDevice("null", 3) || !makeDevice("full", 7)) GTEST_SKIP() << "making device nodes needs root";
    std::string error;
    EXPECT_TRUE(put("null", "a picture", error)) << error;
    EXPECT_TRUE(isCharDevice("null"));
    // The full device: the write fails and says why; the node stays.
    EXPECT_FALSE(put("full", "a picture", error));
    EXPECT_NE(error.find("cannot write " + path("full") + ": No space left on device"), std::string::npos) << error;
    EXPECT_TRUE(isCharDevice("full"));
    // A link to a device writes to the device; the link stays.
    fs::create_symlink(path("null"), path("link"));
    EXPECT_TRUE(put("link", "a picture", error)) << error;
    EXPECT_TRUE(fs::is_symlink(path("link")));
    EXPECT_EQ(names(), (std::vector<std::string>{"full", "link", "null"}));
}

TEST_F(AtomicFile, AFifoIsWrittenThroughToItsReader) {
    ASSERT_EQ(mkfifo(path("fifo").c_str(), 0600), 0);
    std::string got;
    std::thread reader([&] { got = read(path("fifo")); });
    std::string error;
    EXPECT_TRUE(put("fifo", "through the pipe", error)) << error;
    reader.join();
    EXPECT_EQ(got, "through the pipe");
    struct stat st {};
    ASSERT_EQ(lstat(path("fifo").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(AtomicFile, AFolderIsRefused) {
    fs::create_directories(path("folder"));
    std::string error;
    EXPECT_FALSE(put("folder", "x", error));
    EXPECT_EQ(error, "cannot write " + path("folder") + ": it is a folder");
    EXPECT_TRUE(fs::is_directory(path("folder")));
}

// The link stays a link; the file it names is replaced in its own folder,
// where the temporary file was too.
TEST_F(AtomicFile, ALinkIsFollowedToTheFileItNames) {
    fs::create_directories(path("elsewhere"));
    write("elsewhere/real.gif", "old");
    fs::create_symlink("elsewhere/real.gif", path("link.gif"));
    fs::create_symlink(path("link.gif"), path("link2.gif"));  // a chain
    std::string error;
    ASSERT_TRUE(put("link2.gif", "new", error)) << error;
    EXPECT_TRUE(fs::is_symlink(path("link.gif")));
    EXPECT_TRUE(fs::is_symlink(path("link2.gif")));
    EXPECT_EQ(read(path("elsewhere/real.gif")), "new");
    EXPECT_EQ(names("elsewhere"), std::vector<std::string>{"real.gif"});
    // A link to a file not made yet makes it.
    fs::create_symlink("elsewhere/new.gif", path("dangling"));
    ASSERT_TRUE(put("dangling", "made", error)) << error;
    EXPECT_EQ(read(path("elsewhere/new.gif")), "made");
    // A loop is refused with the reason.
    fs::create_symlink(path("loop"), path("loop"));
    EXPECT_FALSE(put("loop", "x", error));
    EXPECT_NE(error.find("Too many levels of symbolic links"), std::string::npos) << error;
}

TEST_F(AtomicFile, AReplacedFileKeepsItsPermissions) {
    write("private", "old");
    fs::permissions(path("private"), fs::perms::owner_read | fs::perms::owner_write);
    std::string error;
    ASSERT_TRUE(put("private", "new", error)) << error;
    EXPECT_EQ(read(path("private")), "new");
    EXPECT_EQ(fs::status(path("private")).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // As root, another user's file stays theirs.
    if (geteuid() == 0) {
        ASSERT_EQ(chown(path("private").c_str(), 65534, 65534), 0);
        ASSERT_TRUE(put("private", "newer", error)) << error;
        struct stat st {};
        ASSERT_EQ(stat(path("private").c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, 65534u);
        EXPECT_EQ(st.st_gid, 65534u);
    }
    // A new file gets what the umask leaves.
    const mode_t mask = umask(022);
    ASSERT_TRUE(put("fresh", "x", error)) << error;
    umask(mask);
    EXPECT_EQ(fs::status(path("fresh")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}

// The temporary name is short: a name at the folder's limit still works.
TEST_F(AtomicFile, ALongNameFits) {
    const std::string name(250, 'n');
    std::string error;
    ASSERT_TRUE(put(name, "x", error)) << error;
    EXPECT_EQ(names(), std::vector<std::string>{name});
}

// Dropped, or never committed: the old file stays, no temporary is left.
TEST_F(AtomicFile, AnUnfinishedFileLeavesTheOldOne) {
    write("out", "old");
    std::string error;
    {
        OutputFile file;
        ASSERT_TRUE(file.open(path("out"), error)) << error;
        ASSERT_TRUE(file.write("new", 3, error)) << error;
        EXPECT_EQ(names().size(), 2u);
    }
    EXPECT_EQ(read(path("out")), "old");
    EXPECT_EQ(names(), std::vector<std::string>{"out"});
}

}  // namespace
}  // namespace dorven::files
