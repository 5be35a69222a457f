// Data blocks, memory-image files and arrays in conventional memory.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "platform/host.hpp"
#include "platform/host_error.hpp"
#include "platform/host_strings.hpp"
#include "platform/machine.hpp"

namespace dorven::platform {

namespace {

// Each read goes through this check, so reading with no blocks in use ends in an out-of-data
// HostError instead of a null dereference.
DataBlocks& Blocks(DataBlocks* data, const char* routine) {
    if (!data) throw HostError(kOutOfData, routine);
    return *data;
}

}  // namespace

void Host::RestoreData(std::string_view block) {
    if (!data_) throw std::invalid_argument("no data blocks in use");
    data_->restore(block);
}

int32_t Host::ReadInteger() {
    const DataItem& item = Blocks(data_, "ReadData").read();
    if (const auto* i = std::get_if<int32_t>(&item)) return *i;
    if (const auto* d = std::get_if<double>(&item)) {
        // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives
        // 4.
        const double r = std::nearbyint(*d);
        // The range is tested after rounding: 2147483647.4 still fits, 2147483647.5 rounds up and
        // overflows. The negated form also catches NaN, and the cast below would be undefined for
        // either.
        if (!(r >= -2147483648.0 && r <= 2147483647.0)) throw HostError(kOverflow, "ReadData");
        return int32_t(r);
    }
    throw HostError(kTypeMismatch, "ReadData");
}

double Host::ReadReal() {
    const DataItem& item = Blocks(data_, "ReadData").read();
    if (const auto* i = std::get_if<int32_t>(&item)) return *i;
    if (const auto* d = std::get_if<double>(&item)) return *d;
    throw HostError(kTypeMismatch, "ReadData");
}

std::string Host::ReadText() {
    const DataItem& item = Blocks(data_, "ReadData").read();
    if (const auto* s = std::get_if<std::string>(&item)) return *s;
    if (const auto* i = std::get_if<int32_t>(&item)) return NumberToString(*i);
    return NumberToString(std::get<double>(item));
}

namespace {

// There, or there but unusable for a reason other than absence (a loop of
// links): a file the load then refuses with that reason, not one it skips.
bool Present(const std::filesystem::path& path) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    return std::filesystem::exists(status) || (ec && ec != std::errc::no_such_file_or_directory);
}

// DOS names are not case-sensitive: an exact match first, then any spelling.
std::filesystem::path FindFile(const std::string& name) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path wanted(name);
    if (Present(wanted)) return wanted;
    const fs::path folder = wanted.has_parent_path() ? wanted.parent_path() : fs::path(".");
    const std::string leaf = UpperCase(wanted.filename().string());
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (UpperCase(it->path().filename().string()) == leaf) return it->path();
    }
    return wanted;
}

// The file and why, for a person; for a name looked for in the data
// folders, every folder tried, as absolute paths.
std::string FileReport(const std::string& name, const std::string& why, const std::vector<std::string>& folders) {
    namespace fs = std::filesystem;
    if (folders.empty()) return name + ": " + why;
    const bool missing = why == "no such file";
    std::string text = name + (missing ? " is in none of: " : " refused: " + why + " (the first found in: ");
    for (size_t i = 0; i < folders.size(); ++i) {
        std::error_code ec;
        fs::path where = fs::absolute(folders[i], ec);
        if (ec) where = folders[i];
        where = where.lexically_normal();
        if (where.filename().empty() && where.has_relative_path()) where = where.parent_path();
        text += (i ? ", " : "") + where.string();
    }
    return text + (missing ? "" : ")");
}

}  // namespace

