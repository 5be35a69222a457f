// Whole-file reads and writes for the tools; failures are InputErrors that
// name the file and say why.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace dorven::tools {

// Inputs are small; a cap keeps a device or a wrong file from filling memory.
inline constexpr size_t kMaxTextInput = 1u << 20;  // sources and text art
inline constexpr size_t kMaxDataInput = 1u << 17;  // regions, images, fonts

// The file's bytes; an InputError when it cannot be read, is a folder or is
// longer than `maxBytes`.
std::vector<uint8_t> ReadFileBytes(const std::string& path, size_t maxBytes = kMaxDataInput);
std::string ReadTextFile(const std::string& path, size_t maxBytes = kMaxTextInput);

// The outputs of one run, written together or not at all: each goes to a
// temporary file in its own folder, every write and the close checked, and
// only when all are written are they renamed over their targets. On failure
// the temporary files are removed, the old files are kept and an InputError
// says which file failed and why.
class Outputs {
public:
    void add(std::string path, std::vector<uint8_t> bytes) { files_.emplace_back(std::move(path), std::move(bytes)); }
    void addText(std::string path, const std::string& text) {
        add(std::move(path), std::vector<uint8_t>(text.begin(), text.end()));
    }
    void commit();

private:
    std::vector<std::pair<std::string, std::vector<uint8_t>>> files_;
};

// One file on its own, the same way.
void WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes);
void WriteTextFile(const std::string& path, const std::string& text);

// Little-endian 16-bit words, as the data file stores them.
inline void PutWord(std::vector<uint8_t>& out, int value) {
    out.push_back(uint8_t(value & 0xFF));
    out.push_back(uint8_t((value >> 8) & 0xFF));
}
inline int GetWord(const std::vector<uint8_t>& in, size_t at) {
    return int(int16_t(uint16_t(in[at] | (in[at + 1] << 8))));
}
inline int GetUWord(const std::vector<uint8_t>& in, size_t at) { return int(uint16_t(in[at] | (in[at + 1] << 8))); }

}  // namespace dorven::tools
