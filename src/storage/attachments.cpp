/*
 * Turns an item ID and a file name into a place below the hidden folder, and stores, finds and
 * deletes files there. attachments_dir is the gate: the functions that store, delete or open a
 * file pass the ID through it before a path is built from it. Changes are then handed on as the
 * hidden folder plus a separate relative path, while opening uses the joined path. The functions
 * that add a file return an Attachment record, which the caller has to keep, since nothing here
 * saves it.
 */
#include "storage/attachments.hpp"

#include "models/yaml/text_form.hpp"
#include "storage/beneath.hpp"
#include "storage/new_file_names.hpp"
#include "storage/paths.hpp"
#include "storage/png_file.hpp"
#include "storage/project_summaries.hpp"

#include <cstdio>
#include <limits>
#include <system_error>

namespace varnolith {
namespace {

StorageError invalid_id(std::string text) {
    return StorageError::invalid_structure(std::move(text));
}

// The item's folder below the hidden folder, for an ID already checked.
std::filesystem::path relative_folder(std::string_view item_id) {
    // Has to name the same folder as the tail that attachments_dir appends: files are written and
    // removed through this path but opened through that one.
    return std::filesystem::path("attachments") / std::string(item_id);
}

}  // namespace

StorageError item_id_null_byte_error() { return invalid_id("Item ID contains null byte"); }

Result<std::filesystem::path, StorageError> attachments_dir(
    const std::filesystem::path& hidden_folder, std::string_view item_id) {
    if (item_id.empty()) return Unexpected{invalid_id("Item ID cannot be empty")};
    // size() counts bytes, so an ID of 17 three-byte characters has 51 and is refused.
    if (item_id.size() > max_item_id_bytes)
        return Unexpected{invalid_id("Item ID exceeds maximum length of " +
                                     std::to_string(max_item_id_bytes) + " characters")};
    // ".." is refused anywhere in the ID, so "a..b" fails too although it would not climb. The
    // first test that fails picks the message.
    const bool separator = item_id.find('/') != std::string_view::npos ||
                           item_id.find('\\') != std::string_view::npos ||
                           item_id.find("..") != std::string_view::npos;
    if (separator) return Unexpected{invalid_id("Item ID contains invalid path characters")};
    if (item_id.find('\0') != std::string_view::npos) return Unexpected{item_id_null_byte_error()};
    // "." would name the attachments folder itself.
    if (!is_plain_component(item_id))
        return Unexpected{invalid_id("Item ID contains invalid path characters")};
    return hidden_folder / "attachments" / std::filesystem::path(std::string(item_id));
}

Result<std::filesystem::path, StorageError> ensure_attachments_dir(
    const std::filesystem::path& hidden_folder, std::string_view item_id) {
    auto folder = attachments_dir(hidden_folder, item_id);
    if (!folder) return folder;
    // Made relative to the hidden folder, not from the joined path, so that a symbolic link at
    // "attachments" or at the item's folder is refused instead of followed.
    if (auto made = make_folders_beneath(hidden_folder, relative_folder(item_id)); !made)
        return Unexpected{std::move(made).error()};
    return folder;
}

std::string attachment_time_stamp(Timestamp at) {
    const Date date = at.date();
    // Taking off the whole days leaves the time of day. For 30600 the divisions below give 30600 /
    // 3600 = 8 hours, 510 % 60 = 30 minutes and 0 seconds, printed as "083000".
    const std::int64_t day_seconds = at.seconds - date.days_since_epoch() * 86'400;
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", static_cast<int>(date.year),
                  date.month, date.day, static_cast<int>(day_seconds / 3600),
                  static_cast<int>(day_seconds / 60 % 60), static_cast<int>(day_seconds % 60));
    return text;
}

bool is_attachment_file_name(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The explicit length 3 keeps the NUL in the set; a view made from the literal alone would end
    // before it. Dots within a name are allowed, so "a..b.png" passes here.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::optional<std::uint64_t> rgba_byte_count(std::uint32_t width, std::uint32_t height) {
    const std::uint64_t pixels = std::uint64_t{width} * height;  // fits: both below 2^32
    // Tested before multiplying, because unsigned overflow would wrap silently. 65536 x 65536 is
    // 2^32 pixels and gives 2^34 bytes; 2^31 x 2^31 is 2^62 pixels, one more than the limit, and
    // gives none.
    if (pixels > std::numeric_limits<std::uint64_t>::max() / 4) return std::nullopt;
    return pixels * 4;
}

