// The data file: DataBuffer in conventional memory, filled from a memory-image
// file, as the demo's start does it.
#include "lib/dorven.hpp"

namespace dorven::lib {

uint16_t PrepareDataBuffer(Machine& m) {
    if (m.host.dataBufferSegment() == 0 || m.host.dataBufferWords() < kDataBufferWords)
        m.host.setDataBuffer(m.host.ReallocateArray(m.host.dataBufferSegment(), kDataBufferBytes), kDataBufferWords);
    return m.host.dataBufferSegment();
}

uint16_t LoadDataFile(Machine& m, const std::string& path) {
    const uint16_t segment = PrepareDataBuffer(m);
    // A file longer than DataBuffer is refused like one that cannot be read;
    // the host writes nothing of a file it refuses.
    m.host.LoadMemoryImage(path, segment, 0, kDataBufferBytes);
    return segment;
}

}  // namespace dorven::lib
