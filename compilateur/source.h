#ifndef COMPILATEUR_SOURCE_H_
#define COMPILATEUR_SOURCE_H_

#include <string>
#include <string_view>
#include <vector>

namespace compilateur {

// One line of a source file. Either Texte holds the line in Windows-1252
// (line end removed), or Faute says, in UTF-8, why the line cannot be read;
// Texte is then empty.
struct TLigneSource {
  int Numero;  // 1-based
  std::string Texte;
  std::string Faute;
};

// The strict reader of the compiler's sources: UTF-8 text whose lines end
// with LF or CR LF; a UTF-8 byte-order mark at the very start is skipped.
// Every line of the bytes is returned, comments and empty lines included, in
// order; a line end at the very end adds no empty line. A line is at fault
// (and its text dropped) when it holds a NUL byte, a CR not followed by LF,
// an invalid UTF-8 sequence (cut short, bad continuation, overlong form,
// surrogate, above U+10FFFF) or a character that Windows-1252 lacks; the
// first fault of the line is told, with its byte column (1-based). Nothing
// after a fault is lost: the reading goes on with the next line.
[[nodiscard]] std::vector<TLigneSource> LitSource(std::string_view octets);

}  // namespace compilateur

#endif  // COMPILATEUR_SOURCE_H_
