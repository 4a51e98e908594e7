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
  // Requires: fd open for reading, positioned at its start. Reads through
  // a buffer of taille_tampon bytes, or of the file's size when smaller.
  TReader(int fd, size_t taille_tampon);
  explicit TReader(std::string_view memoire);
  // The reader keeps a view: a temporary string would be gone at once.
  explicit TReader(std::string&&) = delete;
  TReader(const TReader&) = delete;
  TReader& operator=(const TReader&) = delete;

  // Tags 2, 3, 4, sign-extended to 32 bits.
  int32_t LitEntier() {
    // Values lying whole in the window are decoded there.
    if (fin_ - lu_ >= 5) {
      // Tested from the most frequent tag: most values are small.
      const unsigned char* o = lu_;
      if (o[0] == kTagEntier8) {
        lu_ += 2;
        return static_cast<int8_t>(o[1]);
      }
      if (o[0] == kTagEntier16) {
        lu_ += 3;
        return static_cast<int16_t>(o[1] | (o[2] << 8));
      }
      if (o[0] == kTagEntier32) {
        lu_ += 5;
        return static_cast<int32_t>(o[1] | (o[2] << 8) | (o[3] << 16) |
                                    (static_cast<uint32_t>(o[4]) << 24));
      }
    }
    return LitEntierLent();
  }
  // Tags 6, 12, 18, 20, as Windows-1252 text.
  std::string LitChaine() {
    if (fin_ - lu_ >= 2 && lu_[0] == kTagChaineCourte) {
      const size_t longueur = lu_[1];
      if (static_cast<size_t>(fin_ - lu_) - 2 >= longueur) {
        // Made where the caller wants it: a named string would be moved
        // out, which for a short one is a second copy.
        const char* texte = reinterpret_cast<const char*>(lu_) + 2;
        lu_ += 2 + longueur;
        return std::string(texte, longueur);
      }
    }
    return LitChaineLente();
  }

  // Bytes consumed so far, and bytes left to read.
  uint64_t Position() const { return position_fin_ - static_cast<uint64_t>(fin_ - lu_); }
  uint64_t Restant() const { return taille_ - Position(); }

 private:
  unsigned char LitOctet();
  // Reads the next bytes of the file into the buffer, which must be all
  // consumed, as far as the size seen at the start. Throws at the end.
  void Remplit();
  int32_t LitEntierLent();
  std::string LitChaineLente();
  void LitOctets(char* dest, size_t n);
  uint32_t LitMot32();
  std::string LitTexte(uint64_t longueur);
  // The next bytes, seen where they lie when the window holds them all,
  // else read into secours. Valid until the next read.
  std::string_view LitVue(uint64_t longueur, std::string& secours);

  int fd_ = -1;
  std::vector<char> tampon_;
  // The window: the bytes at hand, the whole memory or what the buffer
  // holds of the file. lu_ is the next unread one, fin_ the end of the
  // window, which lies at position_fin_ in the source.
  const unsigned char* lu_ = nullptr;
  const unsigned char* fin_ = nullptr;
  uint64_t position_fin_ = 0;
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
