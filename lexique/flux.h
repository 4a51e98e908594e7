#ifndef LEXIQUE_FLUX_H_
#define LEXIQUE_FLUX_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lexique {

// Tags of the value stream.
enum : unsigned char {
  kTagEntier8 = 2,
  kTagEntier16 = 3,
  kTagEntier32 = 4,
  kTagChaineCourte = 6,
  kTagChaineLongue = 12,
  kTagChaineUtf16 = 18,
  kTagChaineUtf8 = 20,
};

// Sequential reader of tagged values (integers and strings), over a file
// descriptor read through a buffer or over a byte buffer in memory. Knows how
// many bytes are left, so an impossible length fails before any allocation.
// Does not own the descriptor or the memory, which must outlive it.
// Failures throw EErreurLecture (data ends inside a value, impossible length)
// or EValeurIncorrecte (tag not allowed). Single-threaded.
class TReader {
 public:
  // Requires: fd open for reading, positioned at its start; taille >= 1.
  TReader(int fd, size_t taille_tampon);
  explicit TReader(std::string_view memoire);
  // The reader keeps a view: a temporary string would be gone at once.
  explicit TReader(std::string&&) = delete;
  TReader(const TReader&) = delete;
  TReader& operator=(const TReader&) = delete;

  // Tags 2, 3, 4, sign-extended to 32 bits.
  int32_t LitEntier() {
    // Values lying whole in the buffer or the memory are decoded there.
    size_t n;
    const unsigned char* o = Fenetre(n);
    if (n >= 5) {
      switch (o[0]) {
        case kTagEntier8:
          Avance(2);
          return static_cast<int8_t>(o[1]);
        case kTagEntier16:
          Avance(3);
          return static_cast<int16_t>(o[1] | (o[2] << 8));
        case kTagEntier32:
          Avance(5);
          return static_cast<int32_t>(o[1] | (o[2] << 8) | (o[3] << 16) |
                                      (static_cast<uint32_t>(o[4]) << 24));
        default:
          break;
      }
    }
    return LitEntierLent();
  }
  // Tags 6, 12, 18, 20, as Windows-1252 text.
  std::string LitChaine() {
    size_t n;
    const unsigned char* o = Fenetre(n);
    if (n >= 2 && o[0] == kTagChaineCourte && n - 2 >= o[1]) {
      std::string texte(reinterpret_cast<const char*>(o) + 2, o[1]);
      Avance(2 + static_cast<size_t>(o[1]));
      return texte;
    }
    return LitChaineLente();
  }

  // Bytes consumed so far, and bytes left to read.
  uint64_t Position() const { return position_; }
  uint64_t Restant() const { return taille_ - position_; }

 private:
  unsigned char LitOctet();
  // The bytes that can be taken at once, without a read: where they lie,
  // and how many in n.
  const unsigned char* Fenetre(size_t& n) const {
    const uint64_t reste = taille_ - position_;
    const char* d = fd_ < 0 ? memoire_.data() + position_ : tampon_.data() + debut_;
    const size_t dans = fd_ < 0 ? static_cast<size_t>(reste) : fin_ - debut_;
    n = dans < reste ? dans : static_cast<size_t>(reste);
    return reinterpret_cast<const unsigned char*>(d);
  }
  void Avance(size_t k) {
    position_ += k;
    if (fd_ >= 0) debut_ += k;
  }
  int32_t LitEntierLent();
  std::string LitChaineLente();
  void LitOctets(char* dest, size_t n);
  uint32_t LitMot32();
  std::string LitTexte(uint64_t longueur);
  // The next bytes, seen where they lie when the buffer or the memory holds
  // them all, else read into secours. Valid until the next read.
  std::string_view LitVue(uint64_t longueur, std::string& secours);

  int fd_ = -1;
  std::string_view memoire_;
  std::vector<char> tampon_;
  size_t debut_ = 0;  // next unread byte of the buffer
  size_t fin_ = 0;    // end of the valid bytes of the buffer
  uint64_t position_ = 0;
  uint64_t taille_ = 0;  // total size of the source
};

// Writer of tagged values into a byte string, choosing the smallest tag.
class TWriter {
 public:
  TWriter() = default;
  TWriter(const TWriter&) = delete;
  TWriter& operator=(const TWriter&) = delete;

  // Tag 2 for -128..127, 3 for -32768..32767, 4 otherwise.
  void EcritEntier(int32_t valeur);
  // Tag 6 (ASCII, at most 255 bytes), 12 (longer ASCII), or 20 (the UTF-8 of
  // the Windows-1252 text, when any byte is 0x80 or above).
  void EcritChaine(std::string_view texte);

  const std::string& Octets() const { return octets_; }

 private:
  void EcritMot32(uint32_t v);
  std::string octets_;
};

}  // namespace lexique

#endif  // LEXIQUE_FLUX_H_
