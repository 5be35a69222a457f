// Where the golden frames live: the table and pictures in the source tree,
// each run's snapshots and the difference pictures in the build folder.
#pragma once

#include <string>

namespace dorven::golden {

inline std::string BuildDir() { return DORVEN_BUILD_DIR; }
inline std::string TablePath() { return DORVEN_SOURCE_DIR "/tests/golden/frames.tsv"; }
inline std::string FramesDir() { return DORVEN_SOURCE_DIR "/tests/golden/frames"; }
inline std::string RunsDir() { return DORVEN_BUILD_DIR "/golden/runs"; }
inline std::string DifferencesDir() { return DORVEN_BUILD_DIR "/golden/differences"; }

}  // namespace dorven::golden
