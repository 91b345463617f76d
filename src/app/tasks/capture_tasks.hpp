#pragma once

// Listing the screens and windows, taking a picture and saving the annotated screenshot, each on
// a worker from its own copies.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/update/update.hpp"
#include "models/annotation.hpp"
#include "models/time.hpp"
#include "platform/capture_backend.hpp"

namespace varnolith::tasks {

// Answers msg::MonitorsListed; without a backend both lists are empty.
Task list_capture_sources(std::shared_ptr<const CaptureBackend> backend);

// Answers msg::ScreenCaptured with the picture or the reason it could not be taken.
Task capture_target(std::shared_ptr<const CaptureBackend> backend, CaptureTarget target);

// What a save holds: copies of the picture and of the shapes as they were when Save was pressed.
struct ScreenshotSave {
    std::uint64_t session = 0;
    std::filesystem::path hidden_folder;
    std::string item_id;
    std::shared_ptr<const CapturedImage> image;
    std::vector<AnnotationShape> shapes;
    Timestamp now;
};

// Writes the PNG and answers msg::ScreenshotSaved; a failure reads "Save failed: {}".
Task save_screenshot(ScreenshotSave save);

}  // namespace varnolith::tasks
