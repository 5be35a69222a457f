// A second run into the same --snapshots folder: the snapshots an earlier
// run left there (NNN-SCREEN-WHAT.png) are removed first, so the folder holds
// one run's pictures, not a mixture. Other files are left alone.
#pragma once

#include <string>
#include <vector>

namespace dorven::frontend {

// Whether `name` is a snapshot's file name: three digits, the screen, what
// was pressed, ".png".
bool IsSnapshotName(const std::string& name);

// Removes the regular files of snapshot names in `dir`, except those that are
// one of the files `kept` (the run's inputs and other outputs: a font that
// happens to be called 000-menu-esc.png); their names (sorted) go to
// `removed`. False with the reason when one could not be removed.
bool RemoveOldSnapshots(const std::string& dir, const std::vector<std::string>& kept, std::vector<std::string>& removed,
                        std::string& error);

}  // namespace dorven::frontend
