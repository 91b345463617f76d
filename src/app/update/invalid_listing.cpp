/*
 * Keeps `App.invalid_files` at one entry per path and the dialog's open flag in step with it.
 */
#include "app/update/invalid_listing.hpp"

#include <algorithm>

#include "app/state/app.hpp"

namespace varnolith {

void list_invalid_item_file(App& app, InvalidItemFile file) {
    auto& files = app.invalid_files;
    const auto known = std::find_if(files.begin(), files.end(),
                                    [&](const InvalidItemFile& f) { return f.path == file.path; });
    // A known path is replaced in place and leaves the dialog and its editor alone, so a repeated
    // report neither reopens a closed dialog nor disturbs an edit.
    if (known != files.end()) {
        *known = std::move(file);
        return;
    }
    files.push_back(std::move(file));
    app.invalid_files_open = true;
    reset_invalid_file_editor(app.invalid_file_editor);
}

void unlist_invalid_item_file(App& app, const std::filesystem::path& path) {
    std::erase_if(app.invalid_files, [&](const InvalidItemFile& f) { return f.path == path; });
    if (app.invalid_files.empty()) app.invalid_files_open = false;
}

}  // namespace varnolith
