// On a web page the visitor's files are the browser's: Load asks for one
// with the browser's file chooser and Save hands the written file to the
// browser as a download. Everywhere else there is no page and these say so.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/machine.hpp"

namespace dorven::fonted {

// True when the editor runs on a web page.
bool OnWebPage();

// Opens the browser's file chooser and waits, polling the keyboard (Esc
// gives up), until the visitor has chosen a file; `path` is then the copy
// in the page's own file system. False when nothing was chosen.
bool ChooseFileOnPage(platform::Machine& m, std::string& path);

// Offers `bytes` to the visitor as a download named `name`.
void DownloadFromPage(const std::string& name, std::span<const uint8_t> bytes);

}  // namespace dorven::fonted
