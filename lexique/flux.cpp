/*
 * Decodes and encodes a stream of values, each a tag byte followed by its payload, low byte first.
 * The reader works on a window from lu_ to fin_: the inline LitEntier and LitChaine of the header
 * take what lies whole in it, and come here for the rest. Remplit alone reads the descriptor, and
 * only once the window is used up. TWriter appends to one string and never emits kTagChaineUtf16,
 * which the reader still accepts.
 */
#include "lexique/flux.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "lexique/cp1252.h"
#include "lexique/erreurs.h"

namespace lexique {

// Reads nothing yet: lu_ equals fin_, so Position() is 0 and the first read goes through Remplit.
TReader::TReader(int fd, size_t taille_tampon)
    : fd_(fd) {
  struct stat etat;
  if (fstat(fd, &etat) != 0) throw EErreurLecture();
  taille_ = etat.st_size > 0 ? static_cast<uint64_t>(etat.st_size) : 0;
  // A window no larger than the file: a small file costs a small buffer.
  tampon_.resize(std::max<size_t>(1, std::min<uint64_t>(taille_tampon, taille_)));
  lu_ = fin_ = reinterpret_cast<const unsigned char*>(tampon_.data());
}

// fin_ is computed from lu_, which works because lu_ is declared first in the class. fd_ stays -1,
// which makes Remplit throw.
TReader::TReader(std::string_view memoire)
    : lu_(reinterpret_cast<const unsigned char*>(memoire.data())),
      fin_(lu_ + memoire.size()),
      position_fin_(memoire.size()),
      taille_(memoire.size()) {}

void TReader::Remplit() {
  // Over memory the window is the whole source: nothing more to read.
  const uint64_t reste = taille_ - position_fin_;
  if (fd_ < 0 || reste == 0) throw EErreurLecture();
  // Bounded by the size seen at construction, so bytes appended to the file since then are not
  // read.
  const size_t voulus = reste < tampon_.size() ? static_cast<size_t>(reste) : tampon_.size();
  ssize_t lus;
  do {
    lus = read(fd_, tampon_.data(), voulus);
  } while (lus < 0 && errno == EINTR);
  // Some bytes were still due here, so a read of 0 means the file has become shorter: a failure,
  // not a normal end.
  if (lus <= 0) throw EErreurLecture();
  lu_ = reinterpret_cast<const unsigned char*>(tampon_.data());
  // A read may give fewer bytes than asked; the window is then just shorter, and LitOctets loops
  // for the rest.
  fin_ = lu_ + lus;
  position_fin_ += static_cast<uint64_t>(lus);
}

void TReader::LitOctets(char* dest, size_t n) {
  if (n > Restant()) throw EErreurLecture();
  while (n > 0) {
    if (lu_ == fin_) Remplit();
    const size_t k = std::min(n, static_cast<size_t>(fin_ - lu_));
    std::memcpy(dest, lu_, k);
    lu_ += k;
    dest += k;
    n -= k;
  }
}

unsigned char TReader::LitOctet() {
  if (lu_ < fin_) return *lu_++;
  char c;
  LitOctets(&c, 1);
  return static_cast<unsigned char>(c);
}

uint32_t TReader::LitMot32() {
  unsigned char o[4];
  LitOctets(reinterpret_cast<char*>(o), 4);
  // The last byte is widened to unsigned first: as an int, 0x80 or more shifted by 24 would not
  // fit. Bytes 01 02 00 00 give 513.
  return o[0] | (o[1] << 8) | (o[2] << 16) | (static_cast<uint32_t>(o[3]) << 24);
}

// LitEntier has not moved lu_ when it calls this, so the tag is read again here.
int32_t TReader::LitEntierLent() {
  switch (LitOctet()) {
    case kTagEntier8:
      return static_cast<int8_t>(LitOctet());
    case kTagEntier16: {
      // Two statements fix the order of the reads, which a single expression would leave open.
      // Bytes FE FF give 0xFFFE, so -2.
      const unsigned bas = LitOctet();
      const unsigned haut = LitOctet();
      return static_cast<int16_t>(bas | (haut << 8));
    }
    case kTagEntier32:
      return static_cast<int32_t>(LitMot32());
    default:
      throw EValeurIncorrecte();
  }
}

std::string TReader::LitTexte(uint64_t longueur) {
  // Checked before allocating: a length beyond the data left is a failure.
  if (longueur > Restant()) throw EErreurLecture();
  const auto n = static_cast<size_t>(longueur);
  if (static_cast<size_t>(fin_ - lu_) >= n) {  // made straight from the bytes
    const char* octets = reinterpret_cast<const char*>(lu_);
    lu_ += n;
    return std::string(octets, n);
  }
  std::string texte(n, '\0');
  LitOctets(texte.data(), n);
  return texte;
}

std::string_view TReader::LitVue(uint64_t longueur, std::string& secours) {
  if (longueur > Restant()) throw EErreurLecture();
  const auto n = static_cast<size_t>(longueur);
  if (static_cast<size_t>(fin_ - lu_) >= n) {
    const char* octets = reinterpret_cast<const char*>(lu_);
    lu_ += n;
    return {octets, n};
  }
  // The view now points into secours, so the caller must keep that string alive and unchanged
  // while using it.
  secours = LitTexte(longueur);
  return secours;
}

std::string TReader::LitChaineLente() {
  switch (LitOctet()) {
    case kTagChaineCourte:
      return LitTexte(LitOctet());
    case kTagChaineLongue: {
      const auto l = static_cast<int32_t>(LitMot32());
      if (l < 0) throw EErreurLecture();
      return LitTexte(static_cast<uint64_t>(l));
    }
    case kTagChaineUtf16: {
      const auto n = static_cast<int32_t>(LitMot32());
      if (n < 0) throw EErreurLecture();
      // n counts 16-bit units. It is widened before doubling, as 2 * n can exceed an int32_t.
      return Cp1252DeUtf16(LitTexte(2 * static_cast<uint64_t>(n)));
    }
    case kTagChaineUtf8: {
      const auto l = static_cast<int32_t>(LitMot32());
      if (l < 0) throw EErreurLecture();
      // A malformed string reads as empty; the value is still consumed.
      std::string secours;
      return Cp1252DeUtf8Strict(LitVue(static_cast<uint64_t>(l), secours))
          .value_or(std::string());
    }
    default:
      throw EValeurIncorrecte();
  }
}

void TWriter::EcritMot32(uint32_t v) {
  for (int k = 0; k < 4; ++k) octets_ += static_cast<char>((v >> (8 * k)) & 0xFF);
}

void TWriter::EcritEntier(int32_t valeur) {
  if (valeur >= -128 && valeur <= 127) {
    octets_ += static_cast<char>(kTagEntier8);
    octets_ += static_cast<char>(valeur & 0xFF);
  } else if (valeur >= -32768 && valeur <= 32767) {
    octets_ += static_cast<char>(kTagEntier16);
    octets_ += static_cast<char>(valeur & 0xFF);
    // -300 is 0xFED4 in 16 bits, written D4 FE.
    octets_ += static_cast<char>((valeur >> 8) & 0xFF);
  } else {
    octets_ += static_cast<char>(kTagEntier32);
    EcritMot32(static_cast<uint32_t>(valeur));
  }
}

void TWriter::EcritChaine(std::string_view texte) {
  bool ascii = true;
  for (char c : texte)
    if (static_cast<unsigned char>(c) >= 0x80) ascii = false;
  if (ascii && texte.size() <= 255) {
    octets_ += static_cast<char>(kTagChaineCourte);
    octets_ += static_cast<char>(texte.size());
    octets_ += texte;
  } else if (ascii) {
    octets_ += static_cast<char>(kTagChaineLongue);
    EcritMot32(static_cast<uint32_t>(texte.size()));
    octets_ += texte;
  } else {
    const std::string utf8 = Utf8DeCp1252(texte);
    octets_ += static_cast<char>(kTagChaineUtf8);
    // The length is that of the converted bytes, not of texte: the single byte E9 becomes C3 A9
    // and counts for 2.
    EcritMot32(static_cast<uint32_t>(utf8.size()));
    octets_ += utf8;
  }
}

}  // namespace lexique
