/*
 * Picks the journal's path by going down its candidates in order of precedence, without touching
 * the disk.
 */
#include "journal/emplacement.h"

namespace journal {

std::string CheminDuJournal(std::string_view option, std::string_view reglage,
                            const char* xdg_data_home, const char* home) {
  if (!option.empty()) return std::string(option);
  if (!reglage.empty()) return std::string(reglage);
  std::string dossier;
  if (xdg_data_home && xdg_data_home[0] == '/') {
    dossier = xdg_data_home;
  } else if (home && home[0] != '\0') {
    dossier = std::string(home) + "/.local/share";
  } else {
    return {};
  }
  // Both branches that reach this line leave dossier non-empty, as back() requires.
  if (dossier.back() != '/') dossier += '/';
  return dossier + "tabrin/journal.sqlite";
}

}  // namespace journal
