#pragma once

// The small operations on the notes part of `App` that the update function calls, and where the
// notes of the open project live.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.hpp"

namespace varnolith {

struct App;

void clear_note_drag(App& app);
void toggle_note_folder(App& app, const std::filesystem::path& path);
// Empties the open note's texts and error and ends its read and save; the path and the edit
// mode are the caller's.
void clear_note_selection(App& app);
// Both texts present and different once trailing white space is set aside.
bool note_has_unsaved_changes(const App& app);

// Every change of the open note's text goes through here, so the preview knows it is stale.
void set_note_text(App& app, std::optional<std::string> text);
// Builds the preview of the current text when it is shown (outside edit mode) and out of date.
void refresh_note_preview(App& app);

// The alias of the selected channel, else of the project's default channel, else of the first
// channel; none when there is no channel.
std::optional<std::string> notes_channel_folder(const App& app);
// `<project>/.varnolith/<channel folder or "default">/notes`; fails without a project or when
// the alias cannot be a folder name.
Result<std::filesystem::path, std::string> current_notes_folder(const App& app);
// The notes folder a path of the open project lies in (whichever channel's), else the current
// one: the store then refuses the path as lying outside it.
std::filesystem::path notes_folder_holding(const App& app, const std::filesystem::path& path);

// The reason a typed note, folder or new name cannot be used; none when it can, and for a blank
// name, which only keeps the button disabled.
std::optional<std::string> note_name_error(std::string_view name);

// The path's last component when it is UTF-8 text, else `fallback`.
std::string entry_name_or(const std::filesystem::path& path, std::string_view fallback);

// True when `path` is `folder` or lies below it, compared component by component.
bool path_within(const std::filesystem::path& path, const std::filesystem::path& folder);

// `path` re-rooted from `from` to `to` when it is `from` or lies below it; none otherwise.
std::optional<std::filesystem::path> moved_path(const std::filesystem::path& path,
                                                const std::filesystem::path& from,
                                                const std::filesystem::path& to);

// After an entry of the notes folder moved from `from` to `to`: the open note, the open file of
// the Files view, the dialogs' folders and the open folders that lay inside it follow it. Says
// whether the open note and the open file moved.
struct FollowedMove {
    bool note = false;
    bool file = false;
};
FollowedMove follow_moved_note_entry(App& app, const std::filesystem::path& from,
                                     const std::filesystem::path& to);

}  // namespace varnolith
