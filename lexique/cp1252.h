#ifndef LEXIQUE_CP1252_H_
#define LEXIQUE_CP1252_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lexique {

// Conversions between the system's 8-bit text (Windows-1252) and Unicode.
// The five bytes that Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) stand for U+0081, U+008D, U+008F, U+0090 and U+009D; every other code
// point of U+0080..U+009F has no Windows-1252 form.

char32_t UnicodeDe(unsigned char octet);

// The Windows-1252 byte of a code point, or '?' when it has none.
char Cp1252De(char32_t point);

// UTF-8 form of Windows-1252 text.
std::string Utf8DeCp1252(std::string_view texte);
// The same, appended to sortie.
void AjouteUtf8DeCp1252(std::string& sortie, std::string_view texte);

// Strict decoding of a tag-20 string: sequences of one to four bytes,
// overlong forms taken at their value. A sequence cut short, a continuation
// byte not of the form 10xxxxxx or a byte that cannot start a sequence
// (0x80-0xBF, 0xF8-0xFF) gives nullopt. Code points without a Windows-1252
// form (surrogates and values above U+10FFFF included) become '?'.
std::optional<std::string> Cp1252DeUtf8Strict(std::string_view utf8);
// The same, written to sortie, which has room for utf8.size() bytes and
// does not overlap utf8: the length written, or nullopt (sortie then holds
// anything).
std::optional<size_t> Cp1252DeUtf8Strict(std::string_view utf8, char* sortie);

// Lenient decoding for terminal input: each byte that cannot be decoded
// becomes '?', like each character without a Windows-1252 form.
std::string Cp1252DeUtf8(std::string_view utf8);

// UTF-16 little-endian bytes (an even count) to Windows-1252. A valid
// surrogate pair is one character; a lone surrogate becomes '?' and the next
// unit is decoded on its own.
std::string Cp1252DeUtf16(std::string_view octets_le);

}  // namespace lexique

#endif  // LEXIQUE_CP1252_H_