// The file is read and checked whole before a byte reaches memory, so a
// refused file leaves the destination as it was.
void Host::LoadMemoryImage(const std::string& fileName, uint16_t segment, uint16_t offset, uint32_t maxBytes) {
    namespace fs = std::filesystem;
    constexpr const char* kRoutine = "LoadMemoryImage";
    constexpr size_t kHeader = 7;
    // The length word cannot announce more than this, so nothing further is read.
    constexpr size_t kMostUseful = kHeader + 0xFFFF;

    fs::path path = FindFile(fileName);
    const bool bareName = !fs::path(fileName).has_parent_path();
    const bool searched = bareName && !dataFolders_.empty();
    auto refuse = [&](int code, std::string why) {
        fileRefusal_ = std::move(why);
        // A bare name is looked for in the working folder when no data
        // folders are set, as on DOS.
        const std::vector<std::string> tried = searched ? dataFolders_ : std::vector<std::string>{"."};
        fileReport_ = FileReport(fileName, fileRefusal_, bareName ? tried : std::vector<std::string>{});
        throw HostError(code, kRoutine, fileReport_);
    };
    std::error_code ec;
    if (searched) {
        path.clear();
        for (const std::string& folder : dataFolders_) {
            const fs::path candidate = FindFile((fs::path(folder) / fileName).string());
            if (Present(candidate)) {
                path = candidate;
                break;
            }
        }
        if (path.empty()) refuse(kFileNotFound, "no such file");
    }
    const fs::file_status status = fs::status(path, ec);
    // A loop of links is no missing file: it is refused, with the reason.
    if (ec && ec != std::errc::no_such_file_or_directory) refuse(kFileNotFound, ec.message());
    if (!fs::exists(status)) refuse(kFileNotFound, "no such file");
    // Only a regular file opens: a directory, device or pipe could not be loaded.
    if (!fs::is_regular_file(status)) refuse(kFileNotFound, "not a regular file");
    std::ifstream in(path, std::ios::binary);
    if (!in) refuse(kFileNotFound, "cannot be opened");
    std::vector<char> bytes(kMostUseful);
    in.read(bytes.data(), std::streamsize(bytes.size()));
    if (in.bad()) refuse(kBadFileMode, "cannot be read");
    bytes.resize(size_t(in.gcount()));

    auto byte = [&](size_t i) { return static_cast<uint8_t>(bytes[i]); };
    if (bytes.size() < kHeader) refuse(kBadFileMode, "shorter than a memory image's 7-byte header");
    if (byte(0) != 0xFD) refuse(kBadFileMode, "no memory image (the first byte is not the marker FDh)");
    const uint32_t length = uint32_t(byte(5) | (byte(6) << 8));
    if (bytes.size() - kHeader < length)
        refuse(kBadFileMode, "length: announces " + std::to_string(length) + " bytes, holds " +
                                 std::to_string(bytes.size() - kHeader));
    if (length > maxBytes)
        refuse(kBadFileMode, "length: " + std::to_string(length) + " bytes, more than the " + std::to_string(maxBytes) +
                                 " it is loaded into");
    fileRefusal_.clear();
    fileReport_.clear();
    for (uint32_t i = 0; i < length; ++i) m_.memory.write8(segment, uint16_t(offset + i), byte(kHeader + i));
}

// First fit among the paragraphs 1000h..9FFFh; blocks are kept sorted.
uint16_t Host::AllocateArray(uint32_t bytes) {
    constexpr uint32_t kFirst = 0x1000, kEnd = 0xA000;
    // 17 bytes take 2 paragraphs; zero bytes still take one, so every block has its own segment.
    // The 64-bit sum cannot wrap for sizes near 4 GB.
    const uint32_t paragraphs = bytes == 0 ? 1 : uint32_t((uint64_t(bytes) + 15) / 16);
    if (paragraphs > kEnd - kFirst) throw HostError(kOutOfMemory, "AllocateArray");
    uint32_t candidate = kFirst;
    size_t index = 0;
    for (; index < arrays_.size(); ++index) {
        // Sorted blocks keep the candidate at or below the next segment, so the gap is never
        // negative. With 2 paragraphs at 1000h and a block at 1005h, the gap at 1002h holds 3.
        if (arrays_[index].segment - candidate >= paragraphs) break;
        candidate = arrays_[index].segment + arrays_[index].paragraphs;
    }
    if (kEnd - candidate < paragraphs) throw HostError(kOutOfMemory, "AllocateArray");
    arrays_.insert(arrays_.begin() + std::ptrdiff_t(index), Block{uint16_t(candidate), paragraphs});
    const uint32_t base = candidate << 4;
    // FreeArray leaves old bytes behind, so whole paragraphs are cleared here.
    for (uint32_t i = 0; i < paragraphs * 16; ++i) m_.memory.poke(base + i, 0);
    return uint16_t(candidate);
}

uint16_t Host::ReallocateArray(uint16_t segment, uint32_t bytes) {
    // Freeing first lets the new block reuse the space. Contents are not carried over, and the old
    // block stays freed if the allocation throws.
    if (segment != 0) FreeArray(segment);
    return AllocateArray(bytes);
}

// A segment that starts no block is ignored.
void Host::FreeArray(uint16_t segment) {
    for (auto it = arrays_.begin(); it != arrays_.end(); ++it) {
        if (it->segment == segment) {
            arrays_.erase(it);
            return;
        }
    }
}

}  // namespace dorven::platform
