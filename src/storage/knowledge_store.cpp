/*
 * Creates, edits and deletes knowledge packs and the files stored in them. An operation on a pack
 * first validates its id; file operations then load the manifest through the pack's channel
 * folder, change the stored file, update the manifest in memory and write it back to that same
 * folder. Files are changed before the manifest, so a new record is written only once its file
 * exists. Writes and removals are given as paths relative to the data folder, whereas the
 * existence checks use full paths. Failures are returned as texts that begin with the step that
 * failed.
 */
#include "storage/knowledge_store.hpp"

#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "models/knowledge_files.hpp"
#include "models/metadata.hpp"
#include "models/writers/knowledge_writer.hpp"
#include "storage/beneath.hpp"
#include "storage/knowledge_names.hpp"
#include "storage/knowledge_packs.hpp"
#include "storage/layout.hpp"
#include "storage/paths.hpp"
#include "storage/project_summaries.hpp"
#include "storage/storage_error.hpp"

namespace varnolith {
namespace {

namespace fs = std::filesystem;

std::string with_reason(const char* what, const std::error_code& ec) {
    return std::string(what) + ": " + ec.message();
}

// `<channel folder>/knowledge/<pack id>` below the data folder, where every change goes.
fs::path pack_relative(std::string_view channel_folder, std::string_view pack_id) {
    return fs::path(channel_folder) / "knowledge" / pack_id;
}

KnowledgeResult failed(const char* what, const StorageError& error) {
    return Unexpected{std::string(what) + ": " + error.display()};
}

KnowledgeResult create_folder(const fs::path& project, const fs::path& relative, const char* what) {
    if (auto made = make_folders_beneath(data_folder(project), relative); !made)
        return failed(what, made.error());
    return {};
}

// Makes the same checks as loading does, so a manifest whose names would be refused on the next
// read is not written.
KnowledgeResult check_manifest_names(const KnowledgeManifest& manifest) {
    if (auto id = validate_pack_id(manifest.pack.id); !id) return id;
    for (const KnowledgeFile& file : manifest.files)
        if (auto name = validate_pack_file_name(file.filename); !name) return name;
    return {};
}

// The pack a file operation works on: an error text, or "Knowledge pack not found".
Result<FoundPack, std::string> existing_pack(const fs::path& project, std::string_view pack_id) {
    // The lookup has three outcomes: an error, an empty optional and a pack. The empty one becomes
    // an error here, because a file operation has nothing to work on without a pack.
    auto found = find_knowledge_pack(project, pack_id);
    if (!found) return Unexpected{std::move(found).error()};
    if (!*found) return Unexpected{std::string("Knowledge pack not found")};
    return std::move(**found);
}

// A stored name free in the manifest and on disk.
std::string free_stored_name(const std::string& name, const KnowledgeManifest& manifest,
                             const fs::path& files_dir) {
    return unique_stored_name(name, manifest.files, [&](const std::string& candidate) {
        std::error_code ec;
        // The link itself is examined, not its target, so a dangling link also makes the name
        // count as taken.
        return fs::exists(fs::symlink_status(files_dir / candidate, ec));
    });
}

// Writes a new stored file; an existing one of the name is never replaced.
KnowledgeResult store_new_file(const fs::path& project, const fs::path& relative,
                               std::string_view bytes, const char* what) {
    // The name was found free a moment earlier, but another process may have created it since.
    // CreateNew makes that case fail instead of replacing the other file.
    auto written = write_file_beneath(data_folder(project), relative, bytes, WriteMode::CreateNew);
    if (!written) return failed(what, written.error());
    return {};
}

Result<std::string, std::string> read_source(const fs::path& source) {
    std::error_code ec;
    // Checked first because on some platforms a directory can be opened as a stream, and the error
    // would then not say what was wrong.
    if (fs::is_directory(source, ec))
        return Unexpected{
            with_reason("Failed to copy file", std::make_error_code(std::errc::is_a_directory))};
    std::ifstream in(source, std::ios::binary);
    if (!in)
        return Unexpected{
            with_reason("Failed to copy file", std::error_code(errno, std::generic_category()))};
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return Unexpected{
            with_reason("Failed to copy file", std::make_error_code(std::errc::io_error))};
    return bytes;
}

}  // namespace

KnowledgeResult write_manifest_in(const fs::path& project, std::string_view channel_folder,
                                  KnowledgeManifest manifest) {
    // Comes before anything else because the pack id becomes a folder name on the next line.
    if (auto names = check_manifest_names(manifest); !names) return names;
    const fs::path pack_folder = pack_relative(channel_folder, manifest.pack.id);
    if (auto made = create_folder(project, pack_folder, "Failed to create pack directory"); !made)
        return made;
    // The files folder is made along with the pack, so even a pack with no files has one.
    if (auto made =
            create_folder(project, pack_folder / "files", "Failed to create files directory");
        !made)
        return made;
    // A header that came with a loaded manifest is kept; the default one fills in only when there
    // is none.
    if (!manifest.varnolith) manifest.varnolith = default_metadata_header();
    auto text = knowledge_manifest_to_yaml(manifest);
    if (!text) return Unexpected{"Failed to serialise manifest: " + text.error().message};
    // CreateNew is not asked for here, since edits of an existing pack come through this call too.
    auto written = write_file_beneath(data_folder(project), pack_folder / "manifest.yaml", *text);
    if (!written) return failed("Failed to write manifest", written.error());
    return {};
}

KnowledgeResult write_pack_manifest(const fs::path& project, KnowledgeManifest manifest,
                                    std::span<const Channel> channels) {
    // The folder follows the channel's id in the manifest. Operations on a pack already on disk
    // call write_manifest_in with the folder it was found in instead.
    const std::string folder = channel_folder_for(channels, manifest.pack.channel_id);
    return write_manifest_in(project, folder, std::move(manifest));
}

Result<std::optional<FoundPack>, std::string> find_knowledge_pack(const fs::path& project,
                                                                  std::string_view pack_id) {
    if (auto id = validate_pack_id(pack_id); !id) return Unexpected{std::move(id).error()};
    auto folders = list_channel_folders(data_folder(project));
    // Channel folders that cannot be listed count as "no such pack", not as an error.
    if (!folders) return std::optional<FoundPack>{};
    for (const std::string& folder : *folders) {
        const fs::path manifest = manifest_path(project, folder, pack_id);
        std::error_code ec;
        if (!fs::exists(manifest, ec)) continue;
        auto loaded = load_pack_manifest(manifest);
        // A manifest that exists but does not load ends the search with its error; later channel
        // folders are not tried, so a damaged pack is not mistaken for a missing one.
        if (!loaded) return Unexpected{std::move(loaded).error()};
        return std::optional<FoundPack>{FoundPack{folder, std::move(*loaded)}};
    }
    return std::optional<FoundPack>{};
}

// An edit replaces only the pack's own fields in the stored manifest, so its file records and
// header survive. For a new pack the lookup is skipped and the manifest starts with no files.
KnowledgeResult save_knowledge_pack(const fs::path& project, KnowledgePack pack, bool is_new,
                                    std::span<const Channel> channels, Timestamp now) {
    if (auto id = validate_pack_id(pack.id); !id) return id;
    if (!is_new) {
        auto found = find_knowledge_pack(project, pack.id);
        if (!found) return Unexpected{std::move(found).error()};
        if (*found) {
            FoundPack& stored = **found;
            // The dialog stamps both times with the edit; the pack was created when it was.
            pack.created_at = stored.manifest.pack.created_at;
            pack.updated_at = now;
            stored.manifest.pack = std::move(pack);
            // The pack stays in the channel folder where it was found, even if the edit carries a
            // different channel id, because its stored files lie there.
            return write_manifest_in(project, stored.channel_folder, std::move(stored.manifest));
        }
    }
    // Also reached by an edit whose pack was not found, which is then saved as a fresh one. Both
    // times stay as the caller set them.
    KnowledgeManifest fresh{
        .varnolith = default_metadata_header(), .pack = std::move(pack), .files = {}};
    return write_pack_manifest(project, std::move(fresh), channels);
}

// Works on the folder alone and does not load the manifest, so a pack whose manifest is damaged or
// missing can still be deleted. An id with no folder is a success, which makes a repeated delete
// harmless.
KnowledgeResult delete_knowledge_pack(const fs::path& project, std::string_view pack_id) {
    if (auto id = validate_pack_id(pack_id); !id) return id;
    auto folders = list_channel_folders(data_folder(project));
    if (!folders) return {};
    for (const std::string& folder : *folders) {
        const fs::path pack_folder = knowledge_root(project, folder) / pack_id;
        std::error_code ec;
        // Looks at the entry itself without following a link, so a dangling link is also passed on
        // to the removal. The first channel folder that has the entry ends the search.
        if (!fs::exists(fs::symlink_status(pack_folder, ec))) continue;
        if (auto removed =
                remove_tree_beneath(data_folder(project), pack_relative(folder, pack_id));
            !removed)
            return failed("Failed to delete pack directory", removed.error());
        return {};
    }
    return {};
}

KnowledgeResult add_knowledge_text_file(const fs::path& project, std::string_view pack_id,
                                        std::string name, std::string_view content,
                                        std::span<const Channel>, Timestamp now) {
    if (auto id = validate_pack_id(pack_id); !id) return id;
    auto found = existing_pack(project, pack_id);
    if (!found) return Unexpected{std::move(found).error()};
    const std::string wanted = text_file_name(name);
    // Checked after cleaning, since cleaning does not make every name acceptable: ".." contains a
    // dot, gets no ".txt" and is refused here.
    if (auto valid = validate_pack_file_name(wanted); !valid) return valid;
    const fs::path files_dir = pack_files_dir(project, found->channel_folder, pack_id);
    const fs::path files = pack_relative(found->channel_folder, pack_id) / "files";
    if (auto made = create_folder(project, files, "Failed to create files directory"); !made)
        return made;
    // If "notes.txt" is in the manifest or on disk, this gives "notes-2.txt", then "notes-3.txt",
    // until one is free in both.
    const std::string stored = free_stored_name(wanted, found->manifest, files_dir);
    if (auto written = store_new_file(project, files / stored, content, "Failed to write file");
        !written)
        return written;
    // The record keeps the name as typed beside the stored one, and the size in bytes. The type is
    // fixed, so text stored as "a.md" is still recorded as "text/plain".
    KnowledgeFile record = set_knowledge_file_mime_type(
        new_knowledge_file(std::move(name), stored, content.size(), now), "text/plain");
    add_knowledge_file_to_manifest(found->manifest, std::move(record), now);
    return write_manifest_in(project, found->channel_folder, std::move(found->manifest));
}

KnowledgeResult import_knowledge_file(const fs::path& project, std::string_view pack_id,
                                      const fs::path& source, std::span<const Channel>,
                                      Timestamp now) {
    if (auto id = validate_pack_id(pack_id); !id) return id;
    auto found = existing_pack(project, pack_id);
    if (!found) return Unexpected{std::move(found).error()};
    const std::optional<std::string> source_name = file_name_text(source);
    if (!source_name) return Unexpected{std::string("Could not determine source file name")};
    const std::string wanted = text_file_name(*source_name);
    if (auto valid = validate_pack_file_name(wanted); !valid) return valid;
    std::error_code ec;
    (void)fs::status(source, ec);
    // Only the error is of interest: a source that cannot be examined is refused before the files
    // folder is created.
    if (ec) return Unexpected{with_reason("Failed to read source file", ec)};
    const fs::path files_dir = pack_files_dir(project, found->channel_folder, pack_id);
    const fs::path files = pack_relative(found->channel_folder, pack_id) / "files";
    if (auto made = create_folder(project, files, "Failed to create files directory"); !made)
        return made;
    // The whole source is held in memory, so the recorded size is that of the bytes written even
    // if the source changes meanwhile. Reading comes before the write, so an unreadable source
    // leaves no stored file behind.
    auto bytes = read_source(source);
    if (!bytes) return Unexpected{std::move(bytes).error()};
    const std::string stored = free_stored_name(wanted, found->manifest, files_dir);
    if (auto written = store_new_file(project, files / stored, *bytes, "Failed to copy file");
        !written)
        return written;
    // The type comes from the stored name: "Photo.PNG" gives "image/png", and a source called
    // "README" is stored as "README.txt" and so recorded as "text/plain".
    KnowledgeFile record =
        set_knowledge_file_mime_type(new_knowledge_file(*source_name, stored, bytes->size(), now),
                                     mime_type_for_extension(stored));
    add_knowledge_file_to_manifest(found->manifest, std::move(record), now);
    return write_manifest_in(project, found->channel_folder, std::move(found->manifest));
}

KnowledgeResult remove_knowledge_file(const fs::path& project, std::string_view pack_id,
                                      std::string_view file_id, std::span<const Channel>,
                                      Timestamp now) {
    if (auto id = validate_pack_id(pack_id); !id) return id;
    auto found = existing_pack(project, pack_id);
    if (!found) return Unexpected{std::move(found).error()};
    std::vector<KnowledgeFile>& files = found->manifest.files;
    for (auto it = files.begin(); it != files.end(); ++it) {
        if (it->id != file_id) continue;
        // Loading has already checked this name; it is checked again right before it becomes part
        // of a path to delete.
        if (auto valid = validate_pack_file_name(it->filename); !valid) return valid;
        const fs::path stored =
            pack_relative(found->channel_folder, pack_id) / "files" / it->filename;
        // The file goes before its record. If the removal fails for a reason other than a missing
        // file, the function returns with the manifest on disk unchanged, so the file is still
        // listed and can be removed later.
        auto removed = remove_file_beneath(data_folder(project), stored);
        // A file already gone is no error.
        if (!removed && removed.error() != StorageError::io(std::make_error_code(
                                               std::errc::no_such_file_or_directory)))
            return failed("Failed to delete file", removed.error());
        files.erase(it);
        found->manifest.pack.updated_at = now;
        // Erasing invalidates the iterator, so the loop has to end here; only the first record
        // with this id is removed.
        break;
    }
    // Also reached when no record has the id: the manifest is then written back with its records
    // and update time unchanged, and the call succeeds.
    return write_manifest_in(project, found->channel_folder, std::move(found->manifest));
}

}  // namespace varnolith
