#pragma once

// Knowledge packs on disk: `<data>/<channel folder>/knowledge/<pack id>/manifest.yaml` beside the
// pack's `files/` folder. Errors are plain texts, shown to the user as they are.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.hpp"
#include "models/project/knowledge_manifest.hpp"

namespace varnolith {

// These only join components; they create and check nothing.
std::filesystem::path knowledge_root(const std::filesystem::path& project,
                                     std::string_view channel_folder);
std::filesystem::path manifest_path(const std::filesystem::path& project,
                                    std::string_view channel_folder, std::string_view pack_id);
std::filesystem::path pack_files_dir(const std::filesystem::path& project,
                                     std::string_view channel_folder, std::string_view pack_id);

// 1 to 64 ASCII letters, digits and '-': a pack id is the name of its folder.
Result<void, std::string> validate_pack_id(std::string_view id);
// A stored file name is one name inside the pack's `files/` folder.
Result<void, std::string> validate_pack_file_name(std::string_view name);

// Reads one manifest under the size limit and checks its pack id and stored file names.
Result<KnowledgeManifest, std::string> load_pack_manifest(const std::filesystem::path& path);

// Every pack of every channel folder, sorted by name (byte order, stable). A broken manifest is
// reported on standard error and left out; the listing itself never fails.
std::vector<KnowledgeManifest> list_knowledge_packs(const std::filesystem::path& project);

}  // namespace varnolith
