/*
 * Checks the text that each kind of StorageError shows to the user. A table pairs an error, built
 * through its factory function, with the full expected string, and one parameterised test compares
 * the two, so a new kind needs only a new row.
 */
#include <gtest/gtest.h>

#include "read_helpers.hpp"
#include "storage/storage_error.hpp"

namespace varnolith::test {
namespace {

using test::PrintTo;

struct DisplayCase {
    const char* name;
    // Built while the table is initialised, before any test runs; the test only reads it.
    StorageError error;
    std::string_view display;
};

// An error with a system code ends in "(os error N)", whichever of the two standard categories the
// code came from, while one made from a message has no such ending. In the last row the literals
// are split because the b after \xff would be read as another hex digit. That row has two broken
// bytes, a lone \xff and a \xc3 without its second byte, and each becomes one U+FFFD (EF BF BD).
const DisplayCase display_cases[] = {
    {"path_not_found", StorageError::path_not_found("/p/ISS-1.yaml"),
     "path not found: /p/ISS-1.yaml"},
    {"io_missing_file", StorageError::io(std::error_code(ENOENT, std::system_category())),
     "I/O error: No such file or directory (os error 2)"},
    {"io_generic_code", StorageError::io(std::make_error_code(std::errc::permission_denied)),
     "I/O error: Permission denied (os error 13)"},
    {"io_without_code", StorageError::io_message("stream did not contain valid UTF-8"),
     "I/O error: stream did not contain valid UTF-8"},
    {"yaml", StorageError::yaml("issue: missing field `id`"),
     "YAML error: issue: missing field `id`"},
    {"invalid_structure", StorageError::invalid_structure("Could not determine home directory"),
     "invalid project structure: Could not determine home directory"},
    {"not_a_directory", StorageError::not_a_directory("/p"), "path is not a directory: /p"},
    {"permission_denied", StorageError::permission_denied("/p"), "permission denied: /p"},
    {"watch_failed", StorageError::watch_failed("no watches left"),
     "file watch error: no watches left"},
    {"unsupported_version", StorageError::unsupported_format_version(0, 1),
     "unsupported format version 0 (minimum supported: 1)"},
    {"version_too_new", StorageError::format_version_too_new(7, 1),
     "format version 7 is newer than supported (maximum: 1)"},
    {"round_trip", StorageError::round_trip_failed("x"), "round-trip verification failed: x"},
    {"backup", StorageError::backup_failed("failed to create backup at a.yaml.bak: b"),
     "backup creation failed: failed to create backup at a.yaml.bak: b"},
    {"atomic_write", StorageError::atomic_write_failed("x"), "atomic write failed: x"},
    {"path_not_utf8",
     StorageError::path_not_found("/p/a\xff"
                                  "b\xc3.yaml"),
     "path not found: /p/a\xef\xbf\xbd"
     "b\xef\xbf\xbd.yaml"},
};

class StorageErrorDisplay : public testing::TestWithParam<DisplayCase> {};

// The strings are compared whole, so a change to a prefix, a space or a bracket fails here.
TEST_P(StorageErrorDisplay, IsTheVariantTemplateWithItsPayload) {
    EXPECT_EQ(GetParam().error.display(), GetParam().display);
}

INSTANTIATE_TEST_SUITE_P(StorageError, StorageErrorDisplay, testing::ValuesIn(display_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

}  // namespace
}  // namespace varnolith::test
