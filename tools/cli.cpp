#include "tools/cli.hpp"

#include <iostream>

#include "tools/tool_error.hpp"

namespace dorven::tools {

int RunTool(CLI::App& app, int argc, char** argv, const std::function<void()>& run) {
    app.set_version_flag("--version", app.get_name() + " " + DORVEN_VERSION, "Print the version");
    app.set_help_all_flag("--help-all", "Print the help of every subcommand too");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForVersion& e) {
        std::cout << e.what() << "\n";
        return 0;
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::CallForAllHelp&) {
        std::cout << app.help("", CLI::AppFormatMode::All);
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << app.get_name() << ": " << e.what() << "\n"
                  << "Run with --help for more information.\n";
        return kExitUsage;
    }
    try {
        run();
    } catch (const InputError& e) {
        std::cerr << app.get_name() << ": " << e.what() << "\n";
        return kExitBadInput;
    } catch (const std::exception& e) {
        std::cerr << app.get_name() << ": " << e.what() << "\n";
        return kExitBadInput;
    }
    return 0;
}

}  // namespace dorven::tools
