#pragma once

// Writes a captured picture with its annotations drawn in as a PNG into the item's attachment
// folder. Runs on a worker, from copies of the picture and the shapes.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

#include "base/result.hpp"
#include "models/annotation.hpp"
#include "models/time.hpp"
#include "models/work_items/relationship_blocks.hpp"
#include "storage/storage_error.hpp"

namespace varnolith {

// `rgba` holds width * height pixels, 4 bytes each, rows top to bottom. `now` names the file
// ("capture-%Y%m%d-%H%M%S.png", UTC) and stamps the record.
Result<Attachment, StorageError> save_annotated_screenshot(
    const std::filesystem::path& hidden_folder, std::string_view item_id, std::uint32_t width,
    std::uint32_t height, std::span<const std::uint8_t> rgba,
    std::span<const AnnotationShape> shapes, Timestamp now);

}  // namespace varnolith
