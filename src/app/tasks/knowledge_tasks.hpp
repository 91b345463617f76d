#pragma once

// Background work of the knowledge view.

#include <filesystem>

#include "app/update/update.hpp"

namespace varnolith::tasks {

// Lists every pack of the project; answers msg::KnowledgePacksLoaded.
Task list_knowledge_packs_task(std::filesystem::path project);

// The open-file dialog of the Add File form; answers msg::UploadFilePicked.
Task pick_upload_file_task();

}  // namespace varnolith::tasks
