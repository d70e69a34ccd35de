// Small file helpers of the raw-data tests.
#pragma once


#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <chrono>
#include <string>

// Binary mode keeps CR LF as two characters on every platform. A file that can't be opened gives
// an empty string, not an error.
inline std::string readBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::string fixture(const std::string& name) {
    const char* src = std::getenv("TARVOMET_SOURCE_DIR");
    // Without the variable the path starts at the working directory, which must then be the source
    // root.
    const std::filesystem::path root = src ? src : ".";
    return readBytes(root / "tests" / "data_raw" / "fixtures" / name);
}

// A fresh empty folder under the system's temporary folder, removed with the object.
class TempFolder {
public:
    explicit TempFolder(const std::string& tag) {
        static int counter = 0;
        // The clock count separates processes, and the counter separates objects made within one
        // clock tick.
        path_ = std::filesystem::temp_directory_path() /
                ("tarvomet_raw_" + tag + "_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()) + "_" + std::to_string(++counter));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        // With an error code the removal reports failure without throwing, as a destructor must.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // A copy's destructor would remove the folder while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string str(const std::string& name = "") const { return name.empty() ? path_.string() : (path_ / name).string(); }

private:
    std::filesystem::path path_;
};
