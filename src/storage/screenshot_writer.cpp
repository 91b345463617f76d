#include "storage/screenshot_writer.hpp"

namespace varnolith {

// Placeholder until the rasteriser and the PNG encoder are in.
Result<Attachment, StorageError> save_annotated_screenshot(const std::filesystem::path&,
                                                           std::string_view, std::uint32_t,
                                                           std::uint32_t,
                                                           std::span<const std::uint8_t>,
                                                           std::span<const AnnotationShape>,
                                                           Timestamp) {
    return Unexpected{StorageError::invalid_structure("PNG encoding failed: not available")};
}

}  // namespace varnolith
