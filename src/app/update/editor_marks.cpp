#include "app/update/editor_marks.hpp"

#include <filesystem>
#include <system_error>

#include "app/state/app.hpp"

namespace varnolith {

void refresh_after_save(App& app) {
    if (!app.editor_file_path) return;
    std::error_code ec;
    const auto modified = std::filesystem::last_write_time(*app.editor_file_path, ec);
    if (ec) return;
    app.editor_file_modified = modified;
}

}  // namespace varnolith
