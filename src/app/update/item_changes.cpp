#include "app/update/item_changes.hpp"

#include "storage/layout.hpp"

namespace varnolith {

std::optional<std::filesystem::path> open_data_folder(const App& app) {
    if (!app.project || !app.project_path) return std::nullopt;
    return data_folder(*app.project_path);
}

void notify_save_failure(App& app, const UpdateContext& ctx, std::string_view kind_word,
                         const StorageError& error) {
    notify(app, ctx, "Failed to save " + std::string(kind_word) + ": " + error.display(),
           ToastLevel::Error);
}

}  // namespace varnolith
