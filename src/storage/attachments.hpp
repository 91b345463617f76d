#pragma once

// The files attached to issues and bugs: `<hidden folder>/attachments/<item id>/`, whatever the
// item's channel. The item ID is checked before it becomes part of a path, and a file name taken
// from a record must be one plain name, so nothing outside the item's folder is ever touched.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "base/result.hpp"
#include "models/time.hpp"
#include "models/work_items/relationship_blocks.hpp"
#include "storage/storage_error.hpp"

namespace varnolith {

inline constexpr std::size_t max_item_id_bytes = 50;
// Clipboard images wider or taller than this are refused before they are decoded.
inline constexpr std::uint32_t max_clipboard_image_side = 16'384;

// The item's attachment folder; creates nothing. Refuses an ID that is empty, longer than 50
// bytes, holds a path separator, "..", a NUL byte, or is otherwise not one plain name.
Result<std::filesystem::path, StorageError> attachments_dir(
    const std::filesystem::path& hidden_folder, std::string_view item_id);
StorageError item_id_null_byte_error();

// attachments_dir, created with its missing parents.
Result<std::filesystem::path, StorageError> ensure_attachments_dir(
    const std::filesystem::path& hidden_folder, std::string_view item_id);

// "20240115-083000": the UTC second that names pasted images and captures.
std::string attachment_time_stamp(Timestamp at);

// Not empty, not "." or "..", no '/', '\\' or NUL.
bool is_attachment_file_name(std::string_view name);

// width * height * 4, none when it does not fit in 64 bits.
std::optional<std::uint64_t> rgba_byte_count(std::uint32_t width, std::uint32_t height);

// Copies the chosen file into the item's folder under its own name (numbered when taken) and
// returns its record: `original_path` the source as text, added now.
Result<Attachment, StorageError> copy_attachment_file(const std::filesystem::path& hidden_folder,
                                                      std::string_view item_id,
                                                      const std::filesystem::path& source,
                                                      Timestamp now);

// Deletes the item's file of that name, then the folder when it is left empty. A name that
// cannot be a file there, or a file already gone, leaves nothing to delete and is no error; a
// file that could not be removed (a linked folder on the way included) is.
Result<void, StorageError> delete_attachment_file(const std::filesystem::path& hidden_folder,
                                                  std::string_view item_id,
                                                  std::string_view file_name);

// The existing file to hand to the opener, or the error text for the user.
Result<std::filesystem::path, std::string> attachment_file_to_open(
    const std::filesystem::path& hidden_folder, std::string_view item_id,
    std::string_view file_name);

// Stores checked pixels as "<prefix>-<time>.png" in the item's folder (numbered when the name is
// taken) and returns its record with the description.
Result<Attachment, StorageError> store_png_attachment(const std::filesystem::path& hidden_folder,
                                                      std::string_view item_id,
                                                      std::string_view prefix, std::uint32_t width,
                                                      std::uint32_t height,
                                                      std::span<const std::uint8_t> rgba,
                                                      std::string description, Timestamp now);

// Stores the pixels (rows top to bottom, 4 bytes each) as "paste-<time>.png", numbered when the
// name is taken, and returns its record with the description "Pasted from clipboard".
Result<Attachment, StorageError> save_pasted_image(const std::filesystem::path& hidden_folder,
                                                   std::string_view item_id, std::uint32_t width,
                                                   std::uint32_t height,
                                                   std::span<const std::uint8_t> rgba,
                                                   Timestamp now);

// Refuses a clipboard picture too large to decode: "Clipboard image too large".
Result<void, std::string> check_clipboard_image_size(std::uint32_t width, std::uint32_t height);

}  // namespace varnolith
