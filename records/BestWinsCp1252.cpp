/*
 * Converts between UTF-8 and Windows-1252 one code point at a time. Bytes outside 0x80..0x9F map
 * to the code point of equal value, and those 32 bytes go through the kHighControls table in both
 * directions. Decoding UTF-8 yields U+FFFD for each bad lead byte, and encoding writes '?' for any
 * character without a byte.
 */
#include "records/BestWinsCp1252.h"

#include <array>
#include <cstdint>

namespace {

// Bytes 0x80..0x9F; the rest of the code page is the same as Latin-1.
constexpr std::array<char32_t, 32> kHighControls{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The byte for c, or -1.
int Byte_Of(char32_t c) {
    // Below 0x80 and 0xA0..0xFF each character is its own byte, so only 0x80..0x9F and code points
    // above 0xFF reach the search.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        // Index i in the table is byte 0x80 + i; for example, the entry at index 3 gives byte
        // 0x83.
        if (kHighControls[i] == c) return static_cast<int>(0x80 + i);
    }
    return -1;
}

char32_t Character_Of(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
    return byte;
}

void Append_Utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // Two bytes carry 11 bits; for example, U+00E9 gives 0xC3 then 0xA9.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

bool Cp1252_Holds(char32_t c) { return Byte_Of(c) >= 0; }

std::u32string Utf8_Characters(std::string_view utf8) {
    constexpr char32_t kReplacement = 0xFFFD;
    std::u32string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        int extra = 0;
        char32_t c = 0;
        char32_t smallest = 0;
        if (lead < 0x80) {
            c = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            // Each lead keeps its payload bits and records the smallest code point its length may
            // carry, so an overlong form is caught below.
            extra = 1, c = lead & 0x1F, smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, c = lead & 0x0F, smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, c = lead & 0x07, smallest = 0x10000;
        } else {
            out += kReplacement;
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        bool whole = true;
        for (int k = 0; k < extra; ++k, ++j) {
            // A missing byte, or one that is not a continuation byte, ends the sequence early.
            if (j >= utf8.size() || (static_cast<unsigned char>(utf8[j]) & 0xC0) != 0x80) {
                whole = false;
                break;
            }
            c = (c << 6) | (static_cast<unsigned char>(utf8[j]) & 0x3F);
        }
        if (!whole || c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            out += kReplacement;  // and go on with the next byte
            // Only the lead byte is skipped, so a valid character starting inside the broken
            // sequence is still read; for example, 0xE2 followed by 'A' gives U+FFFD, then 'A'.
            ++i;
            continue;
        }
        out += c;
        // i jumps past the continuation bytes just consumed.
        i = j;
    }
    return out;
}

std::string Utf8_To_Cp1252(std::string_view utf8) {
    std::string out;
    for (char32_t c : Utf8_Characters(utf8)) {
        const int b = Byte_Of(c);
        out += b >= 0 ? static_cast<char>(b) : '?';
    }
    return out;
}

std::string Cp1252_To_Utf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char b : bytes) Append_Utf8(out, Character_Of(static_cast<unsigned char>(b)));
    return out;
}
