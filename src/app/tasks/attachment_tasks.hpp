#pragma once

// The attachment actions' tasks: the open-file dialog, the copy of the chosen file, the system
// opener and the clipboard's picture stored as a PNG.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/update/update.hpp"
#include "base/result.hpp"
#include "models/time.hpp"

namespace varnolith::tasks {

// The open-file dialog; answers AttachmentFilePicked with the item ID and the path or none.
Task pick_attachment_file_task(std::string item_id);

// Copies the file into the item's folder on the blocking pool; answers AttachmentFileCopied with
// the record or the error's display text.
Task copy_attachment_task(std::filesystem::path hidden_folder, std::string item_id,
                          std::filesystem::path source, Timestamp now);

// Runs a program and gives its exit status; tests hand in a fake.
using ProgramRunner = std::function<Result<int, std::string>(const std::vector<std::string>&)>;

// Hands the file to xdg-open as its one argument, on the blocking pool: answers Ignored, or
// ShowToast "Failed to open file: {}" when the opener could not start or exited non-zero.
Task open_attachment_task(std::filesystem::path file, ProgramRunner run);
Task open_attachment_task(std::filesystem::path file);

// Reads the clipboard's picture on the main thread, then stores it as the item's
// "paste-<time>.png" on the blocking pool; answers ClipboardImagePasted with the record or the
// error text.
Task paste_clipboard_image_task(std::filesystem::path hidden_folder, std::string item_id,
                                Timestamp now);

}  // namespace varnolith::tasks
