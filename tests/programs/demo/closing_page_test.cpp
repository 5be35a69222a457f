// The closing page: 22 lines in colour 7 on a cleared text screen, echoed to
// the terminal the program was started from, and the address setting.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "platform/machine.hpp"
#include "programs/demo/address_setting.hpp"
#include "programs/demo/demo.hpp"
#include "programs/demo/demo_data.hpp"
#include "programs/demo/screens/screens.hpp"

namespace dorven::demo {
namespace {

const std::string kIndent(24, ' ');

class ClosingPage : public ::testing::Test {
protected:
    void SetUp() override {
        m.host.setTerminal(terminal, false);
        d.addressLine1 = kIndent + "Box 7";
        d.addressLine2 = kIndent + "Lakeside, QZ 00001";
        d.data = MainDemoData(d.addressLine1, d.addressLine2);
        m.host.useData(d.data);
        // The page follows the graphics screens, with something drawn and a
        // colour other than 7 in force.
        m.host.SetScreenMode(9);
        m.host.SetColors(14, 1);
        m.adapter.setPixel(5, 5, 12);
    }
    std::string cells(int row) const {
        std::string s;
        for (int c = 0; c < 80; ++c) s += char(m.host.textCharacter(row, c));
        return s;
    }
    Machine m;
    Demo d{m};
    std::ostringstream terminal;
};

// The page's lines as its data block holds them (the golden frames pin the
// text itself): what the page does with them is tested here.
std::vector<std::string> PageLines(Machine& m) {
    m.host.RestoreData("ClosingPageData");
    std::vector<std::string> lines(size_t(m.host.ReadInteger()));
    for (std::string& line : lines) line = m.host.ReadText();
    return lines;
}

TEST_F(ClosingPage, ItsLinesInColour7OnAClearedTextScreenWithTheAddressSetting) {
    const std::vector<std::string> page = PageLines(m);
    ASSERT_EQ(page.size(), 22u);
    EXPECT_EQ(page[19], d.addressLine1);
    EXPECT_EQ(page[20], d.addressLine2);
    ShowClosingPage(d);
    EXPECT_EQ(m.host.screenMode(), 0);
    for (int row = 0; row < 25; ++row) {
        const std::string want = row < 22 ? page[size_t(row)] : "";
        EXPECT_EQ(cells(row), want + std::string(80 - want.size(), ' ')) << "row " << row;
        for (int c = 0; c < 80; ++c) ASSERT_EQ(m.host.textAttribute(row, c), 0x07) << row << "," << c;
    }
}

TEST_F(ClosingPage, TheSameLinesGoToTheTerminal) {
    std::string want;
    for (const std::string& line : PageLines(m)) want += line + "\n";
    ShowClosingPage(d);
    EXPECT_EQ(terminal.str(), want);
}

TEST_F(ClosingPage, DoesNotWaitForOrEatAKey) {
    m.keyboard.push({'x', 0x2D});
    ShowClosingPage(d);
    EXPECT_EQ(m.keyboard.size(), 1);
}

// --- the address setting ------------------------------------------------

TEST(AddressSetting, ValuesAreIndentedBy24AndUnsetGivesTheDefault) {
    struct Case {
        const char* value;
        std::string want;
    } const cases[] = {
        {nullptr, kIndent + std::string(kDefaultAddress1)},
        {"Box 7", kIndent + "Box 7"},
        {"", kIndent},                                // set but empty: an empty line, not the default
        {"a\tb\x1b[2Jc\x7f", kIndent + "a b [2Jc "},  // no control codes reach the terminal
    };
    for (const Case& c : cases) EXPECT_EQ(AddressLine(c.value, kDefaultAddress1), c.want);
}

TEST(AddressSetting, ALongValueIsCutToOneRowOfThePage) {
    const std::string line = AddressLine(std::string(200, 'x').c_str(), kDefaultAddress1);
    EXPECT_EQ(line.size(), 80u);
    EXPECT_EQ(line, kIndent + std::string(56, 'x'));
}

// UTF-8 settings become the page's code page 437 bytes, one a character.
TEST(AddressSetting, Utf8IsDrawnInCodePage437) {
    EXPECT_EQ(AddressLine("12 Rue de l'\u00C9glise", kDefaultAddress1), kIndent + "12 Rue de l'\x90glise");
    EXPECT_EQ(AddressLine("\u00A3 \u00FC \u2591", kDefaultAddress1), kIndent + "\x9C \x81 \xB0");
    EXPECT_EQ(AddressLine("5 \u20AC", kDefaultAddress1), kIndent + "5 ?");  // never reached: the run is refused
    std::string many;
    for (int i = 0; i < 60; ++i) many += "\u00E9";
    EXPECT_EQ(AddressLine(many.c_str(), kDefaultAddress1), kIndent + std::string(56, '\x82'));
}

TEST(AddressSetting, ACharacterTheCodePageLacksIsRefusedByName) {
    struct Case {
        const char* one;
        const char* two;
        const char* error;  // "" when taken
    } const cases[] = {
        {"Stra\u00DFe 5", "\u00C5rhus", ""},
        {nullptr, nullptr, ""},
        {"5 \u20AC Street", nullptr, "DORVEN_ADDRESS1: U+20AC '\u20AC' is not in code page 437"},
        {"ok", "Caf\xE9", "DORVEN_ADDRESS2: not UTF-8 text (byte 3)"},
        {"\xEF\xBF\xBD", nullptr, "DORVEN_ADDRESS1: U+FFFD '\uFFFD' is not in code page 437"},
    };
    for (const Case& c : cases) {
        c.one ? ::setenv("DORVEN_ADDRESS1", c.one, 1) : ::unsetenv("DORVEN_ADDRESS1");
        c.two ? ::setenv("DORVEN_ADDRESS2", c.two, 1) : ::unsetenv("DORVEN_ADDRESS2");
        std::string error;
        const bool ok = CheckAddressSetting(error);
        EXPECT_EQ(ok, *c.error == 0) << error;
        if (*c.error) {
            EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        }
    }
    ::unsetenv("DORVEN_ADDRESS1");
    ::unsetenv("DORVEN_ADDRESS2");
}

TEST(AddressSetting, ReadFromTheEnvironment) {
    ::setenv("DORVEN_ADDRESS1", "12 High Street", 1);
    ::unsetenv("DORVEN_ADDRESS2");
    Machine m;
    Demo d(m);
    ReadAddressSetting(d);
    ::unsetenv("DORVEN_ADDRESS1");
    EXPECT_EQ(d.addressLine1, kIndent + "12 High Street");
    EXPECT_EQ(d.addressLine2, kIndent + std::string(kDefaultAddress2));
}

}  // namespace
}  // namespace dorven::demo
