#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

namespace varnolith {

// The one error of file operations. Its display text is what the user finally reads.
struct StorageError {
    enum class Kind : std::uint8_t {
        PathNotFound,
        Io,
        Yaml,
        InvalidStructure,
        NotADirectory,
        PermissionDenied,
        WatchFailed,
        UnsupportedFormatVersion,
        FormatVersionTooNew,
        RoundTripFailed,
        BackupFailed,
        AtomicWriteFailed,
    };

    Kind kind = Kind::Io;
    // The payload as shown: a path's display form, the I/O or YAML message, or a text.
    std::string text;
    // The two numbers of the format-version kinds (found, then the minimum or maximum).
    std::uint32_t found = 0;
    std::uint32_t limit = 0;

    static StorageError path_not_found(const std::filesystem::path& path);
    // The system's message for the code and " (os error N)".
    static StorageError io(std::error_code error);
    // An I/O failure that carries no code of the system.
    static StorageError io_message(std::string message);
    static StorageError yaml(std::string message);
    static StorageError invalid_structure(std::string message);
    static StorageError not_a_directory(const std::filesystem::path& path);
    static StorageError permission_denied(const std::filesystem::path& path);
    static StorageError watch_failed(std::string message);
    static StorageError unsupported_format_version(std::uint32_t found, std::uint32_t minimum);
    static StorageError format_version_too_new(std::uint32_t found, std::uint32_t maximum);
    static StorageError round_trip_failed(std::string message);
    static StorageError backup_failed(std::string message);
    static StorageError atomic_write_failed(std::string message);

    // "I/O error: No such file or directory (os error 2)", one line.
    std::string display() const;

    bool operator==(const StorageError&) const = default;
};

// A path as shown in messages: bytes that are not UTF-8 become U+FFFD.
std::string display_path(const std::filesystem::path& path);

}  // namespace varnolith
