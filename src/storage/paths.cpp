/*
 * Decides which strings may become a path component and builds a channel's folders from them. The
 * four folder functions share `kind_folder`, which runs the channel name through the check before
 * joining. Nothing here touches the disk, so a returned folder need not exist.
 */
#include "storage/paths.hpp"

#include <algorithm>

#include "models/yaml/read_error.hpp"
#include "models/yaml/text_form.hpp"

namespace varnolith {

bool is_plain_component(std::string_view name) {
    // The leading-dot test covers "." and ".." as well as hidden names.
    if (name.empty() || name.front() == '.') return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        // Where char is signed, the bytes of non-ASCII letters are negative and would pass for
        // control characters without this cast.
        const auto b = static_cast<unsigned char>(c);
        return c == '/' || c == '\\' || b < 0x20 || b == 0x7F;
    });
}

Result<void, StorageError> check_plain_component(std::string_view name, std::string_view what) {
    if (is_plain_component(name)) return {};
    std::string shown;
    // The refused name may hold control characters or broken UTF-8, so it is quoted, or replaced
    // by a fixed text, before it enters the message.
    yaml::append_double_quoted(shown,
                               yaml::is_valid_utf8(name) ? yaml::excerpt(name) : "(not UTF-8)");
    return Unexpected{StorageError::invalid_structure(
        std::string(what) + " " + shown +
        " cannot be used as a file name: it must be one plain name without '/', '\\', control "
        "characters or a leading '.'")};
}

namespace {
FolderResult kind_folder(const std::filesystem::path& base, std::string_view folder,
                         std::string_view kind) {
    if (auto ok = check_plain_component(folder, "Channel folder"); !ok)
        return Unexpected{std::move(ok).error()};
    return base / folder / kind;
}
}  // namespace

FolderResult epics_folder(const std::filesystem::path& base, std::string_view folder) {
    return kind_folder(base, folder, "epics");
}
FolderResult issues_folder(const std::filesystem::path& base, std::string_view folder) {
    return kind_folder(base, folder, "issues");
}
FolderResult bugs_folder(const std::filesystem::path& base, std::string_view folder) {
    return kind_folder(base, folder, "bugs");
}
FolderResult notes_folder(const std::filesystem::path& base, std::string_view folder) {
    return kind_folder(base, folder, "notes");
}

std::string channel_folder_for(std::span<const Channel> channels,
                               const std::optional<std::string>& channel_id) {
    if (channel_id) {
        const auto it = std::find_if(channels.begin(), channels.end(),
                                     [&](const Channel& c) { return c.id == *channel_id; });
        // The alias is returned unchecked; `kind_folder` tests it when a path is built.
        if (it != channels.end()) return it->alias;
    }
    return "default";
}

std::string file_name_or_default(const std::filesystem::path& path) {
    const std::filesystem::path name = path.filename();
    const std::string& text = name.native();
    if (text.empty() || text == "." || text == ".." || !yaml::is_valid_utf8(text)) return "file";
    return text;
}

}  // namespace varnolith
