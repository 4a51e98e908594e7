#ifndef TEXTE_DECODAGE_H_
#define TEXTE_DECODAGE_H_

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace texte {

// How the bytes of a text file are read.
enum class TCodage {
  Cp1252,   // the system's own bytes, used as they are
  Utf8,     // UTF-8, but for fewer bad bytes than well-formed sequences
  Utf16LE,  // byte-order mark FF FE, or NUL bytes at odd offsets
  Utf16BE,  // byte-order mark FE FF, or NUL bytes at even offsets
  Utf32LE,  // byte-order mark FF FE 00 00
  Utf32BE,  // byte-order mark 00 00 FE FF
};

// What a character with no Windows-1252 form becomes: neither a letter nor
// a sentence mark, so that it ends no word and no sentence.
inline constexpr char kSubstitut = '\xA4';  // the currency sign

// Bytes that are not a text this system reads: a NUL byte outside UTF-16
// and UTF-32, or a NUL character inside them. what() is the French cause
// (Windows-1252), with the offset of the NUL and the probable kind of
// file.
class ETexteBinaire : public std::runtime_error {
 public:
  ETexteBinaire(const std::string& cause, size_t position)
      : std::runtime_error(cause), position_(position) {}
  // 0-based offset of the first NUL byte, or of the NUL character.
  size_t Position() const { return position_; }

 private:
  size_t position_;
};

// The reading of a file's bytes:
//  - a byte-order mark of UTF-32 or UTF-16 gives that encoding;
//  - bytes holding a NUL are UTF-16 when most units pair a NUL with an
//    ASCII character of text, the NUL second (little-endian) or first
//    (big-endian), as they do when most characters are ASCII; anything
//    else holding a NUL throws ETexteBinaire (a PDF or ZIP document, UTF-32
//    without a mark, or other bytes);
//  - otherwise the bytes are UTF-8 when they hold at least one well-formed
//    sequence of two to four bytes (a UTF-8 byte-order mark is one) and no
//    more runs of bad bytes than such sequences, Windows-1252 when not.
//    Overlong forms, surrogates, values above U+10FFFF and cut sequences
//    are bad bytes.
[[nodiscard]] TCodage CodageDe(std::string_view octets);

// A file's bytes as system text.
struct TTexteDecode {
  std::string Texte;
  TCodage Codage = TCodage::Cp1252;
  // In a Utf8 text, the bytes that are not well-formed UTF-8, each read as
  // its Windows-1252 character, and the 0-based offset of the first.
  size_t OctetsInvalides = 0;
  size_t PremierInvalide = 0;
};

// The bytes of a text file as system text, read as CodageDe says (and
// throwing as it does). Windows-1252 bytes are kept as they are. Unicode
// text is folded into Windows-1252, one byte per character:
//  - format characters (zero-width spaces and joiners, direction marks,
//    byte-order marks wherever they stand, soft hyphens) are dropped;
//  - a letter carrying a grave, acute or circumflex accent, a macron, a
//    breve or a diaeresis (precomposed or followed by combining marks)
//    becomes its plain letter (ā→a, ĕ→e, ï→i, Ū→U, é→e); æ and œ become ae
//    and oe, Æ and Œ become AE and OE before a capital letter and Ae and
//    Oe otherwise; every other character that Windows-1252 has is kept;
//  - a character that it has not becomes its compatibility form when that
//    form is made of letters and digits that it has (ligatures ﬁ→fi,
//    full-width and mathematical letters, long s), a blank when it is a
//    space or line separator, and kSubstitut otherwise, as does a lone
//    surrogate or a last incomplete unit of UTF-16 or UTF-32.
// So no '.', '!' or '?' comes from another character. Line ends pass
// through, so the text is then cut into lines as any other.
[[nodiscard]] TTexteDecode DecodeTexte(std::string octets);

// What the learner is told of the decoding, in French (Windows-1252): the
// bad bytes of a UTF-8 text and where the first one is. Empty when there
// is nothing to tell.
[[nodiscard]] std::string AvertissementDe(const TTexteDecode& decode);

// A form typed at a terminal, UTF-8, folded as DecodeTexte folds a UTF-8
// text; each byte that is not well-formed UTF-8 is read as its
// Windows-1252 character. A NUL passes through.
[[nodiscard]] std::string Cp1252DeUtf8Replie(std::string_view utf8);

// The bytes of a settings file, whose values are paths: a UTF-16 or UTF-32
// file (as CodageDe tells them, throwing as it does) becomes UTF-8, without
// its byte-order mark; any other is returned unchanged.
[[nodiscard]] std::string Utf8DeFichier(std::string octets);

}  // namespace texte

#endif  // TEXTE_DECODAGE_H_
