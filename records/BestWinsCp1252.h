// Windows-1252, the one-byte-per-character code page of tessel.dat, to and from the UTF-8 the program holds.
#pragma once

#include <string>
#include <string_view>

// Whether the character can be written as one Windows-1252 byte. The five bytes the code page
// leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for U+0081 and so on, as on Windows,
// so that every byte of a file reads back to the byte it was.
bool Cp1252_Holds(char32_t c);

// One byte per character; a character the code page cannot hold, or a broken UTF-8
// sequence, becomes '?', as Windows writes it.
std::string Utf8_To_Cp1252(std::string_view utf8);

// Every byte has a character, so this never fails.
std::string Cp1252_To_Utf8(std::string_view bytes);

// The characters of a UTF-8 text; a broken sequence gives U+FFFD.
std::u32string Utf8_Characters(std::string_view utf8);
