/*
 * Finds the login name in the Unix user database, then in the environment, taking the first name
 * that is not empty.
 */
#include "platform/Account.h"

#include <QtGlobal>
#include <cstdlib>

#if defined(Q_OS_UNIX)
#include <pwd.h>
#include <unistd.h>
#endif

namespace platform {

std::string accountName() {
#if defined(Q_OS_UNIX)
    if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_name && *pw->pw_name) return pw->pw_name;
#endif
    for (const char* var : {"USER", "USERNAME"}) {
        if (const char* v = std::getenv(var); v && *v) return v;
    }
    return {};
}

}  // namespace platform
