#pragma once

namespace dorven::golden {

// Runs every tour, rewrites the golden table and keeps one reference
// picture per CRC (dropping the unused ones); prints what changed.
// Returns the process exit code.
int Regenerate();

}  // namespace dorven::golden
