#pragma once

#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace varnolith::test {

// A fresh folder for one test, removed with everything in it afterwards. HOME points into it
// while it lives, so nothing a test does reaches the real home folder.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vn-store-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
        std::filesystem::create_directories(home());
        if (const char* old = ::getenv("HOME")) old_home_ = old;
        ::setenv("HOME", home().c_str(), 1);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir() {
        if (old_home_)
            ::setenv("HOME", old_home_->c_str(), 1);
        else
            ::unsetenv("HOME");
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path home() const { return path_ / "home"; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
    std::optional<std::string> old_home_;
};

}  // namespace varnolith::test