Result<Attachment, StorageError> copy_attachment_file(const std::filesystem::path& hidden_folder,
                                                      std::string_view item_id,
                                                      const std::filesystem::path& source,
                                                      Timestamp now) {
    auto folder = ensure_attachments_dir(hidden_folder, item_id);
    if (!folder) return Unexpected{std::move(folder).error()};
    const auto name = last_normal_component(source);
    // Linux file names are plain bytes and need not be UTF-8. One that is not is refused before
    // the copy, so it never reaches the record.
    if (!name || !yaml::is_valid_utf8(name->native()))
        return Unexpected{StorageError::invalid_structure("Invalid filename")};
    auto stored = copy_to_new_file(source, hidden_folder, relative_folder(item_id), name->native());
    if (!stored) return Unexpected{std::move(stored).error()};
    Attachment attachment;
    // The name the copy really got, which can differ from the source's own; later deleting or
    // opening depends on it.
    attachment.filename = std::move(*stored);
    attachment.original_path = display_path(source);
    attachment.added_at = now;
    return attachment;
}

Result<void, StorageError> delete_attachment_file(const std::filesystem::path& hidden_folder,
                                                  std::string_view item_id,
                                                  std::string_view file_name) {
    const auto folder = attachments_dir(hidden_folder, item_id);
    // An ID or name that is refused cannot belong to a stored file, so this counts as success and
    // the disk is not touched.
    if (!folder || !is_attachment_file_name(file_name)) return {};
    const std::filesystem::path relative = relative_folder(item_id);
    auto removed = remove_file_beneath(hidden_folder, relative / std::string(file_name));
    // Only an error equal to this one lets the function go on to the folder. Any other failure is
    // returned with the folder left alone.
    if (!removed && removed.error() != StorageError::io(std::make_error_code(
                                           std::errc::no_such_file_or_directory)))
        return removed;
    (void)remove_empty_folder_beneath(hidden_folder, relative);  // not empty: other files stay
    return {};
}

Result<std::filesystem::path, std::string> attachment_file_to_open(
    const std::filesystem::path& hidden_folder, std::string_view item_id,
    std::string_view file_name) {
    const auto folder = attachments_dir(hidden_folder, item_id);
    if (!folder) return Unexpected{"Invalid attachment: " + folder.error().display()};
    if (!is_attachment_file_name(file_name))
        return Unexpected{std::string("Attachment file not found")};
    auto file = *folder / std::filesystem::path(std::string(file_name));
    std::error_code ec;
    // exists() follows links, so a link whose target is gone counts as not found. Passing ec keeps
    // a failed lookup from throwing; it ends in the same message.
    if (!std::filesystem::exists(file, ec))
        return Unexpected{std::string("Attachment file not found")};
    return file;
}

Result<Attachment, StorageError> store_png_attachment(const std::filesystem::path& hidden_folder,
                                                      std::string_view item_id,
                                                      std::string_view prefix, std::uint32_t width,
                                                      std::uint32_t height,
                                                      std::span<const std::uint8_t> rgba,
                                                      std::string description, Timestamp now) {
    // Called for its checks alone, and its path is dropped. It has to come first because
    // relative_folder does not test the ID itself.
    if (auto folder = attachments_dir(hidden_folder, item_id); !folder)
        return Unexpected{std::move(folder).error()};
    // The prefix "paste" gives a name like "paste-20240115-083000.png". Two images in the same
    // second ask for the same name, so the record takes the name that comes back.
    auto stored = write_new_png(hidden_folder, relative_folder(item_id),
                                std::string(prefix) + "-" + attachment_time_stamp(now) + ".png",
                                width, height, rgba);
    if (!stored) return Unexpected{std::move(stored).error()};
    Attachment attachment;
    attachment.filename = std::move(*stored);
    attachment.description = std::move(description);
    attachment.added_at = now;
    return attachment;
}

Result<Attachment, StorageError> save_pasted_image(const std::filesystem::path& hidden_folder,
                                                   std::string_view item_id, std::uint32_t width,
                                                   std::uint32_t height,
                                                   std::span<const std::uint8_t> rgba,
                                                   Timestamp now) {
    // Checked ahead of the pixels so that a bad ID is the error reported when both are wrong;
    // store_png_attachment checks it again for its other callers.
    if (auto folder = attachments_dir(hidden_folder, item_id); !folder)
        return Unexpected{std::move(folder).error()};
    // Checked before anything is created: a short buffer leaves no trace.
    if (auto ok = check_rgba_dimensions(width, height, rgba.size()); !ok)
        return Unexpected{std::move(ok).error()};
    return store_png_attachment(hidden_folder, item_id, "paste", width, height, rgba,
                                "Pasted from clipboard", now);
}

Result<void, std::string> check_clipboard_image_size(std::uint32_t width, std::uint32_t height) {
    // Each side is compared by itself and the limit is allowed: 16384 x 16384 passes, which is 1
    // GiB at 4 bytes a pixel, while 16385 x 1 is refused.
    if (width > max_clipboard_image_side || height > max_clipboard_image_side)
        return Unexpected{std::string("Clipboard image too large")};
    return {};
}

}  // namespace varnolith
