/*
 * Builds the tasks that list capture sources, take a picture and save the annotated result, each
 * answering with one message from a worker. Listing and capturing share a read-only backend that
 * may be null, while a save works only from what its argument holds. Errors travel as text inside
 * the result, and a body that ends abnormally becomes such an error too.
 */
#include "app/tasks/capture_tasks.hpp"

#include <utility>

#include "app/message/capture.hpp"
#include "app/tasks/task_support.hpp"
#include "storage/screenshot_writer.hpp"

namespace varnolith::tasks {

Task list_capture_sources(std::shared_ptr<const CaptureBackend> backend) {
    return Task::perform([backend = std::move(backend)] {
        // Without a backend the answer is two empty lists, not an error.
        CaptureSources sources = backend ? backend->list() : CaptureSources{};
        return Message{
            msg::MonitorsListed{std::move(sources.monitors), std::move(sources.windows)}};
    });
}

Task capture_target(std::shared_ptr<const CaptureBackend> backend, CaptureTarget target) {
    return Task::perform([backend = std::move(backend), target] {
        auto taken = run_joined(
            [&]() -> Result<std::shared_ptr<const CapturedImage>, std::string> {
                if (!backend) return Unexpected{std::string("Screen capture is not available")};
                auto image = backend->capture(target);
                if (!image) return Unexpected{std::move(image.error())};
                // The picture is moved into shared const storage, so its holders, such as a later
                // save, need not copy the pixels.
                return std::make_shared<const CapturedImage>(std::move(*image));
            },
            "Failed to capture");
        return Message{msg::ScreenCaptured{std::move(taken)}};
    });
}

Task save_screenshot(ScreenshotSave save) {
    return Task::perform([save = std::move(save)] {
        auto saved = run_joined(
            [&]() -> Result<Attachment, std::string> {
                // There is no null check: whoever builds the save must set its image.
                const CapturedImage& image = *save.image;
                auto written =
                    save_annotated_screenshot(save.hidden_folder, save.item_id, image.width,
                                              image.height, image.rgba, save.shapes, save.now);
                // A returned storage error gets its prefix here; the one passed to run_joined is
                // for abnormal ends.
                if (!written) return Unexpected{"Save failed: " + written.error().display()};
                return *std::move(written);
            },
            "Save failed");
        return Message{msg::ScreenshotSaved{save.session, save.item_id, std::move(saved)}};
    });
}

}  // namespace varnolith::tasks
