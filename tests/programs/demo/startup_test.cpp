// The start: the screen-mode switch, the data file, the two error screens,
// the colour roles and the order of the screens.
#include "programs/demo/startup.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/host_error.hpp"
#include "programs/demo/screens/screens.hpp"

namespace dorven::demo {
namespace {

namespace fs = std::filesystem;
using platform::ProgramExit;

// The tests start the demo with a chosen command tail in a temporary folder, where a made-up
// BINARY.BIN may or may not lie, and check the terminal text, exit code, screen mode and
// DataBuffer. StartDemo reports failure by throwing ProgramExit, which start() turns into a
// number. The data file is dealt with before the mode switch, so tests of the switch need a good
// file first. Tests that loop over a table build a new Machine and a Demo on it for each row. The
// last test goes on from the start into the whole screen sequence.
const std::string kDataFileError =
    "\nERROR!  Unable to load binary data file BINARY.  The binary file must\n"
    "        be present in the default directory.\n\n";
const std::string kRequestedModeError =
    "\nERROR!  Unable to access requested screen mode.  Try the default\n"
    "        screen mode.\n\n";
// The blank before the first line break is part of the expected text.
const std::string kEgaModeError =
    "\nERROR!  Unable to access EGA graphics mode (QuickBasic SCREEN 9). \n"
    "        This demo requires at least an EGA graphics card to run.\n\n";

// A memory image: FDh, segment, offset, length, then the data bytes.
std::string MemoryImage(uint32_t announced, uint32_t present, uint8_t marker = 0xFD) {
    // The announced length goes into the header while present counts the bytes really written, so
    // a test can make the two disagree.
    std::string s;
    s += char(marker);
    // The explicit length 4 is needed because a plain C string would end at the first zero byte.
    // The bytes are segment A000h and offset 0, low byte first; the tests expect the data in
    // DataBuffer all the same.
    s += std::string("\x00\xA0\x00\x00", 4);
    // Low byte first: 21402 is 539Ah and is stored as 9Ah, 53h.
    s += char(announced & 0xFF);
    s += char((announced >> 8) & 0xFF);
    // The values run 1, 8, 15 and so on modulo 256. As 7 is odd they repeat only after 256 bytes,
    // so data loaded a few bytes off is noticed.
    for (uint32_t i = 0; i < present; ++i) s += char(uint8_t(i * 7 + 1));
    return s;
}

// Runs in a fresh folder of its own, since BINARY.BIN is looked for in the
// current directory.
class Startup : public ::testing::Test {
protected:
    void SetUp() override {
        // The current directory belongs to the whole process, so it is kept here and put back in
        // TearDown.
        old_ = fs::current_path();
        // The process id and the test's name keep test runs going on at the same time out of each
        // other's folders.
        dir_ = fs::temp_directory_path() / ("dorven-startup-" + std::to_string(getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        fs::current_path(dir_);
        m_ = std::make_unique<platform::Machine>();
        // The false stands for an output that is no colour terminal, so the error texts can be
        // compared without escape sequences.
        m_->host.setTerminal(terminal_, false);
        d_ = std::make_unique<Demo>(*m_);
    }
    void TearDown() override {
        // Leaves the folder before deleting it.
        fs::current_path(old_);
        std::error_code ec;
        // One test takes all permissions from the file. The error code absorbs the failure in
        // tests that have no such file.
        fs::permissions(dir_ / "BINARY.BIN", fs::perms::owner_all, ec);
        fs::remove_all(dir_, ec);
    }

    // The temporary stream is closed at the end of the statement, so the bytes are in the file
    // before StartDemo looks for it.
    void writeData(const std::string& bytes) { std::ofstream(dir_ / "BINARY.BIN", std::ios::binary) << bytes; }
    void writeGoodData() { writeData(MemoryImage(Demo::kDataBufferBytes, Demo::kDataBufferBytes)); }

    // The exit code when the start ended the program, -1 when it went through.
    int start(const std::string& tail) {
        // StartDemo reads the tail from the host, so it must be set before the call.
        m_->host.setCommandTail(tail);
        try {
            StartDemo(*d_);
        } catch (const ProgramExit& e) {
            return e.code;
        }
        return -1;
    }

    // Looks at the whole buffer, so even a partly loaded file that was then refused is found.
    bool dataBufferIsZero() {
        const uint32_t base = platform::AddressSpace::linear(d_->dataBufferSegment, 0);
        for (uint32_t i = 0; i < Demo::kDataBufferBytes; ++i)
            if (m_->memory.peek(base + i) != 0) return false;
        return true;
    }

    fs::path old_, dir_;
    std::ostringstream terminal_;
    // Declared before d_, so the Demo built on this machine is destroyed first.
    std::unique_ptr<platform::Machine> m_;
    std::unique_ptr<Demo> d_;
};

TEST_F(Startup, GoodFileFillsDataBufferAndSetsMode9) {
    writeGoodData();
    EXPECT_EQ(start(""), -1);
    EXPECT_EQ(terminal_.str(), "");
    EXPECT_EQ(d_->ScreenMode, 9);
    EXPECT_EQ(m_->host.screenMode(), 9);
    EXPECT_EQ(m_->host.dataBufferSegment(), d_->dataBufferSegment);
    // 10701 words of two bytes are the 21402 bytes of DataBuffer.
    EXPECT_EQ(m_->host.dataBufferWords(), 10701u);
    const uint32_t base = platform::AddressSpace::linear(d_->dataBufferSegment, 0);
    // Samples both ends and places between. Byte 8000, for example, must be 8000 * 7 + 1 = 56001,
    // which is 193 modulo 256.
    for (uint32_t k : {0u, 1u, 8000u, 17800u, 21401u}) EXPECT_EQ(m_->memory.peek(base + k), uint8_t(k * 7 + 1)) << k;
    EXPECT_EQ(d_->ProceedPrompt, "Press the SPACE BAR to proceed with the next demo screen...");
    // The notice has 33 characters, so 23 blanks before it leave 24 after it on a line of 80
    // columns.
    EXPECT_EQ(d_->PreparingNotice, std::string(23, ' ') + "Preparing Demonstration Screen...");
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(d_->MessageColors[size_t(i)], d_->ColorGreen);
        EXPECT_EQ(d_->MessageLines[size_t(i)], "");
    }
    EXPECT_TRUE(d_->data.has("FontPage2Data"));
}

// A file shorter than DataBuffer fills its start and leaves the rest zero.
TEST_F(Startup, ShortFileLoadsWhatItHas) {
    writeData(MemoryImage(3, 3));
    EXPECT_EQ(start(""), -1);
    const uint32_t base = platform::AddressSpace::linear(d_->dataBufferSegment, 0);
    // Byte 2 is the last one in the file, 2 * 7 + 1 = 15; byte 3 was never loaded.
    EXPECT_EQ(m_->memory.peek(base + 2), 15);
    EXPECT_EQ(m_->memory.peek(base + 3), 0);
}

struct BadFile {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*make)(const fs::path& file);
    const char* why;  // the line on standard error, after "BINARY.BIN refused: "
};

void Write(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// Each row has one fault. The wrong marker comes with a valid length of 16, 21403 is one byte more
// than DataBuffer holds, and the last file is one byte short of the 100 it announces. The header's
// 7 bytes are the marker and three words.
const BadFile kBadFiles[] = {
    {"missing", [](const fs::path&) {}, "no such file"},
    {"directory", [](const fs::path& f) { fs::create_directory(f); }, "not a regular file"},
    {"empty", [](const fs::path& f) { Write(f, ""); }, "shorter than a memory image's 7-byte header"},
    {"three bytes", [](const fs::path& f) { Write(f, std::string("\xFD\x00\xA0", 3)); },
     "shorter than a memory image's 7-byte header"},
    {"wrong marker", [](const fs::path& f) { Write(f, MemoryImage(16, 16, 0xFE)); },
     "no memory image (the first byte is not the marker FDh)"},
    {"longer than DataBuffer", [](const fs::path& f) { Write(f, MemoryImage(21403, 21403)); },
     "length: 21403 bytes, more than the 21402 it is loaded into"},
    {"largest length", [](const fs::path& f) { Write(f, MemoryImage(0xFFFF, 0xFFFF)); },
     "length: 65535 bytes, more than the 21402 it is loaded into"},
    {"length beyond the file", [](const fs::path& f) { Write(f, MemoryImage(100, 99)); },
     "length: announces 100 bytes, holds 99"},
};

// Each: the data-file error screen on the terminal before any mode is set,
// exit code 1, nothing of the file kept.
TEST_F(Startup, BadDataFilesGiveTheDataFileErrorScreen) {
    for (const BadFile& bad : kBadFiles) {
        SCOPED_TRACE(bad.name);
        std::error_code ec;
        // An earlier row may have left a directory under this name, and the "missing" row needs
        // nothing there at all.
        fs::remove_all(dir_ / "BINARY.BIN", ec);
        bad.make(dir_ / "BINARY.BIN");
        m_ = std::make_unique<platform::Machine>();
        terminal_.str("");
        m_->host.setTerminal(terminal_, false);
        std::ostringstream err;
        m_->host.setDiagnostics(&err);
        d_ = std::make_unique<Demo>(*m_);
        // Mode 10 is a valid request, so exit code 1 can only come from the data file.
        EXPECT_EQ(start("/S=10"), 1);
        EXPECT_EQ(terminal_.str(), kDataFileError);
        // One line on standard error: where it was looked for, or why it was refused.
        const std::string here = fs::path(dir_).lexically_normal().string();
        if (std::string(bad.why) == "no such file")
            EXPECT_EQ(err.str(), "BINARY.BIN is in none of: " + here + "\n");
        else
            EXPECT_EQ(err.str(),
                      std::string("BINARY.BIN refused: ") + bad.why + " (the first found in: " + here + ")\n");
        EXPECT_TRUE(m_->host.onDosScreen());
        EXPECT_TRUE(dataBufferIsZero());
    }
}

TEST_F(Startup, UnreadableDataFileGivesTheDataFileErrorScreen) {
    if (geteuid() == 0) GTEST_SKIP() << "root can read a file without read permission";
    writeGoodData();
    // The file's contents are good, so only the missing read permission can make the start fail.
    fs::permissions(dir_ / "BINARY.BIN", fs::perms::none);
    EXPECT_EQ(start(""), 1);
    EXPECT_EQ(terminal_.str(), kDataFileError);
    EXPECT_TRUE(dataBufferIsZero());
}

TEST_F(Startup, ErrorScreensAreRedOnATerminal) {
    std::ostringstream tty;
    m_->host.setTerminal(tty, true);
    // No data file was written, so this start ends in the data-file error screen.
    EXPECT_EQ(start(""), 1);
    EXPECT_NE(tty.str().find("ERROR!  Unable to load binary data file BINARY."), std::string::npos);
    // Only the start of an escape sequence is looked for, not a certain colour code.
    EXPECT_NE(tty.str().find("\x1b["), std::string::npos);
}

struct Switch {
    const char* tail;
    int mode;  // 0: the "requested screen mode" error screen
};

// One blank before the equals sign is accepted; with two the switch is not seen and mode 9 stays.
// "/S=" without a blank wins over "/S =" wherever it stands, so both mixed rows give 11. Halves
// round to the even number: 8.5 gives 8 and 9.5 gives 10. A switch without a usable number is an
// error and does not fall back to 9.
const Switch kSwitches[] = {
    {"", 9},         {"/S=8", 8},      {"/S=10", 10},       {"/S=11", 11},       {"/S=12", 12},
    {"/s=10", 10},   {"/S = 10", 10},  {"/S= 10", 10},      {"/S =10", 10},      {"/S  =10", 9},
    {"/S=8.5", 8},   {"/S=9.5", 10},   {"/S=11 /S =8", 11}, {"/S =8 /S=11", 11}, {"X /S=12", 12},
    {"/S=8 ABC", 8}, {"/S=", 0},       {"/S=ABC", 0},       {"/S=0", 0},         {"/S =", 0},
    {"/S=99999", 0}, {"/S=-99999", 0}, {"/S=32768", 0},     {"/S=-1", 0},        {"/S=1", 0},
    {"/S=13", 0},    {"/S=7", 0},      {"/S=0.4", 0},
};

TEST_F(Startup, ScreenModeSwitch) {
    writeGoodData();
    for (const Switch& s : kSwitches) {
        SCOPED_TRACE(s.tail);
        // A started machine already has its mode set, so each row needs a new one for the check
        // that a refused mode leaves the DOS screen up.
        m_ = std::make_unique<platform::Machine>();
        terminal_.str("");
        m_->host.setTerminal(terminal_, false);
        d_ = std::make_unique<Demo>(*m_);
        if (s.mode) {
            EXPECT_EQ(start(s.tail), -1);
            EXPECT_EQ(d_->ScreenMode, s.mode);
            EXPECT_EQ(m_->host.screenMode(), s.mode);
            EXPECT_EQ(terminal_.str(), "");
        } else {
            EXPECT_EQ(start(s.tail), 1);
            EXPECT_EQ(terminal_.str(), kRequestedModeError);
            EXPECT_TRUE(m_->host.onDosScreen());
        }
    }
}

// The field has a fixed width, six characters after "/S=" and seven after "/S =". Digits beyond it
// are cut off without an error, so a 10 pushed one place too far right is read as 1.
TEST(ScreenModeSwitchReader, TakesAtMostSixOrSevenCharacters) {
    EXPECT_EQ(ReadScreenModeSwitch("/S=    10"), 10);    // 6 characters: "    10"
    EXPECT_EQ(ReadScreenModeSwitch("/S=     10"), 1);    // "     1"
    EXPECT_EQ(ReadScreenModeSwitch("/S =     10"), 10);  // 7 characters: "     10"
    EXPECT_EQ(ReadScreenModeSwitch("/S =      10"), 1);
    EXPECT_EQ(ReadScreenModeSwitch("/S=1 0"), 10);  // blanks inside a number are skipped
    // The limits of a 16-bit integer; "-32768" just fills the six characters. One past the upper
    // limit gives no value at all, unlike a number that is merely no screen mode.
    EXPECT_EQ(ReadScreenModeSwitch("/S=32767"), 32767);
    EXPECT_EQ(ReadScreenModeSwitch("/S=-32768"), -32768);
    EXPECT_EQ(ReadScreenModeSwitch("/S=32768"), std::nullopt);
    EXPECT_EQ(ReadScreenModeSwitch("/s=11"), 11);
}

// The data file comes first: with both at fault, its error screen shows.
TEST_F(Startup, MissingFileBeforeBadMode) {
    EXPECT_EQ(start("/S=99999"), 1);
    EXPECT_EQ(terminal_.str(), kDataFileError);
}

TEST_F(Startup, ModeErrorWordingForTheDefaultMode) {
    // ShowModeError picks its wording by ScreenMode: 9 gets the EGA text, 13 the one that advises
    // the default mode.
    d_->ScreenMode = 9;
    EXPECT_THROW(ShowModeError(*d_), ProgramExit);
    EXPECT_EQ(terminal_.str(), kEgaModeError);
    // Emptied so that the second comparison sees the second message alone.
    terminal_.str("");
    d_->ScreenMode = 13;
    try {
        ShowModeError(*d_);
    } catch (const ProgramExit& e) {
        EXPECT_EQ(e.code, 1);
    }
    EXPECT_EQ(terminal_.str(), kRequestedModeError);
}

struct Roles {
    int mode;
    std::array<int, 13> colours;  // Black, Blue, Green, Cyan, Red, Magenta, Brown, White,
                                  // Gray, LightBlue, LightRed, Yellow, BrightWhite
};

// Modes 9, 8 and 12 share one set. In modes 10 and 11 gray falls to 0, the same as black, and the
// other roles to 1, except yellow and bright white, which are 5 in mode 10. Green, at index 2, is
// thus 2 in mode 9 but 1 in mode 10.
const Roles kRoles[] = {
    {9, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 14, 15}},  {8, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 14, 15}},
    {12, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 14, 15}}, {10, {0, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 5, 5}},
    {11, {0, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1}},
};

