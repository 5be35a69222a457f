// The golden frames test, or with --regenerate the rewriting of its tables.
//   test_golden [gtest options]                 the demo's tour and the examples
//   test_golden --regenerate                    rewrite the demo's and the examples' tables
//   test_golden --program NAME FILE [--regenerate]
//                                               the program FILE against (or into) NAME's table
//   test_golden --reference DIR [--regenerate]  the reference's examples' pictures in DIR against
//                                               (or into) the page's
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "tests/golden/program_frames.hpp"
#include "tests/golden/reference_pictures.hpp"
#include "tests/golden/regenerate.hpp"

int main(int argc, char** argv) {
    using namespace dorven::golden;
    if (argc == 2 && std::strcmp(argv[1], "--regenerate") == 0) {
        int code = Regenerate();
        for (const ProgramFrames& p : BuiltExamplePrograms())
            if (code == 0) code = RegenerateProgramFrames(p);
        return code;
    }
    if (argc >= 4 && std::strcmp(argv[1], "--program") == 0) {
        const ProgramFrames p{argv[2], argv[3]};
        if (argc == 5 && std::strcmp(argv[4], "--regenerate") == 0) return RegenerateProgramFrames(p);
        const std::string failures = CompareProgramFrames(p);
        if (!failures.empty()) {
            std::fprintf(stderr, "%s\n", failures.c_str());
            return 1;
        }
        std::printf("%s: every snapshot matches its golden table\n", p.name.c_str());
        return 0;
    }
    if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "--reference") == 0) {
        if (argc == 4 && std::strcmp(argv[3], "--regenerate") == 0) return RegenerateReferencePictures(argv[2]);
        if (argc == 4) {
            std::fprintf(stderr, "usage: %s --reference DIR [--regenerate]\n", argv[0]);
            return 64;
        }
        const std::string failures = CompareReferencePictures(argv[2]);
        if (!failures.empty()) {
            std::fprintf(stderr, "%s\n", failures.c_str());
            return 1;
        }
        std::printf("reference: every example draws the page's picture\n");
        return 0;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
