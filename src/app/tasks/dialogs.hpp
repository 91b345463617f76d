#pragma once

// Native file dialogs as tasks: the dialog may stay open for as long as the user likes, and its
// answer comes back as one message holding the chosen path, or none when it was cancelled.

#include <filesystem>
#include <functional>
#include <optional>

#include "app/update/update.hpp"

namespace varnolith::tasks {

using PathAnswer = std::function<Message(std::optional<std::filesystem::path>)>;

// The choose-folder dialog that picks a project's folder, titled "Select Project Folder";
// `answer` builds the message from the folder or none.
Task pick_folder_dialog(PathAnswer answer);

// The open-file dialog without title or filters.
Task pick_file_dialog(PathAnswer answer);

}  // namespace varnolith::tasks