TEST_F(Startup, ColourRolesFollowTheMode) {
    writeGoodData();
    for (const Roles& r : kRoles) {
        SCOPED_TRACE(r.mode);
        m_ = std::make_unique<platform::Machine>();
        m_->host.setTerminal(terminal_, false);
        d_ = std::make_unique<Demo>(*m_);
        ASSERT_EQ(start("/S=" + std::to_string(r.mode)), -1);
        const Demo& d = *d_;
        const std::array<int, 13> got = {d.ColorBlack,      d.ColorBlue,      d.ColorGreen,    d.ColorCyan,
                                         d.ColorRed,        d.ColorMagenta,   d.ColorBrown,    d.ColorWhite,
                                         d.ColorGray,       d.ColorLightBlue, d.ColorLightRed, d.ColorYellow,
                                         d.ColorBrightWhite};
        EXPECT_EQ(got, r.colours);
        // Index 2 is green, the colour message lines start with, so it must follow the mode too.
        for (int i = 1; i <= 5; ++i) EXPECT_EQ(d.MessageColors[size_t(i)], r.colours[2]);
    }
}

// Answers every wait with a space and names each screen it is told of; a cap
// on the polls stops screens that want other keys.
class SpaceConsole : public platform::Console {
public:
    // A type of its own, so the test can tell the cap from a ProgramExit thrown by the program.
    struct Stop {};
    std::vector<std::string> screens;
    void present(platform::Machine&) override {}
    void pollKeys(platform::Machine&, platform::Keyboard& k) override {
        if (++polls > 2000000) throw Stop{};
        // A space is added only when the queue is empty now and was empty after the poll before.
        // Unread spaces therefore never pile up, and a space taken at once is replaced on the
        // second poll after it, not the next.
        if (k.empty() && lastEmpty) k.push({' ', 0x39});
        lastEmpty = k.empty();
    }
    void idle(platform::Machine&) override {}
    void tick(platform::Machine&) override {}
    void modeChanged(platform::Machine&, int) override {}
    void screenChanged(platform::Machine&, const char* name) override { screens.push_back(name); }

private:
    long polls = 0;
    bool lastEmpty = false;
};

