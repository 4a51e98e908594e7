#include "lexique/flux.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "lexique/cp1252.h"
#include "lexique/erreurs.h"

namespace lexique {

TReader::TReader(int fd, size_t taille_tampon)
    : fd_(fd), tampon_(taille_tampon > 0 ? taille_tampon : 1) {
  struct stat etat;
  if (fstat(fd, &etat) != 0) throw EErreurLecture();
  taille_ = etat.st_size > 0 ? static_cast<uint64_t>(etat.st_size) : 0;
}

TReader::TReader(std::string_view memoire)
    : memoire_(memoire), taille_(memoire.size()) {}

void TReader::LitOctets(char* dest, size_t n) {
  if (n > taille_ - position_) throw EErreurLecture();
  if (fd_ < 0) {
    std::memcpy(dest, memoire_.data() + position_, n);
    position_ += n;
    return;
  }
  while (n > 0) {
    if (debut_ == fin_) {
      ssize_t lus;
      do {
        lus = read(fd_, tampon_.data(), tampon_.size());
      } while (lus < 0 && errno == EINTR);
      if (lus <= 0) throw EErreurLecture();
      debut_ = 0;
      fin_ = static_cast<size_t>(lus);
    }
    const size_t k = std::min(n, fin_ - debut_);
    std::memcpy(dest, tampon_.data() + debut_, k);
    debut_ += k;
    dest += k;
    n -= k;
    position_ += k;
  }
}

unsigned char TReader::LitOctet() {
  // Most values are a few bytes: one byte is taken straight from the
  // buffer or the memory when it is there.
  if (position_ < taille_) {
    if (fd_ < 0) return static_cast<unsigned char>(memoire_[position_++]);
    if (debut_ < fin_) {
      ++position_;
      return static_cast<unsigned char>(tampon_[debut_++]);
    }
  }
  char c;
  LitOctets(&c, 1);
  return static_cast<unsigned char>(c);
}

uint32_t TReader::LitMot32() {
  unsigned char o[4];
  LitOctets(reinterpret_cast<char*>(o), 4);
  return o[0] | (o[1] << 8) | (o[2] << 16) | (static_cast<uint32_t>(o[3]) << 24);
}

int32_t TReader::LitEntierLent() {
  switch (LitOctet()) {
    case kTagEntier8:
      return static_cast<int8_t>(LitOctet());
    case kTagEntier16: {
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
  if (longueur > taille_ - position_) throw EErreurLecture();
  const auto n = static_cast<size_t>(longueur);
  if (fd_ < 0 || fin_ - debut_ >= n) {  // made straight from the bytes
    const char* octets = fd_ < 0 ? memoire_.data() + position_ : tampon_.data() + debut_;
    std::string texte(octets, n);
    if (fd_ >= 0) debut_ += n;
    position_ += n;
    return texte;
  }
  std::string texte(longueur, '\0');
  LitOctets(texte.data(), longueur);
  return texte;
}

std::string_view TReader::LitVue(uint64_t longueur, std::string& secours) {
  if (longueur > taille_ - position_) throw EErreurLecture();
  const auto n = static_cast<size_t>(longueur);
  if (fd_ < 0 || fin_ - debut_ >= n) {
    const char* octets = fd_ < 0 ? memoire_.data() + position_ : tampon_.data() + debut_;
    if (fd_ >= 0) debut_ += n;
    position_ += n;
    return {octets, n};
  }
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
    EcritMot32(static_cast<uint32_t>(utf8.size()));
    octets_ += utf8;
  }
}

}  // namespace lexique
