#pragma once

// Changes to knowledge packs: saving and deleting packs, adding and removing their files. Each
// is a blocking call that returns the error text the user reads. `now` stamps what changes.
// A pack found on disk is always rewritten in the channel folder where it was found, beside its
// files, and stored files are never replaced: a clashing name gets a number.

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/result.hpp"
#include "models/project/knowledge_manifest.hpp"
#include "models/project/project_lists.hpp"
#include "models/time.hpp"

namespace varnolith {

using KnowledgeResult = Result<void, std::string>;

// The pack as found: the channel folder that holds it and its manifest.
struct FoundPack {
    std::string channel_folder;
    KnowledgeManifest manifest;
};

// Writes the manifest (with a fresh header when it has none) into `channel_folder`, creating
// the pack's folder and its `files/` folder.
KnowledgeResult write_manifest_in(const std::filesystem::path& project,
                                  std::string_view channel_folder, KnowledgeManifest manifest);
// As above, in the folder the pack's channel maps to.
KnowledgeResult write_pack_manifest(const std::filesystem::path& project,
                                    KnowledgeManifest manifest, std::span<const Channel> channels);

// The first channel folder holding a manifest for the id; none when no folder does.
Result<std::optional<FoundPack>, std::string> find_knowledge_pack(
    const std::filesystem::path& project, std::string_view pack_id);

// An existing pack keeps its stored `created_at` and file list; a new one starts empty.
KnowledgeResult save_knowledge_pack(const std::filesystem::path& project, KnowledgePack pack,
                                    bool is_new, std::span<const Channel> channels, Timestamp now);
// Removes the first folder of the id with everything in it; an unknown id is no error.
KnowledgeResult delete_knowledge_pack(const std::filesystem::path& project,
                                      std::string_view pack_id);
KnowledgeResult add_knowledge_text_file(const std::filesystem::path& project,
                                        std::string_view pack_id, std::string name,
                                        std::string_view content, std::span<const Channel> channels,
                                        Timestamp now);
KnowledgeResult import_knowledge_file(const std::filesystem::path& project,
                                      std::string_view pack_id, const std::filesystem::path& source,
                                      std::span<const Channel> channels, Timestamp now);
// An unknown file id rewrites the manifest unchanged; a stored file already gone is no error.
KnowledgeResult remove_knowledge_file(const std::filesystem::path& project,
                                      std::string_view pack_id, std::string_view file_id,
                                      std::span<const Channel> channels, Timestamp now);

}  // namespace varnolith
