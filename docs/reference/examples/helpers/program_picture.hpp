// The examples of the program helpers run as programs do: on the headless
// front end with a key script, then the corner of the screen as NAME.png
// (see reference_picture.hpp), written when the program returns.
//   NAME OUTPUT_FOLDER DATA_FOLDER
#pragma once

#include <string>
#include <vector>

#include "frontend/core/program.hpp"
#include "frontend/core/program_input.hpp"
#include "reference_picture.hpp"

namespace dorven::reference {

/// Runs `run` headless on the key script `keys` from 09:00:00, then writes
/// the crop.
inline int ProgramPicture(int argc, char** argv, const Crop& crop, const std::string& keys,
                          const std::function<void(lib::Machine&)>& run) {
    if (!ExampleArguments(argc, argv)) return 64;
    const std::string name = ExampleName(argv[0]), path = std::string(argv[1]) + "/" + name + ".png";
    const std::string dataFolder = argv[2];
    frontend::Program program;
    program.name = name;
    program.startMode = kExampleMode;
    program.run = [&](lib::Machine& m, const frontend::ProgramArguments&) {
        m.host.setDataFolders({dataFolder});
        run(m);
        std::string error;
        if (Written(WriteCrop(m, crop, path, error), error) != 0) m.host.EndProgram(1);
    };
    std::vector<std::string> words{argv[0], "--headless", "--start-time", "09:00:00", "--keys", keys};
    std::vector<char*> args;
    for (std::string& w : words) args.push_back(w.data());
    args.push_back(nullptr);
    return frontend::RunProgramMain(int(words.size()), args.data(), program);
}

}  // namespace dorven::reference
