#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <ostream>

namespace varnolith::test {

// Which file is at a path and when it was last written: an atomic save puts a new inode there,
// so an unchanged stamp means the file was not written at all.
struct FileStamp {
    ino_t inode = 0;
    std::int64_t modified_ns = 0;

    bool operator==(const FileStamp&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const FileStamp& s) {
        return out << "inode " << s.inode << ", written at " << s.modified_ns << " ns";
    }
};

// The empty stamp when nothing is there.
inline FileStamp file_stamp(const std::filesystem::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return {};
    return {st.st_ino, std::int64_t{st.st_mtim.tv_sec} * 1'000'000'000 + st.st_mtim.tv_nsec};
}

}  // namespace varnolith::test
