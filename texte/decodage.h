#ifndef TEXTE_DECODAGE_H_
#define TEXTE_DECODAGE_H_

#include <string>
#include <string_view>

namespace texte {

// How the bytes of a text file are read.
enum class TCodage {
  Cp1252,   // the system's own bytes, used as they are
  Utf8,     // valid UTF-8 holding at least one byte of 0x80 or more
  Utf16LE,  // starts with the byte-order mark FF FE
  Utf16BE,  // starts with the byte-order mark FE FF
};

// The reading of a file's bytes. UTF-8 validity is judged on the bytes
// before the first NUL, which ends a text; overlong forms, surrogates and
// values above U+10FFFF are not valid. A UTF-8 byte-order mark counts as a
// byte of 0x80 or more.
[[nodiscard]] TCodage CodageDe(std::string_view octets);

// Unicode text folded into Windows-1252, one byte per character: a letter
// carrying a grave, acute or circumflex accent, a macron, a breve or a
// diaeresis (precomposed or followed by combining marks) becomes its plain
// letter (ā→a, ĕ→e, ï→i, Ū→U, é→e); æ and œ become ae and oe, Æ and Œ
// become AE and OE before a capital letter and Ae and Oe otherwise; every
// other character that Windows-1252 has is kept, and the rest become '?'.
// A byte-order mark at the very start is dropped. Bytes that are not
// well-formed UTF-8 become '?' one sequence at a time.
[[nodiscard]] std::string Cp1252DeUtf8Replie(std::string_view utf8);

// The bytes of a text file as system text: decoded and folded as above
// when CodageDe says UTF-8 or UTF-16 (a lone surrogate or a last odd byte
// becoming '?'), unchanged otherwise. NUL and line-end characters pass
// through, so the text is then cut into lines as any other.
[[nodiscard]] std::string DecodeTexte(std::string_view octets);

}  // namespace texte

#endif  // TEXTE_DECODAGE_H_
