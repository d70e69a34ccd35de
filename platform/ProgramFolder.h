// The folder that holds the running program's executable.
#pragma once

#include <filesystem>

namespace platform {

// The executable's folder; empty when it cannot be found (no application object).
std::filesystem::path programFolder();

}  // namespace platform
