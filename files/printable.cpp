/*
 * Turns arbitrary bytes into text that can be shown on a terminal without control codes taking
 * effect. Printable ASCII and accepted UTF-8 sequences pass unchanged, and other bytes become
 * visible escapes. The same conversion can be put under std::cerr through a stream buffer that
 * holds text until a flush, then converts it line by line and hands it to the buffer that was
 * there before.
 */
#include "files/printable.hpp"

#include <cstdint>
#include <cstdio>
#include <iostream>
#include <streambuf>

namespace dorven::files {

namespace {

void Escape(uint8_t byte, std::string& out) {
    switch (byte) {
    case '\n': out += "\\n"; return;
    case '\t': out += "\\t"; return;
    case '\r': out += "\\r"; return;
    case 0x1B: out += "\\e"; return;
    default: break;
    }
    char hex[8];
    std::snprintf(hex, sizeof hex, "\\x%02X", unsigned(byte));
    out += hex;
}

// The length of the well-formed UTF-8 sequence at `at` that is no C1
// control, surrogate or value past U+10FFFF; 0 when there is none.
size_t Utf8Length(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return uint8_t(text[at + i]); };
    const uint8_t lead = byte(0);
    size_t length = 0;
    uint32_t value = 0;
    // C0 and C1 are left out because they could only begin overlong forms of ASCII; leads above F4
    // would pass U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        // Each following byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        value = (value << 6) | (byte(i) & 0x3F);
    }
    // The smallest value that needs each length, indexed by length. E0 80 80 decodes to 0, below
    // 0x800, and is refused as overlong.
    const uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < least[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    if (value >= 0x80 && value <= 0x9F) return 0;  // C1: CSI and the like
    return length;
}

}  // namespace

std::string Printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const uint8_t c = uint8_t(text[i]);
        if (c >= 0x20 && c < 0x7F) {
            out += char(c);
            ++i;
            continue;
        }
        if (const size_t n = c >= 0x80 ? Utf8Length(text, i) : 0) {
            out.append(text.substr(i, n));
            i += n;
            continue;
        }
        // Only one byte is escaped before looking again, so a good sequence right after a broken
        // one is kept. C2 9B, a C1 control, comes out as \xC2\x9B.
        Escape(c, out);
        ++i;
    }
    return out;
}

}  // namespace dorven::files

namespace dorven::files {

namespace {

// Gathers what one output operation wrote (std::cerr flushes after each)
// and passes it on line by line, each line through Printable.
class PrintableBuffer : public std::streambuf {
public:
    explicit PrintableBuffer(std::streambuf* out) : out_(out) {}

protected:
    // No put area is ever set, so single characters arrive here and join the pending text.
    int_type overflow(int_type c) override {
        if (c != traits_type::eof()) pending_ += char(c);
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        pending_.append(s, size_t(n));
        return n;
    }
    int sync() override {
        std::string shown;
        size_t from = 0;
        // The newlines are taken out before the conversion and put back after it, since Printable
        // would turn them into \n escapes. A last part without a newline is passed on without one.
        for (size_t nl; (nl = pending_.find('\n', from)) != std::string::npos; from = nl + 1)
            shown += Printable(std::string_view(pending_).substr(from, nl - from)) + "\n";
        shown += Printable(std::string_view(pending_).substr(from));
        pending_.clear();
        out_->sputn(shown.data(), std::streamsize(shown.size()));
        return out_->pubsync();
    }

private:
    std::streambuf* out_;
    std::string pending_;
};

}  // namespace

void KeepStandardErrorPrintable() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    // Takes the old buffer before the next line replaces it. It is static because std::cerr keeps
    // only a pointer to it.
    static PrintableBuffer buffer(std::cerr.rdbuf());
    std::cerr.rdbuf(&buffer);
    // The buffer passes text on only in sync, so each output operation must end with a flush.
    std::cerr.setf(std::ios::unitbuf);
}

}  // namespace dorven::files
