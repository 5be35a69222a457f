// On a web page the visitor's files are the browser's: Load asks for one
// with the browser's file chooser and Save hands the written file to the
// browser as a download. Everywhere else there is no page and these say so.
#pragma once

#include <string>

#include "platform/machine.hpp"

namespace dorven::fonted {

// True when the editor runs on a web page.
bool OnWebPage();

// Opens the browser's file chooser and waits, polling the keyboard (Esc
// gives up), until the visitor has chosen a file; `path` is then the copy
// in the page's own file system. False when nothing was chosen.
bool ChooseFileOnPage(platform::Machine& m, std::string& path);

// Offers the file at `path` (in the page's file system) as a download
// under its own name.
void DownloadFromPage(const std::string& path);

}  // namespace dorven::fonted
