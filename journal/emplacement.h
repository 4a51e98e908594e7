#ifndef JOURNAL_EMPLACEMENT_H_
#define JOURNAL_EMPLACEMENT_H_

#include <string>
#include <string_view>

namespace journal {

// Where the journal lies: the path given on the command line when there is
// one, else that of the settings, else journal.sqlite in the folder tabrin
// of the user's data folder: $XDG_DATA_HOME when it is an absolute path,
// else $HOME/.local/share. Empty when none of them says. xdg_data_home and
// home may be null (unset).
[[nodiscard]] std::string CheminDuJournal(std::string_view option,
                                          std::string_view reglage,
                                          const char* xdg_data_home,
                                          const char* home);

}  // namespace journal

#endif  // JOURNAL_EMPLACEMENT_H_
