// LoadDataFile: BINARY.BIN into the data buffer, then its test image drawn.
#include "platform/host_error.hpp"
#include "reference_picture.hpp"

using namespace dorven::lib;

int main(int argc, char** argv) {
    return dorven::reference::Picture(argc, argv, {0, 0, 320, 2}, [](Machine& m) {
        // [page]
        try {
            const uint16_t data = LoadDataFile(m, kDataFileName);
            DIMAGE(m, 0, 0, 0, data, kTestImageOffset, kReplace, kVideoSegment);
            LoadDataFile(m, "NO-SUCH.BIN");
        } catch (const dorven::platform::HostError& e) {  // 53: no such file
            DPRINT(m, dorven::platform::HostErrorMessage(e.code()), 8, 220, kWhite, kRed);
        }
        // [/page]
    });
}
