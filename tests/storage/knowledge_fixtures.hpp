/*
 * Builds manifests as plain text and puts them on disk without going through the store, so a test
 * can also plant ids and file names that the loading code refuses.
 */
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "file_helpers.hpp"

namespace varnolith::test {

// A manifest.yaml with one stored file, as the pack dialog writes it.
inline std::string manifest_text(std::string_view id, std::string_view name,
                                 std::string_view stored_file = "notes.md") {
    const std::string stamp = "2024-05-01T10:00:00Z";
    // The arguments go in unescaped, so a quote or backslash in name or stored_file would change
    // the YAML. The file record has the fixed id f1, which tests use to remove it.
    return "pack:\n  id: " + std::string(id) + "\n  name: \"" + std::string(name) +
           "\"\n  created_at: " + stamp + "\n  updated_at: " + stamp +
           "\nfiles:\n- id: f1\n  name: Notes\n  filename: \"" + std::string(stored_file) +
           "\"\n  size_bytes: 12\n  created_at: " + stamp + "\n  updated_at: " + stamp + "\n";
}

// `<project>/.varnolith/<channel>/knowledge/<folder>/manifest.yaml`.
inline std::filesystem::path write_manifest(const std::filesystem::path& project,
                                            std::string_view channel, std::string_view folder,
                                            std::string_view text) {
    const auto file = project / ".varnolith" / channel / "knowledge" / folder / "manifest.yaml";
    write_file(file, text);
    return file;
}

}  // namespace varnolith::test
