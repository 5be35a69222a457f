/*
 * Carries a stroke font between its source text, the StrokeFont in memory and the words of its
 * region, and draws previews of it. Parsing gives a StrokeFont that compiling lays out as an
 * offset table and records; decoding and formatting lead back. Codes refer to records through
 * glyphOf, where -1 means no record, so several codes can share one. Parsing lets codes go without
 * a record, but compiling demands one for all 256. Bad input of either kind ends in an InputError.
 */
#include "tools/stroke_font.hpp"

#include <cmath>
#include <sstream>

#include "tools/file_bytes.hpp"
#include "tools/tool_error.hpp"

namespace dorven::tools {

namespace {

std::vector<std::string> Words(const std::string& line) {
    // Without a '#', find gives npos and substr keeps the whole line.
    std::string text = line.substr(0, line.find('#'));
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

bool ParseInt(const std::string& text, int& value) {
    if (text.empty()) return false;
    size_t i = (text[0] == '-' || text[0] == '+') ? 1 : 0;
    // Refuses a lone sign, and caps the length at 7 characters so that std::stoi below cannot
    // overflow.
    if (i == text.size() || text.size() > 7) return false;
    for (size_t k = i; k < text.size(); ++k)
        if (text[k] < '0' || text[k] > '9') return false;
    value = std::stoi(text);
    return true;
}

// Points of the source lie in -16384..16383, so every move fits a word.
bool InSourceRange(StrokePoint p) { return p.x >= -16384 && p.x <= 16383 && p.y >= -16384 && p.y <= 16383; }

// The region runs from its element to the data buffer's last.
constexpr size_t kMaxRegionBytes = 2 * size_t(data_buffer::kLastElement - data_buffer::kStrokeFontElement + 1);

// Splits at the first comma; a second one lands in the y part, where ParseInt refuses it. p may be
// partly filled when this returns false.
bool ParsePoint(const std::string& text, StrokePoint& p) {
    size_t comma = text.find(',');
    if (comma == std::string::npos) return false;
    return ParseInt(text.substr(0, comma), p.x) && ParseInt(text.substr(comma + 1), p.y) && InSourceRange(p);
}

[[noreturn]] void Fail(int line, const std::string& what) {
    throw InputError("line " + std::to_string(line) + ": " + what);
}

// Gives the form the parser reads: 65 alone, or 0-31 for a run.
std::string CodeRange(int first, int last) {
    return last == first ? std::to_string(first) : std::to_string(first) + "-" + std::to_string(last);
}

}  // namespace

// Works line by line as a small state machine: `body` says what the coming points belong to and
// outlives the line, so points may follow on the header's own line or on later ones.
StrokeFont ParseStrokeSource(const std::string& text) {
    StrokeFont font;
    // The array starts as zeros, which would point every code at record 0.
    font.glyphOf.fill(-1);
    enum class Body { None, Shared, Glyph, Figure } body = Body::None;
    // Holds an 'up' until the next point, which may be on a later line.
    bool penUp = false;
    int headerLine = 0;
    bool haveFigure = false;

    // Makes the checks that need the whole record, so it must run before each new header and once
    // after the last line. A missing point is reported at the header, a dangling 'up' at the line
    // where the record ended.
    auto finish = [&](int line) {
        if (body == Body::Glyph) {
            StrokeGlyph& g = font.glyphs.back();
            if (g.strokes.empty()) Fail(headerLine, "record has no points");
            if (penUp) Fail(line, "record ends with 'up': a pen-up must be followed by a point");
        }
        if (body == Body::Figure && font.figure.size() != kFigurePoints)
            Fail(headerLine,
                 "the figure needs a start point and ten moves (11 points), not " + std::to_string(font.figure.size()));
        body = Body::None;
        penUp = false;
    };

    std::istringstream in(text);
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNo;
        std::vector<std::string> words = Words(line);
        if (words.empty()) continue;
        size_t w = 0;
        if (words[0] == "code") {
            finish(lineNo);
            headerLine = lineNo;
            if (words.size() < 2) Fail(lineNo, "'code' needs a code or a range of codes");
            int first = 0, last = 0;
            std::string range = words[1];
            // The search starts at index 1 so that a leading minus is not taken for the range's
            // dash: "0-31" splits into 0 and 31, while "-5" is read as a number and refused by the
            // range check.
            size_t dash = range.find('-', 1);
            if (!ParseInt(range.substr(0, dash), first) ||
                (dash != std::string::npos && !ParseInt(range.substr(dash + 1), last)))
                Fail(lineNo, "bad code '" + range + "'");
            if (dash == std::string::npos) last = first;
            if (first < 0 || last > 255 || last < first) Fail(lineNo, "codes must be 0..255, got " + range);
            int glyph = -1;
            w = 2;
            // The '=' must be a word of its own; "65=66" would be refused as a bad code.
            if (w < words.size() && words[w] == "=") {
                int shared = 0;
                if (w + 1 >= words.size() || !ParseInt(words[w + 1], shared) || shared < 0 || shared > 255)
                    Fail(lineNo, "'=' needs the code whose record is shared");
                // This header's codes are entered only further down, so a code cannot share with
                // itself, and forward references fail too.
                if (font.glyphOf[size_t(shared)] < 0)
                    Fail(lineNo, "code " + std::to_string(shared) + " has no record yet");
                // A record index is copied, not a code, so sharing with a code that itself shares
                // leads to the same record.
                glyph = font.glyphOf[size_t(shared)];
                body = Body::Shared;
                w += 2;
            } else {
                // Points are added to glyphs.back(), so the new record has to stay last until it
                // is finished.
                font.glyphs.emplace_back();
                glyph = int(font.glyphs.size()) - 1;
                body = Body::Glyph;
            }
            for (int c = first; c <= last; ++c) {
                if (font.glyphOf[size_t(c)] >= 0) Fail(lineNo, "code " + std::to_string(c) + " is given twice");
                font.glyphOf[size_t(c)] = glyph;
            }
        } else if (words[0] == "figure") {
            finish(lineNo);
            if (haveFigure) Fail(lineNo, "the figure is given twice");
            haveFigure = true;
            headerLine = lineNo;
            body = Body::Figure;
            w = 1;
        }
        // Takes what is left of the line: everything on a plain line, or what follows the header
        // words.
        for (; w < words.size(); ++w) {
            const std::string& word = words[w];
            if (body == Body::None) Fail(lineNo, "'" + word + "' outside a record: start one with 'code'");
            if (body == Body::Shared) Fail(lineNo, "a code that shares a record has no points of its own");
            if (word == "up") {
                if (body == Body::Figure) Fail(lineNo, "the figure is one line: no 'up'");
                if (font.glyphs.back().strokes.empty()) Fail(lineNo, "a record cannot start with 'up'");
                if (penUp) Fail(lineNo, "'up' twice");
                penUp = true;
                continue;
            }
            StrokePoint p;
            if (!ParsePoint(word, p)) Fail(lineNo, "bad point '" + word + "' (expected x,y)");
            if (body == Body::Figure) {
                font.figure.push_back(p);
                continue;
            }
            StrokeGlyph& g = font.glyphs.back();
            // The first point and a point after 'up' open a new stroke. The repeat check below
            // applies only with the pen down: after 'up' the same point may come again, since the
            // decoder does not test the move that follows a marker.
            if (g.strokes.empty() || penUp) {
                g.strokes.emplace_back();
                penUp = false;
            } else if (g.strokes.back().back() == p) {
                Fail(lineNo, "point " + word + " repeats the one before it; a zero move would read as a pen-up");
            }
            g.strokes.back().push_back(p);
        }
    }
    // The last record has no header after it to close it.
    finish(lineNo);
    return font;
}

// Writes text that ParseStrokeSource can read: neighbouring codes with the same record become one
// header, and codes without a record are left out.
std::string FormatStrokeSource(const StrokeFont& font) {
    std::ostringstream out;
    // The code under which each record was written in full. If 0-31 and 200 share a record, the
    // points stand under "code 0-31" and 200 becomes "code 200 = 0".
    std::vector<int> firstCode(font.glyphs.size(), -1);
    for (int c = 0; c < 256;) {
        int g = font.glyphOf[size_t(c)];
        int last = c;
        while (last < 255 && font.glyphOf[size_t(last + 1)] == g) ++last;
        if (g < 0) {
            c = last + 1;
            continue;
        }
        out << "code " << CodeRange(c, last);
        if (firstCode[size_t(g)] >= 0) {
            out << " = " << firstCode[size_t(g)] << "\n";
        } else {
            firstCode[size_t(g)] = c;
            // The character is only a reading aid behind '#', which the parser cuts off.
            if (c == last && c > 32 && c < 127) out << "  # " << char(c);
            out << "\n";
            const StrokeGlyph& glyph = font.glyphs[size_t(g)];
            for (size_t s = 0; s < glyph.strokes.size(); ++s) {
                // Strokes after the first open with 'up', which is what makes the parser split
                // them again.
                out << "    " << (s == 0 ? "" : "up");
                for (size_t k = 0; k < glyph.strokes[s].size(); ++k)
                    out << (s == 0 && k == 0 ? "" : " ") << glyph.strokes[s][k].x << "," << glyph.strokes[s][k].y;
                out << "\n";
            }
        }
        c = last + 1;
    }
    if (!font.figure.empty()) {
        out << "figure";
        for (const StrokePoint& p : font.figure) out << " " << p.x << "," << p.y;
        out << "\n";
    }
    return out.str();
}

// Three words for N and the start point, then two per pair. The first stroke gives one pair per
// point after its start; each later stroke also needs a marker and the move to its first point.
// Strokes of 3 and 2 points make 2 + 3 = 5 pairs, so 13 words.
int RecordWords(const StrokeGlyph& glyph) {
    int pairs = 0;
    for (size_t s = 0; s < glyph.strokes.size(); ++s) pairs += int(glyph.strokes[s].size()) - 1 + (s == 0 ? 0 : 2);
    return 3 + 2 * pairs;
}

// Needs a first stroke with at least one point. The strokes 0,0 3,11 6,0 and 1,4 5,4 become 6,
// then 0,0 as the start, then the pairs 3,11 3,-11 0,0 -5,4 4,0.
static void EncodeRecord(const StrokeGlyph& glyph, std::vector<int>& words) {
    words.push_back((RecordWords(glyph) - 3) / 2 + 1);  // N: the start point and every pair
    StrokePoint at = glyph.strokes[0][0];
    words.push_back(at.x);
    words.push_back(at.y);
    for (size_t s = 0; s < glyph.strokes.size(); ++s) {
        const Stroke& stroke = glyph.strokes[s];
        for (size_t k = 0; k < stroke.size(); ++k) {
            if (s == 0 && k == 0) continue;
            if (k == 0) {
                words.push_back(0);
                words.push_back(0);
            }
            // Moves count from the last point written, even across a pen-up, so `at` is not reset
            // between strokes.
            words.push_back(stroke[k].x - at.x);
            words.push_back(stroke[k].y - at.y);
            at = stroke[k];
        }
    }
}

CompiledStrokeFont CompileStrokeFont(const StrokeFont& font, const StrokeLayout& layout) {
    // Checked first because the loop below uses glyphOf as an index without testing for -1.
    for (int c = 0; c < 256; ++c)
        if (font.glyphOf[size_t(c)] < 0) throw InputError("code " + std::to_string(c) + " has no record");
    CompiledStrokeFont out;
    std::vector<int> words(size_t(layout.firstRecord), 0);
    // Start of each record already placed, or -1. A record is written when the first code using it
    // comes up; later codes only repeat its offset, and a record no code uses is not written.
    std::vector<int> placeOf(font.glyphs.size(), -1);
    int next = layout.firstRecord;
    for (int c = 0; c < 256; ++c) {
        int g = font.glyphOf[size_t(c)];
        if (placeOf[size_t(g)] < 0) {
            std::vector<int> record;
            EncodeRecord(font.glyphs[size_t(g)], record);
            int size = int(record.size());
            // Records are not split: one that would touch the hole moves behind it as a whole.
            // With a hole at 1000..1021, 10 words at 990 end at 999 and stay, but at 995 they
            // would reach 1004, so they start at 1022. The words skipped stay 0, and later records
            // do not go back to fill them.
            if (next <= layout.holeLast && next + size - 1 >= layout.holeFirst) next = layout.holeLast + 1;
            // The limit is exclusive: a record may end at limit - 1.
            if (next + size > layout.limit)
                throw InputError("the stroke records do not fit: code " + std::to_string(c) + " would end at element " +
                                 std::to_string(kStrokeFontElement + next + size - 1) + ", past element " +
                                 std::to_string(kStrokeFontElement + layout.limit - 1));
            // Grows only as far as the record's end, so the region stops with its last record.
            if (int(words.size()) < next + size) words.resize(size_t(next + size), 0);
            for (int k = 0; k < size; ++k) words[size_t(next + k)] = record[size_t(k)];
            placeOf[size_t(g)] = next;
            out.records.push_back({g, next, size});
            next += size;
        }
        words[size_t(c)] = placeOf[size_t(g)];
    }
    for (int v : words) PutWord(out.region, v);

    if (!font.figure.empty()) {
        if (font.figure.size() != kFigurePoints) throw InputError("the figure needs 11 points");
        PutWord(out.figure, font.figure[0].x);
        PutWord(out.figure, font.figure[0].y);
        // The start point is absolute, and each pair after it is the move from the point before.
        for (size_t k = 1; k < kFigurePoints; ++k) {
            PutWord(out.figure, font.figure[k].x - font.figure[k - 1].x);
            PutWord(out.figure, font.figure[k].y - font.figure[k - 1].y);
        }
    }
    return out;
}

// Reverses CompileStrokeFont and checks each offset and length before reading through it. Codes
// with equal offsets get the same glyph, so sharing survives the round trip.
DecodedStrokeFont DecodeStrokeFont(const std::vector<uint8_t>& region, const std::vector<uint8_t>& figure) {
    if (region.size() < 512 || region.size() % 2 != 0)
        throw InputError("a stroke font region holds 256 offset words and its records (got " +
                         std::to_string(region.size()) + " bytes)");
    if (region.size() > kMaxRegionBytes)
        throw InputError("a stroke font region ends with the data buffer, at most " + std::to_string(kMaxRegionBytes) +
                         " bytes (got " + std::to_string(region.size()) + ")");
    // Only what the source can say is read back, so decode and compile agree.
    auto checked = [](StrokePoint p, const std::string& what) {
        if (!InSourceRange(p))
            throw InputError(what + ": point " + std::to_string(p.x) + "," + std::to_string(p.y) +
                             " is beyond the source's range (-16384..16383)");
        return p;
    };
    int total = int(region.size() / 2);
    auto word = [&](int at) { return GetWord(region, size_t(at) * 2); };
    DecodedStrokeFont out;
    out.font.glyphOf.fill(-1);
    // Indexed by word offset: the glyph already decoded there, or -1.
    std::vector<int> glyphAt(size_t(total), -1);
    for (int c = 0; c < 256; ++c) {
        int offset = word(c);
        if (offset < 256 || offset >= total)
            throw InputError("code " + std::to_string(c) + ": offset " + std::to_string(offset) +
                             " is outside the records (256.." + std::to_string(total - 1) + ")");
        if (glyphAt[size_t(offset)] < 0) {
            int n = word(offset);
            // A record takes 1 + 2 * N words, so N = 6 at offset 256 ends just before 269. With N
            // at least 1, the start point read below is inside the region too.
            if (n < 1 || offset + 1 + 2 * n > total)
                throw InputError("code " + std::to_string(c) + ": record at " + std::to_string(offset) +
                                 " with N = " + std::to_string(n) + " runs past the region");
            StrokeGlyph g;
            const std::string what = "code " + std::to_string(c);
            StrokePoint at = checked({word(offset + 1), word(offset + 2)}, what);
            g.strokes.push_back({at});
            int p = offset + 3;
            // k counts the pairs after the start point, and p is the word where the next pair
            // begins.
            for (int k = 1; k <= n - 1; ++k) {
                StrokePoint move{word(p), word(p + 1)};
                p += 2;
                if (move.x == 0 && move.y == 0) {
                    // A marker uses up the pair after it as well, hence the extra step of k;
                    // without a further pair there would be no point to lift the pen to.
                    if (++k > n - 1)
                        throw InputError("code " + std::to_string(c) + ": record ends with a pen-up marker");
                    // Not tested for zero: here 0,0 is a real move that starts a stroke where the
                    // last one ended.
                    move = {word(p), word(p + 1)};
                    p += 2;
                    // The range is checked on the running sum, since small moves can add up to a
                    // point outside it.
                    at = checked({at.x + move.x, at.y + move.y}, what);
                    g.strokes.push_back({at});
                } else {
                    at = checked({at.x + move.x, at.y + move.y}, what);
                    g.strokes.back().push_back(at);
                }
            }
            glyphAt[size_t(offset)] = int(out.font.glyphs.size());
            out.records.push_back({int(out.font.glyphs.size()), offset, 1 + 2 * n});
            out.font.glyphs.push_back(std::move(g));
        }
        out.font.glyphOf[size_t(c)] = glyphAt[size_t(offset)];
    }
    if (!figure.empty()) {
        if (figure.size() != kFigureBytes) throw InputError("a figure is 44 bytes (start point and ten moves)");
        StrokePoint at = checked({GetWord(figure, 0), GetWord(figure, 2)}, "the figure");
        out.font.figure.push_back(at);
        // Pair k starts at byte 4 * k: the first move at 4, the tenth at 40, ending the 44 bytes.
        for (size_t k = 1; k < kFigurePoints; ++k) {
            at = checked({at.x + GetWord(figure, 4 * k), at.y + GetWord(figure, 4 * k + 2)}, "the figure");
            out.font.figure.push_back(at);
        }
    }
    return out;
}

Picture RenderStrokePreview(const StrokeFont& font, int scale) {
    // At scale 3 a cell is 33 x 52 pixels with its margins, and the whole picture 532 x 836.
    const int cellW = 9 * scale + 6, cellH = 14 * scale + 10;
    Picture pic(16 * cellW + 4, 16 * cellH + 4, 0);
    for (int c = 0; c < 256; ++c) {
        // The baseline lies 11 units below the cell's top, leaving 3 for descenders. At scale 3,
        // code 65 is in column 1, row 4, with its origin at (38, 246).
        int ox = 2 + (c % 16) * cellW + 3, oy = 2 + (c / 16) * cellH + 3 + 11 * scale;  // origin: the baseline
        // The 9 x 14 cell, its baseline and its top, in grey.
        pic.line(ox, oy, ox + 9 * scale - 1, oy, 8);
        pic.line(ox, oy - 11 * scale, ox, oy + 3 * scale - 1, 8);
        int g = font.glyphOf[size_t(c)];
        // Leaves just the grey lines for the space and for codes without a record.
        if (g < 0 || c == 32) continue;
        uint8_t colour = (c >= 33 && c <= 126) ? 15 : 11;
        for (const Stroke& stroke : font.glyphs[size_t(g)].strokes) {
            for (size_t k = 0; k < stroke.size(); ++k) {
                // Font y grows upwards and picture y downwards, hence the minus.
                int x = ox + stroke[k].x * scale, y = oy - stroke[k].y * scale;
                // Setting the first point by itself keeps a stroke of one point visible.
                if (k == 0)
                    pic.set(x, y, colour);
                else
                    pic.line(ox + stroke[k - 1].x * scale, oy - stroke[k - 1].y * scale, x, y, colour);
            }
        }
    }
    return pic;
}

Picture RenderFigureWheel(const std::vector<StrokePoint>& figure, int scale) {
    // The placements of the stroke screen, round its wheel.
    const int size = 120;
    // Shifts screen coordinates so that the wheel's centre falls at (60, 60) of the square.
    const int left = data_buffer::kFigureWheelX - size / 2, top = data_buffer::kFigureWheelY - size / 2;
    Picture screen(size, size, 0);
    // With any other number of points only the centre mark is drawn.
    if (figure.size() == kFigurePoints) {
        for (const data_buffer::FigurePlacement& p : data_buffer::kFigurePlacements) {
            const float theta = float(p.angle);
            float c = std::cos(theta), s = std::sin(theta);
            int a0 = figure[0].x, b0 = figure[0].y;
            // The screen turns the start point with a sum in both terms, the moves properly.
            int x = p.x + int(std::nearbyint(a0 * c + b0 * s));
            int y = p.y - int(std::nearbyint(a0 * s + b0 * c));
            screen.set(x - left, y - top, 15);
            for (size_t k = 1; k < kFigurePoints; ++k) {
                int a = figure[k].x - figure[k - 1].x, b = figure[k].y - figure[k - 1].y;
                // Each move is turned and rounded by itself and then added to x and y, so rounding
                // adds up along the figure; turning the absolute points instead could light other
                // pixels.
                int dx = int(std::nearbyint(a * c - b * s)), dy = int(std::nearbyint(a * s + b * c));
                screen.line(x - left, y - top, x + dx - left, y - dy - top, 15);
                x += dx;
                y -= dy;
            }
        }
    }
    // Drawn last, so that no figure covers the centre.
    screen.set(data_buffer::kFigureWheelX - left, data_buffer::kFigureWheelY - top, 12);
    Picture pic(size * scale, size * scale, 0);
    // Drawn at single size and enlarged afterwards, so every screen pixel shows as a scale x scale
    // block.
    pic.blit(screen, 0, 0, scale);
    return pic;
}

}  // namespace dorven::tools
