// AskingForText: around reading a name; headless it changes nothing, the
// key script types "h", "i" and Enter.
#include <string>

#include "program_picture.hpp"

using namespace dorven::lib;
using namespace dorven::frontend;

int main(int argc, char** argv) {
    return dorven::reference::ProgramPicture(argc, argv, {0, 0, 160, 4}, "h i enter", [](Machine& m) {
        // [page]
        DPRINT(m, "Name:", 4, 4, kWhite, kBlue);
        AskingForText(m, true);  // on a phone, its own keyboard comes up
        std::string name;
        for (int key = WaitForKey(m); key != kKeyEnter; key = WaitForKey(m)) {
            name += char(key);
            DPRINT(m, name, 52, 4, kYellow, kBlack);
        }
        AskingForText(m, false);
        // [/page]
    });
}
