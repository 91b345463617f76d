/*
 * Keeps the notes part of the application state consistent: the open note's text and preview, the
 * folder its channel points to, and the stored paths after a move. Each text change raises a
 * generation number, and the preview carries the number it was built from, so a mismatch shows it
 * is stale. Path tests work on whole components, and the code that follows a moved entry relies on
 * them to decide which stored paths to rewrite.
 */
#include "app/state/note_state.hpp"

#include <algorithm>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include "app/state/app.hpp"
#include "markdown/note_blocks.hpp"
#include "models/text_helpers.hpp"
#include "models/yaml/text_form.hpp"
#include "storage/layout.hpp"
#include "storage/paths.hpp"

namespace varnolith {

namespace fs = std::filesystem;

namespace {

// The pointer leads into `app.channels` and holds only until that list changes.
const Channel* channel_with_id(const App& app, const std::optional<std::string>& id) {
    if (!id) return nullptr;
    const auto it = std::find_if(app.channels.begin(), app.channels.end(),
                                 [&](const Channel& c) { return c.id == *id; });
    return it == app.channels.end() ? nullptr : &*it;
}

}  // namespace

void clear_note_drag(App& app) {
    app.dragged_note.reset();
    app.note_drop_target.reset();
}

void toggle_note_folder(App& app, const fs::path& path) {
    // `erase` returns how many entries it removed; zero means the folder was closed, so it is
    // opened.
    if (!app.expanded_note_folders.erase(path)) app.expanded_note_folders.insert(path);
}

void clear_note_selection(App& app) {
    // Goes through the setter so that the generation rises and an older preview no longer matches.
    set_note_text(app, std::nullopt);
    app.note_saved_text.reset();
    app.note_read_error.reset();
    app.note_loading = false;
    app.note_saving = false;
}

bool note_has_unsaved_changes(const App& app) {
    // While either text is absent, as after clearing, the note counts as unchanged.
    return app.note_text && app.note_saved_text &&
           without_trailing_space(*app.note_text) != without_trailing_space(*app.note_saved_text);
}

void set_note_text(App& app, std::optional<std::string> text) {
    app.note_text = std::move(text);
    ++app.note_text_generation;
}

void refresh_note_preview(App& app) {
    if (app.note_edit_mode || !app.note_text) return;
    if (app.note_preview && app.note_preview->generation == app.note_text_generation) return;
    // A new preview replaces the old one instead of altering it, so a holder of the earlier
    // pointer keeps a complete, unchanged preview.
    app.note_preview = std::make_shared<const NotePreview>(
        NotePreview{app.note_text_generation, build_note_blocks(*app.note_text)});
}

std::optional<std::string> notes_channel_folder(const App& app) {
    // A selected id that matches no channel falls through to the default, just as no selection
    // does.
    if (const Channel* selected = channel_with_id(app, app.selected_channel_id))
        return selected->alias;
    if (app.project)
        if (const Channel* fallback =
                channel_with_id(app, app.project->settings.default_channel_id))
            return fallback->alias;
    if (!app.channels.empty()) return app.channels.front().alias;
    return std::nullopt;
}

Result<fs::path, std::string> current_notes_folder(const App& app) {
    if (!app.project_path) return Unexpected{std::string("No project loaded")};
    auto folder =
        notes_folder(data_folder(*app.project_path), notes_channel_folder(app).value_or("default"));
    if (!folder) return Unexpected{folder.error().display()};
    return *folder;
}

fs::path notes_folder_holding(const App& app, const fs::path& path) {
    if (app.project_path) {
        const fs::path data = data_folder(*app.project_path);
        const fs::path relative = path.lexically_relative(data);
        auto part = relative.begin();
        // For `<data>/web/notes/a.md` the relative path is `web/notes/a.md`, giving
        // `<data>/web/notes`. A path outside the data folder starts with "..", which is no plain
        // name, and ends at the fallback below.
        if (!relative.empty() && part != relative.end() && is_plain_component(part->native())) {
            const fs::path channel = *part;
            if (++part != relative.end() && *part == "notes") return data / channel / "notes";
        }
    }
    // Without a usable current folder the result is an empty path, not an error.
    return current_notes_folder(app).value_or(fs::path());
}

std::optional<std::string> note_name_error(std::string_view name) {
    if (trim_unicode(name).empty() || is_plain_component(name)) return std::nullopt;
    return std::string("Use one name without \"/\", \"\\\", control characters or a leading \".\"");
}

std::string entry_name_or(const fs::path& path, std::string_view fallback) {
    const fs::path name = path.filename();
    // A path ending in a slash has an empty last component, so it gets the fallback too.
    if (name.empty() || name == "." || name == ".." || !yaml::is_valid_utf8(name.native()))
        return std::string(fallback);
    return name.native();
}

bool path_within(const fs::path& path, const fs::path& folder) {
    auto p = path.begin();
    for (const fs::path& part : folder) {
        // A trailing slash adds an empty component; skipping it lets "notes/" match like "notes".
        // Since whole components are compared, "notes2/a" is not within "notes". An empty folder
        // contains any path.
        if (part.empty()) continue;
        if (p == path.end() || *p != part) return false;
        ++p;
    }
    return true;
}

std::optional<fs::path> moved_path(const fs::path& path, const fs::path& from, const fs::path& to) {
    if (!path_within(path, from)) return std::nullopt;
    const fs::path rest = path.lexically_relative(from);
    // Moving `notes/a` to `notes/b` turns `notes/a/x.md` into `notes/b/x.md`. For the moved entry
    // itself the rest is ".", and appending that would give `notes/b/.`, which does not compare
    // equal to `notes/b`.
    return rest.empty() || rest == "." ? to : to / rest;
}

namespace {

// An unset path or one outside `from` is left alone and reported as not moved.
bool follow(std::optional<fs::path>& path, const fs::path& from, const fs::path& to) {
    if (!path) return false;
    auto moved = moved_path(*path, from, to);
    if (!moved) return false;
    path = std::move(*moved);
    return true;
}

void follow_all(std::unordered_set<fs::path>& paths, const fs::path& from, const fs::path& to) {
    // Collected first because inserting while walking the set may rehash it and invalidate the
    // iterator.
    std::vector<fs::path> inside;
    for (const fs::path& p : paths)
        if (path_within(p, from)) inside.push_back(p);
    for (const fs::path& p : inside) {
        paths.erase(p);
        // Has a value here, since each collected path passed the same `path_within` test.
        paths.insert(*moved_path(p, from, to));
    }
}

}  // namespace

FollowedMove follow_moved_note_entry(App& app, const fs::path& from, const fs::path& to) {
    FollowedMove followed;
    followed.note = follow(app.open_note_path, from, to);
    followed.file = follow(app.open_file_path, from, to);
    // The results of the dialog paths are dropped; only the open note and file are reported to the
    // caller.
    follow(app.folder_dialog.path, from, to);
    follow(app.new_note_dialog.parent, from, to);
    follow(app.new_folder_dialog.parent, from, to);
    follow_all(app.expanded_note_folders, from, to);
    follow_all(app.expanded_file_folders, from, to);
    return followed;
}

}  // namespace varnolith
