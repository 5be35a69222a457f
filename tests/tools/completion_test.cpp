// The data tools' bash completion, run as bash runs it: subcommands first,
// then the options of the subcommand typed.
#include <fstream>

#include "tests/tools/tool_fixture.hpp"

namespace dorven::tools::test {
namespace {

class ToolCompletion : public ScratchDir {
protected:
    // The words bash offers after `line` (the last word being completed).
    std::string complete(const std::string& line) {
        std::ofstream(path("complete.sh")) << "source '" DORVEN_SOURCE_DIR "/tools/share/dorven-tools.bash'\n"
                                           << "COMP_WORDS=(" << line << ")\n"
                                           << "COMP_CWORD=$(( ${#COMP_WORDS[@]} - 1 ))\n"
                                           << "_dorven_tool\n"
                                           << "echo \"${COMPREPLY[*]}\"\n";
        EXPECT_EQ(run("bash " + path("complete.sh")), 0);
        std::string out = readText(path("stdout.txt"));
        if (!out.empty() && out.back() == '\n') out.pop_back();
        return out;
    }
};

TEST_F(ToolCompletion, SubcommandsThenTheirOptions) {
    const std::string image = std::string("'") + DORVEN_IMAGE_TOOL + "'";
    EXPECT_EQ(complete(image + " de"), "decode");
    EXPECT_EQ(complete(image + " encode --qu"), "--quantize");
    EXPECT_EQ(complete(image + " encode in.png --alpha"), "--alpha-colour");
    EXPECT_EQ(complete(image + " icon --si"), "--size");
    EXPECT_EQ(complete(std::string("'") + DORVEN_MKBIN_TOOL + "' --test"), "--test-image");
    const std::string fontc = std::string("'") + DORVEN_FONTC_TOOL + "'";
    EXPECT_EQ(complete(fontc + " conv"), "convert");
    EXPECT_EQ(complete(fontc + " convert --psf"), "--psf1 --psf2");
}

}  // namespace
}  // namespace dorven::tools::test
