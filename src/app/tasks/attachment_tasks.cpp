/*
 * Brings files and pasted images into a project's hidden folder as attachments of an item, and
 * opens files with the desktop's own program. A picked file takes two separate tasks: the dialog
 * answers with a path, and the copy is started with that path. A paste chains its steps itself,
 * from the clipboard read through the size check to the save on the blocking pool. The pick, copy
 * and paste answers carry the item ID, so a late one can still be matched to its item.
 */
#include "app/tasks/attachment_tasks.hpp"

#include "app/message/attachments.hpp"
#include "app/message/notifications.hpp"
#include "app/message/window.hpp"
#include "app/tasks/dialogs.hpp"
#include "app/tasks/program_runs.hpp"
#include "storage/attachments.hpp"

#include <optional>
#include <utility>

namespace varnolith::tasks {

Task pick_attachment_file_task(std::string item_id) {
    // The path is passed on as an optional, so the receiver also gets an answer, with the ID but
    // no path, when the dialog yields none.
    return pick_file_dialog(
        [item_id = std::move(item_id)](std::optional<std::filesystem::path> path) -> Message {
            return msg::AttachmentFilePicked{item_id, std::move(path)};
        });
}

Task copy_attachment_task(std::filesystem::path hidden_folder, std::string item_id,
                          std::filesystem::path source, Timestamp now) {
    return Task::blocking([hidden_folder = std::move(hidden_folder), item_id = std::move(item_id),
                           source = std::move(source), now]() -> Message {
        // The time comes from the caller as `now`; the job does not read the clock, so a wait in
        // the pool does not shift it.
        auto copied = copy_attachment_file(hidden_folder, item_id, source, now);
        if (!copied)
            return msg::AttachmentFileCopied{item_id, Unexpected{copied.error().display()}};
        return msg::AttachmentFileCopied{item_id, std::move(*copied)};
    });
}

Task open_attachment_task(std::filesystem::path file, ProgramRunner run) {
    // The opener may wait on the desktop: the blocking pool, never the main thread.
    return Task::blocking([file = std::move(file), run = std::move(run)]() -> Message {
        const auto status = run({"xdg-open", file.string()});
        // Stays empty on success. A run without a status and a non-zero status both fill it:
        // status 3 gives the toast "Failed to open file: xdg-open exited with status 3".
        std::string failure;
        if (!status)
            failure = status.error();
        else if (*status != 0)
            failure = "xdg-open exited with status " + std::to_string(*status);
        // The job has to return some message, so success answers with `Ignored` and only a failure
        // is shown.
        if (failure.empty()) return msg::Ignored{};
        return msg::ShowToast{"Failed to open file: " + failure, ToastLevel::Error};
    });
}

// Supplies the real program runner; the overload above accepts any other, so its handling of
// results can be exercised without starting a program.
Task open_attachment_task(std::filesystem::path file) {
    return open_attachment_task(std::move(file), run_program);
}

Task paste_clipboard_image_task(std::filesystem::path hidden_folder, std::string item_id,
                                Timestamp now) {
    return Task::read_clipboard_image([hidden_folder = std::move(hidden_folder),
                                       item_id = std::move(item_id),
                                       now](runtime::ClipboardImageResult image) -> Task {
        if (image) {
            // The size is checked before the save is queued. A refusal is written into `image`, so
            // it leaves by the same exit below as a failed clipboard read.
            if (auto ok = check_clipboard_image_size(image->width, image->height); !ok)
                image = Unexpected{std::move(ok).error()};
        }
        if (!image)
            return Task::done(msg::ClipboardImagePasted{item_id, Unexpected{image.error()}});
        // The folder and the ID are copied because the captures of this callback are const, while
        // the image is its own parameter and can be moved, which spares a copy of the pixels.
        return Task::blocking(
            [hidden_folder, item_id, now, image = std::move(*image)]() -> Message {
                auto saved = save_pasted_image(hidden_folder, item_id, image.width, image.height,
                                               image.rgba, now);
                // Only a failure in this step gets the "Save failed: " prefix; clipboard and size
                // errors go out in their own words.
                if (!saved)
                    return msg::ClipboardImagePasted{
                        item_id, Unexpected{"Save failed: " + saved.error().display()}};
                return msg::ClipboardImagePasted{item_id, std::move(*saved)};
            });
    });
}

}  // namespace varnolith::tasks
