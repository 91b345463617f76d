/*
 * Builds the paths of knowledge packs, checks the ids and file names that go into those paths, and
 * reads manifests. Loading a manifest applies both checks to its contents, so a caller that gets
 * one back can join its names to a folder. Listing walks the channel folders, then the pack
 * folders in each, loads what it finds and sorts the result at the end.
 */
#include "storage/knowledge_packs.hpp"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "storage/document_files.hpp"
#include "storage/layout.hpp"
#include "storage/paths.hpp"
#include "storage/storage_error.hpp"

namespace varnolith {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t max_pack_id_bytes = 64;

// Explicit ranges keep the test to ASCII and independent of the locale.
bool is_id_character(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

// Refuses ".." anywhere in the text, so "a..b" fails as well, and refuses the backslash on
// platforms where it does not separate folders too.
bool has_path_step(std::string_view text) {
    return text.find("..") != std::string_view::npos ||
           text.find_first_of("/\\") != std::string_view::npos;
}

// The pack folders of one knowledge root, in listing order; an unreadable root or entry is
// skipped rather than failing the whole listing.
std::vector<fs::path> pack_folders(const fs::path& root) {
    std::vector<fs::path> folders;
    std::error_code ec;
    if (!fs::is_directory(root, ec)) return folders;
    fs::directory_iterator it(root, ec);
    // An error while advancing ends the loop, and the folders gathered so far are still returned.
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        // Each entry has its own error code, since the loop condition tests `ec` and one
        // unreadable entry would otherwise end the listing.
        std::error_code entry_ec;
        if (it->is_directory(entry_ec) && !entry_ec) folders.push_back(it->path());
    }
    return folders;
}

}  // namespace

fs::path knowledge_root(const fs::path& project, std::string_view channel_folder) {
    return data_folder(project) / channel_folder / "knowledge";
}

fs::path manifest_path(const fs::path& project, std::string_view channel_folder,
                       std::string_view pack_id) {
    return knowledge_root(project, channel_folder) / pack_id / "manifest.yaml";
}

fs::path pack_files_dir(const fs::path& project, std::string_view channel_folder,
                        std::string_view pack_id) {
    return knowledge_root(project, channel_folder) / pack_id / "files";
}

Result<void, std::string> validate_pack_id(std::string_view id) {
    // The length is in bytes. The order of the checks decides the message: "a/b" is reported by
    // the path check, "a b" by the character check below it.
    if (id.empty() || id.size() > max_pack_id_bytes)
        return Unexpected{std::string("Invalid knowledge pack ID length")};
    if (has_path_step(id))
        return Unexpected{std::string("Invalid characters in knowledge pack ID")};
    if (!std::all_of(id.begin(), id.end(), is_id_character))
        return Unexpected{std::string("Knowledge pack ID contains invalid characters")};
    return {};
}

Result<void, std::string> validate_pack_file_name(std::string_view name) {
    if (name.empty()) return Unexpected{std::string("Knowledge pack filename is empty")};
    // The stored name is joined to the pack's folder, so it must be one plain component too.
    if (has_path_step(name) || !is_plain_component(name))
        return Unexpected{std::string("Knowledge pack filename contains invalid characters")};
    return {};
}

Result<KnowledgeManifest, std::string> load_pack_manifest(const fs::path& path) {
    auto manifest = load_document(path, deserialize_knowledge_manifest);
    if (!manifest) return Unexpected{"Failed to parse manifest: " + manifest.error().display()};
    if (auto id = validate_pack_id(manifest->pack.id); !id)
        return Unexpected{std::move(id).error()};
    // One bad file name refuses the whole manifest rather than dropping that record.
    for (const KnowledgeFile& file : manifest->files)
        if (auto name = validate_pack_file_name(file.filename); !name)
            return Unexpected{std::move(name).error()};
    return std::move(*manifest);
}

std::vector<KnowledgeManifest> list_knowledge_packs(const fs::path& project) {
    std::vector<KnowledgeManifest> packs;
    auto folders = list_channel_folders(data_folder(project));
    // Channel folders that cannot be listed give an empty result, not an error.
    if (!folders) return packs;
    for (const std::string& folder : *folders) {
        for (const fs::path& pack : pack_folders(knowledge_root(project, folder))) {
            const fs::path manifest = pack / "manifest.yaml";
            std::error_code ec;
            // A folder without a manifest is passed over silently; the warning is for a manifest
            // that exists but does not load.
            if (!fs::exists(manifest, ec)) continue;
            auto loaded = load_pack_manifest(manifest);
            if (!loaded) {
                std::fprintf(stderr, "Warning: Failed to load manifest at %s: %s\n",
                             display_path(manifest).c_str(), loaded.error().c_str());
                continue;
            }
            packs.push_back(std::move(*loaded));
        }
    }
    // Packs of equal name keep the order in which they were found: by channel folder, then by
    // directory listing.
    std::stable_sort(packs.begin(), packs.end(),
                     [](const KnowledgeManifest& a, const KnowledgeManifest& b) {
                         return a.pack.name < b.pack.name;
                     });
    return packs;
}

}  // namespace varnolith
