#include "tools/cli.hpp"

#include <iostream>

#include "files/output_paths.hpp"
#include "files/printable.hpp"
#include "files/temporary_files.hpp"
#include "tools/tool_error.hpp"

namespace dorven::tools {

namespace {

// What went to standard output must have got there (`>/dev/full`, `>&-`).
int Printed(const CLI::App& app, int code) {
    std::cout.flush();
    if (std::cout) return code;
    std::cerr << app.get_name() << ": standard output could not be written\n";
    return kExitBadInput;
}

}  // namespace

int RunTool(CLI::App& app, int argc, char** argv, const std::function<void()>& run) {
    files::ReserveStandardDescriptors();
    files::KeepStandardErrorPrintable();
    files::StopAtSignals(app.get_name().c_str());
    app.set_version_flag("--version", app.get_name() + " " + DORVEN_VERSION, "Print the version");
    app.set_help_all_flag("--help-all", "Print the help of every subcommand too");
    // The man pages come from this help: they point at the reference too.
    app.footer(app.get_footer() + (app.get_footer().empty() ? "" : "\n\n") +
               "The library's reference, each routine beside the picture it draws:\n"
               "share/doc/dorven/reference.md of the installed package.");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForVersion& e) {
        std::cout << e.what() << "\n";
        return Printed(app, 0);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return Printed(app, 0);
    } catch (const CLI::CallForAllHelp&) {
        std::cout << app.help("", CLI::AppFormatMode::All);
        return Printed(app, 0);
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
    } catch (...) {
        std::cerr << app.get_name() << ": internal error: an exception of no known kind\n";
        return kExitInternal;
    }
    return Printed(app, 0);
}

}  // namespace dorven::tools
