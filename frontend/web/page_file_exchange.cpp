#include "frontend/web/page_file_exchange.hpp"

#include <emscripten.h>

// The JavaScript below is no C++: the formatter leaves it alone.
// clang-format off

// The chooser reads the file into /chosen/NAME of the page's file system;
// the program polls until it is there (or the chooser was closed).
EM_JS(void, dorven_open_chooser, (const char* accept), {
    Module.fileChoosing = true;
    Module.fileChosen = "";
    var input = document.createElement("input");
    input.type = "file";
    input.accept = UTF8ToString(accept);
    input.addEventListener("cancel", function() { Module.fileChoosing = false; });
    input.addEventListener("change", function() {
        var file = input.files && input.files[0];
        if (!file) {
            Module.fileChoosing = false;
            return;
        }
        file.arrayBuffer().then(function(buffer) {
            try { FS.mkdir("/chosen"); } catch (e) {}
            var name = "/chosen/" + file.name.split("/").join("_");
            FS.writeFile(name, new Uint8Array(buffer));
            Module.fileChosen = name;
            Module.fileChoosing = false;
        }, function() { Module.fileChoosing = false; });
    });
    input.click();
});
EM_JS(int, dorven_choosing, (), { return Module.fileChoosing ? 1 : 0; });
EM_JS(void, dorven_chosen, (char* buffer, int size), {
    stringToUTF8(Module.fileChosen || "", buffer, size);
});
EM_JS(void, dorven_download, (const char* name, const uint8_t* bytes, int size), {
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

namespace dorven::frontend {

namespace {

class Exchange : public FileExchange {
public:
    bool chooseFile(platform::Machine& m, std::string_view accept, std::string& path) override {
        dorven_open_chooser(std::string(accept).c_str());
        // Polling gives the browser its turns, so the chooser's events come in.
        while (dorven_choosing())
            if (m.host.ReadKey() == "\x1b") return false;
        char buffer[1024];
        dorven_chosen(buffer, int(sizeof buffer));
        path = buffer;
        return !path.empty();
    }

    bool offerFile(const std::string& name, std::span<const uint8_t> bytes, std::string&) override {
        dorven_download(name.c_str(), bytes.data(), int(bytes.size()));
        return true;
    }
};

}  // namespace

FileExchange& PageFileExchange() {
    static Exchange exchange;
    return exchange;
}

}  // namespace dorven::frontend