TEST_F(Startup, SequenceNamesTheScreensInOrder) {
    writeGoodData();
    const std::vector<std::string> expected = {
        "title",       "introduction", "text-features",   "text-effects",   "stroke-font", "custom-characters",
        "font-page-2", "font-editor",  "colour-changing", "image-handling", "closing",
    };

    SpaceConsole console;
    // Attached before the start, so the console is already there when the first screen is named.
    m_->attach(&console);
    ASSERT_EQ(start(""), -1);
    // Stays -1 when the cap stops the run, which the checks below treat differently from a normal
    // end.
    int code = -1;
    try {
        RunScreenSequence(*d_);
    } catch (const ProgramExit& e) {
        code = e.code;
    } catch (const SpaceConsole::Stop&) {
    }
    // The console is a local object while the machine lives on until the fixture goes, so it is
    // detached here.
    m_->attach(nullptr);
    // Screens may name inner parts themselves ("line-image"): keep the sequence's own.
    std::vector<std::string> seen;
    // The names "image-handling", "line-image", "image-handling" become one entry: the middle one
    // is not in the list, and the third equals the last one kept.
    for (const std::string& s : console.screens)
        if ((seen.empty() || seen.back() != s) && std::find(expected.begin(), expected.end(), s) != expected.end())
            seen.push_back(s);
    // Has to come first, because std::equal reads as many entries of expected as seen has.
    ASSERT_LE(seen.size(), expected.size());
    // Only a prefix is asked for, since the cap may stop the run at a screen that wants other
    // keys. All eleven names are required when the program ended with code 0.
    EXPECT_TRUE(std::equal(seen.begin(), seen.end(), expected.begin()));
    if (code == 0) {
        EXPECT_EQ(seen, expected);
    }
}

}  // namespace
}  // namespace dorven::demo
