// The page's file exchange: the browser's file chooser, whose file is copied
// into the page's own file system for the program to read, and downloads.
#pragma once

#include "frontend/core/file_exchange.hpp"

namespace dorven::frontend {

FileExchange& PageFileExchange();

}  // namespace dorven::frontend
