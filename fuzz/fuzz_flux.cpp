// Fuzz target of the value reader on its own. The input chooses a sequence
// of LitEntier and LitChaine calls and a buffer size, then gives the stream:
//
//   byte 0          low 4 bits: k, the number of pattern bytes
//   bytes 1..k      pattern: bit i set means that call i reads a string
//                   (the pattern repeats; with k = 0 the calls alternate)
//   byte k+1        buffer size of the file reader: 1 + 4 * byte
//   the rest        the value stream
//
// The calls run until the first failure, on a reader over memory and on a
// reader over a file in memory through its buffer, which must agree value
// for value, failure for failure, byte position for byte position. Only the
// two read failures may leave the reader. Every value read is written again
// with TWriter and must read back equal; a value that was already in the
// writer's own encoding is written back byte for byte. Finally arbitrary
// integers and strings taken from the input are written and read back.

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <variant>

#include "fuzz/verifie.h"
#include "lexique/erreurs.h"
#include "lexique/flux.h"

namespace {

using lexique::TReader;
using lexique::TWriter;

enum class TIssue { Valeur, Lecture, Tag };

// One call's outcome: the value read, or which failure.
struct TResultat {
  TIssue issue;
  std::variant<int32_t, std::string> valeur;
  uint64_t position;
};

TResultat Lit(TReader& r, bool chaine) {
  TResultat res{TIssue::Valeur, {}, 0};
  try {
    if (chaine)
      res.valeur = r.LitChaine();
    else
      res.valeur = r.LitEntier();
  } catch (const lexique::EErreurLecture&) {
    res.issue = TIssue::Lecture;
  } catch (const lexique::EValeurIncorrecte&) {
    res.issue = TIssue::Tag;
  }
  res.position = r.Position();
  return res;
}

bool Egaux(const TResultat& a, const TResultat& b) {
  return a.issue == b.issue && a.position == b.position &&
         (a.issue != TIssue::Valeur || a.valeur == b.valeur);
}

int DescripteurMemoire(std::string_view octets) {
  static const int fd = memfd_create("fuzz_flux", 0);
  if (fd < 0 || ftruncate(fd, 0) != 0) std::abort();
  size_t ecrits = 0;
  while (ecrits < octets.size()) {
    const ssize_t n = pwrite(fd, octets.data() + ecrits, octets.size() - ecrits,
                             static_cast<off_t>(ecrits));
    if (n <= 0) std::abort();
    ecrits += static_cast<size_t>(n);
  }
  if (lseek(fd, 0, SEEK_SET) != 0) std::abort();
  return fd;
}

// Writes the value and reads it back: equal, and the whole of the writer's
// bytes consumed.
std::string Reecrit(const std::variant<int32_t, std::string>& v) {
  TWriter w;
  if (const auto* n = std::get_if<int32_t>(&v))
    w.EcritEntier(*n);
  else
    w.EcritChaine(std::get<std::string>(v));
  TReader r(w.Octets());
  if (std::holds_alternative<int32_t>(v))
    VERIFIE(r.LitEntier() == std::get<int32_t>(v));
  else
    VERIFIE(r.LitChaine() == std::get<std::string>(v));
  VERIFIE(r.Position() == w.Octets().size());
  return w.Octets();
}

// Whether the raw bytes of a value are what the writer itself would write:
// the smallest integer tag, or a short ASCII string in tag 6.
bool EncodageDuWriter(std::string_view brut) {
  const auto tag = static_cast<unsigned char>(brut[0]);
  if (tag == lexique::kTagEntier8) return true;
  if (tag == lexique::kTagEntier16) {
    const auto v =
        static_cast<int16_t>(static_cast<unsigned char>(brut[1]) |
                             (static_cast<unsigned char>(brut[2]) << 8));
    return v < -128 || v > 127;
  }
  if (tag == lexique::kTagChaineCourte) {
    for (char c : brut.substr(2))
      if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
  }
  return false;
}

void VerifieValeur(std::string_view flux, uint64_t avant,
                   const TResultat& res) {
  VERIFIE(res.position > avant && res.position <= flux.size());
  const std::string_view brut = flux.substr(avant, res.position - avant);
  const auto tag = static_cast<unsigned char>(brut[0]);
  if (const auto* s = std::get_if<std::string>(&res.valeur)) {
    // 8-bit strings are their bytes unchanged.
    if (tag == lexique::kTagChaineCourte) VERIFIE(*s == brut.substr(2));
    if (tag == lexique::kTagChaineLongue) VERIFIE(*s == brut.substr(5));
    VERIFIE(tag == lexique::kTagChaineCourte ||
            tag == lexique::kTagChaineLongue ||
            tag == lexique::kTagChaineUtf16 || tag == lexique::kTagChaineUtf8);
  } else {
    VERIFIE(tag == lexique::kTagEntier8 || tag == lexique::kTagEntier16 ||
            tag == lexique::kTagEntier32);
  }
  const std::string reecrit = Reecrit(res.valeur);
  if (EncodageDuWriter(brut)) VERIFIE(reecrit == brut);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const std::string_view entree(reinterpret_cast<const char*>(data), size);
  const size_t k = data[0] & 0x0F;
  if (size < k + 2) return 0;
  const std::string_view motif = entree.substr(1, k);
  const size_t tampon = 1 + 4 * static_cast<size_t>(data[k + 1]);
  const std::string_view flux = entree.substr(k + 2);

  TReader memoire(flux);
  TReader fichier(DescripteurMemoire(flux), tampon);
  for (size_t appel = 0;; ++appel) {
    const bool chaine =
        k == 0 ? appel % 2 == 1
               : (static_cast<unsigned char>(motif[(appel / 8) % k]) >>
                  (appel % 8)) &
                     1;
    const uint64_t avant = memoire.Position();
    const TResultat a = Lit(memoire, chaine);
    const TResultat b = Lit(fichier, chaine);
    VERIFIE(Egaux(a, b));
    if (a.issue != TIssue::Valeur) break;
    VerifieValeur(flux, avant, a);
  }

  // Arbitrary values through the writer: an integer made of the first four
  // bytes, the stream as a string, and the same string made long enough for
  // the long tags.
  int32_t n = 0;
  std::memcpy(&n, flux.data(), std::min<size_t>(4, flux.size()));
  std::string longue(flux);
  while (!longue.empty() && longue.size() < 300) longue += flux;
  TWriter w;
  w.EcritEntier(n);
  w.EcritChaine(flux);
  w.EcritEntier(
      static_cast<int32_t>(static_cast<uint32_t>(n) >> (flux.size() % 32)));
  w.EcritChaine(longue);
  TReader r(w.Octets());
  VERIFIE(r.LitEntier() == n);
  VERIFIE(r.LitChaine() == flux);
  VERIFIE(r.LitEntier() ==
          static_cast<int32_t>(static_cast<uint32_t>(n) >> (flux.size() % 32)));
  VERIFIE(r.LitChaine() == longue);
  VERIFIE(r.Position() == w.Octets().size());
  return 0;
}
