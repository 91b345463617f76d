#pragma once

// Knowledge packs of the open project.

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/result.hpp"
#include "models/project/knowledge_manifest.hpp"

namespace varnolith::msg {

struct KnowledgePacksLoaded {
    Result<std::vector<KnowledgeManifest>, std::string> result;
};
// Opens the open-file dialog of the Add File form.
struct ChooseUploadFile {};
// None when the dialog was cancelled.
struct UploadFilePicked {
    std::optional<std::filesystem::path> path;
};

namespace knowledge {
using Any = std::variant<KnowledgePacksLoaded, ChooseUploadFile, UploadFilePicked>;
}

}  // namespace varnolith::msg
