// Linked into every test program: points TARVOMET_SOURCE_DIR at the source tree
// (for fixtures) when the environment does not set it, e.g. under plain ctest.
#include <cstdlib>

namespace {
struct SourceDirDefault {
    SourceDirDefault() {
        if (std::getenv("TARVOMET_SOURCE_DIR")) return;
#ifdef _WIN32
        _putenv_s("TARVOMET_SOURCE_DIR", TARVOMET_SOURCE_DIR_DEFAULT);
#else
        setenv("TARVOMET_SOURCE_DIR", TARVOMET_SOURCE_DIR_DEFAULT, 0);
#endif
    }
} sourceDirDefault;
}  // namespace
