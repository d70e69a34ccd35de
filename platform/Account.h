// The login name of the user running the program.
#pragma once

#include <string>

namespace platform {

// The process's account name ("" when it cannot be found).
std::string accountName();

}  // namespace platform
