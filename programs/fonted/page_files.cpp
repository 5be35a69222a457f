#include "programs/fonted/page_files.hpp"

#include <cstdint>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The JavaScript below is no C++: the formatter leaves it alone.
// clang-format off

// The chooser reads the file into /chosen/NAME of the page's file system;
// the program polls until it is there (or the chooser was closed).
EM_JS(void, dorven_fonted_open_chooser, (), {
    Module.fontedChoosing = true;
    Module.fontedChosen = "";
    var input = document.createElement("input");
    input.type = "file";
    input.accept = ".psf,.psfu,.gz,.bdf,.raw,.fnt,.rom,.f08,.f14,.f16";
    input.addEventListener("cancel", function() { Module.fontedChoosing = false; });
    input.addEventListener("change", function() {
        var file = input.files && input.files[0];
        if (!file) {
            Module.fontedChoosing = false;
            return;
        }
        file.arrayBuffer().then(function(buffer) {
            try { FS.mkdir("/chosen"); } catch (e) {}
            var name = "/chosen/" + file.name.split("/").join("_");
            FS.writeFile(name, new Uint8Array(buffer));
            Module.fontedChosen = name;
            Module.fontedChoosing = false;
        }, function() { Module.fontedChoosing = false; });
    });
    input.click();
});
EM_JS(int, dorven_fonted_choosing, (), { return Module.fontedChoosing ? 1 : 0; });
EM_JS(void, dorven_fonted_chosen, (char* buffer, int size), {
    stringToUTF8(Module.fontedChosen || "", buffer, size);
});
EM_JS(void, dorven_fonted_download, (const char* name, const uint8_t* bytes, int size), {
    var blob = new Blob([HEAPU8.slice(bytes, bytes + size)], {type: "application/octet-stream"});
    var link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = UTF8ToString(name);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function() { URL.revokeObjectURL(link.href); }, 10000);
});

// clang-format on

namespace dorven::fonted {

bool OnWebPage() { return true; }

bool ChooseFileOnPage(platform::Machine& m, std::string& path) {
    dorven_fonted_open_chooser();
    // Polling gives the browser its turns, so the chooser's events come in.
    while (dorven_fonted_choosing())
        if (m.host.ReadKey() == "\x1b") return false;
    char buffer[1024];
    dorven_fonted_chosen(buffer, int(sizeof buffer));
    path = buffer;
    return !path.empty();
}

void DownloadFromPage(const std::string& name, std::span<const uint8_t> bytes) {
    dorven_fonted_download(name.c_str(), bytes.data(), int(bytes.size()));
}

}  // namespace dorven::fonted

#else

namespace dorven::fonted {

bool OnWebPage() { return false; }
bool ChooseFileOnPage(platform::Machine&, std::string&) { return false; }
void DownloadFromPage(const std::string&, std::span<const uint8_t>) {}

}  // namespace dorven::fonted

#endif
