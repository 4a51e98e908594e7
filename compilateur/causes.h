#ifndef COMPILATEUR_CAUSES_H_
#define COMPILATEUR_CAUSES_H_

#include <string>

namespace compilateur {

// Why a system call failed (an errno value), in French, UTF-8, for the
// compiler's messages.
std::string Cause(int erreur);

}  // namespace compilateur

#endif  // COMPILATEUR_CAUSES_H_
