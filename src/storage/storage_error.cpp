/*
 * Builds storage errors through named factories and turns them into readable messages. A factory
 * keeps only the detail, as text or as two version numbers, and display() puts the wording for the
 * kind around it. Code that uses `text` directly therefore gets the detail without that wording.
 * Paths go through display_path on the way in, so odd bytes in a file name do not reach the
 * message.
 */
#include "storage/storage_error.hpp"

#include "models/yaml/text_form.hpp"

namespace varnolith {
namespace {

// Sets the kind and the text alone; the two version factories fill in `found` and `limit`
// themselves.
StorageError make(StorageError::Kind kind, std::string text) {
    StorageError e;
    e.kind = kind;
    e.text = std::move(text);
    return e;
}

// Replaces each maximal invalid sequence (at least one byte) with U+FFFD.
std::string lossy_utf8(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        std::size_t length = 1;
        const auto b = static_cast<unsigned char>(bytes[i]);
        // The lead byte tells the expected length: 0xC3 asks for 2 bytes, 0xE2 for 3, 0xF0 for 4.
        // ASCII and stray continuation bytes stay at 1, and the validity check then tells those
        // two apart.
        if (b >= 0xC0) length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
        // A sequence cut off by the end of the string fails the length test and is replaced like
        // any other bad one.
        if (i + length <= bytes.size() &&
            yaml::is_valid_utf8(std::string_view(bytes).substr(i, length))) {
            out.append(bytes, i, length);
            i += length;
        } else {
            out += "\xEF\xBF\xBD";
            // Stepping over one byte guarantees progress, and the continuation bytes after it
            // share its replacement. The bytes 41 E2 82 42 become "A", one U+FFFD and "B".
            ++i;
            while (i < bytes.size() && (static_cast<unsigned char>(bytes[i]) & 0xC0) == 0x80) ++i;
        }
    }
    return out;
}

}  // namespace

std::string display_path(const std::filesystem::path& path) { return lossy_utf8(path.native()); }

StorageError StorageError::path_not_found(const std::filesystem::path& path) {
    return make(Kind::PathNotFound, display_path(path));
}

StorageError StorageError::io(std::error_code error) {
    // The number is added just for the two standard categories, whose values are system error
    // codes; on Linux, value 2 reads "No such file or directory (os error 2)". Values of other
    // categories have meaning only within their own library.
    const bool from_system =
        error.category() == std::system_category() || error.category() == std::generic_category();
    if (!from_system) return make(Kind::Io, error.message());
    return make(Kind::Io, error.message() + " (os error " + std::to_string(error.value()) + ")");
}

// Shares its kind with io(), for failures described by a message instead of an error code.
StorageError StorageError::io_message(std::string message) {
    return make(Kind::Io, std::move(message));
}
StorageError StorageError::yaml(std::string message) {
    return make(Kind::Yaml, std::move(message));
}
StorageError StorageError::invalid_structure(std::string message) {
    return make(Kind::InvalidStructure, std::move(message));
}
StorageError StorageError::not_a_directory(const std::filesystem::path& path) {
    return make(Kind::NotADirectory, display_path(path));
}
StorageError StorageError::permission_denied(const std::filesystem::path& path) {
    return make(Kind::PermissionDenied, display_path(path));
}
StorageError StorageError::watch_failed(std::string message) {
    return make(Kind::WatchFailed, std::move(message));
}
// `limit` holds the minimum here and the maximum in format_version_too_new, so it can be read only
// together with the kind. Found 1 with minimum 2 displays as "unsupported format version 1
// (minimum supported: 2)".
StorageError StorageError::unsupported_format_version(std::uint32_t found, std::uint32_t minimum) {
    StorageError e = make(Kind::UnsupportedFormatVersion, {});
    e.found = found;
    e.limit = minimum;
    return e;
}
StorageError StorageError::format_version_too_new(std::uint32_t found, std::uint32_t maximum) {
    StorageError e = make(Kind::FormatVersionTooNew, {});
    e.found = found;
    e.limit = maximum;
    return e;
}
StorageError StorageError::round_trip_failed(std::string message) {
    return make(Kind::RoundTripFailed, std::move(message));
}
StorageError StorageError::backup_failed(std::string message) {
    return make(Kind::BackupFailed, std::move(message));
}
StorageError StorageError::atomic_write_failed(std::string message) {
    return make(Kind::AtomicWriteFailed, std::move(message));
}

std::string StorageError::display() const {
    // Without a default case, compilers can warn when a new kind is not handled here; the return
    // after the switch covers a value outside the listed kinds.
    switch (kind) {
        case Kind::PathNotFound:
            return "path not found: " + text;
        case Kind::Io:
            return "I/O error: " + text;
        case Kind::Yaml:
            return "YAML error: " + text;
        case Kind::InvalidStructure:
            return "invalid project structure: " + text;
        case Kind::NotADirectory:
            return "path is not a directory: " + text;
        case Kind::PermissionDenied:
            return "permission denied: " + text;
        case Kind::WatchFailed:
            return "file watch error: " + text;
        case Kind::UnsupportedFormatVersion:
            return "unsupported format version " + std::to_string(found) +
                   " (minimum supported: " + std::to_string(limit) + ")";
        case Kind::FormatVersionTooNew:
            return "format version " + std::to_string(found) +
                   " is newer than supported (maximum: " + std::to_string(limit) + ")";
        case Kind::RoundTripFailed:
            return "round-trip verification failed: " + text;
        case Kind::BackupFailed:
            return "backup creation failed: " + text;
        case Kind::AtomicWriteFailed:
            return "atomic write failed: " + text;
    }
    return text;
}

}  // namespace varnolith
