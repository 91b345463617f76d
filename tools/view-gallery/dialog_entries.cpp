/*
 * Supplies the invalid file list, the command palette and the feature request dialog in their
 * various states. These views are called directly with small values, without an App around them.
 * The sample data is built once, when dialog_entries runs, and each callback keeps its own copy,
 * so it stays valid after the function has returned. The helper functions pair such data with a
 * name and a picture size.
 */
#include <optional>
#include <string>
#include <vector>

#include "gallery.hpp"
#include "views/feature_request/feature_request_modal.hpp"
#include "views/invalid_files/invalid_files_view.hpp"
#include "views/palette/command_palette_view.hpp"

namespace varnolith::gallery {
namespace {

// The paths of broken files, expanded rows and the open editor are all built from this folder,
// because they have to compare equal to refer to the same file.
const std::filesystem::path folder = "/home/dev/shop/.varnolith/default";

// One broken file for each of issue, bug and epic. The messages grow from a short one to one long
// enough to be worth expanding.
std::vector<InvalidItemFile> broken_files() {
    return {
        {folder / "issues/SHOP-014.yaml", "issue",
         "Invalid YAML at line 3, column 9: mapping values are not allowed in this context"},
        {folder / "bugs/BUG-002.yaml", "bug", "missing field `title` at line 1 column 1"},
        {folder / "epics/EP-003.yaml", "epic",
         "Invalid YAML at line 12, column 1: did not find expected key while parsing a block "
         "mapping that started at line 2, column 1"},
    };
}

// Fills the concrete type and converts it to WorkItem on return, so that issues, epics and bugs
// can share one list.
template <class Item>
WorkItem recent(std::string id, std::string title) {
    Item record;
    record.id = std::move(id);
    record.title = std::move(title);
    return record;
}

// Only the form varies between entries. The description text is fixed inside the callback, so even
// the blank entry has one and just its title is empty.
Entry feature_request_entry(std::string name, std::string title, bool submitting = false,
                            std::optional<std::string> error = std::nullopt) {
    const FeatureRequestForm form{.title = std::move(title),
                                  .error = std::move(error),
                                  .visible = true,
                                  .submitting = submitting};
    return {std::move(name), {1200, 800}, [form] {
                return feature_request_modal(
                    form,
                    ui::EditorContent("Let a saved filter be the board's default, so that the "
                                      "team opens the same view.\n"),
                    TextSize::Medium);
            }};
}

Entry invalid_files_entry(std::string name, std::vector<InvalidItemFile> files,
                          InvalidFileEditor editor) {
    // The arguments are taken by value and moved into the callback, which owns them from then on.
    // It gives the view the same data on each draw.
    return {std::move(name), {1200, 800}, [files = std::move(files), editor = std::move(editor)] {
                return invalid_files_view(files, editor, TextSize::Medium);
            }};
}

}  // namespace

Entries dialog_entries() {
    InvalidFileEditor expanded;
    // Has to match a path in broken_files exactly; this is the epic with the longest message.
    expanded.expanded_paths.insert(folder / "epics/EP-003.yaml");
    InvalidFileEditor editing;
    editing.open_path = folder / "issues/SHOP-014.yaml";
    editing.content = ui::EditorContent(
        "issue:\n  id: SHOP-014\n  title: Checkout: total ignores discounts\n  status: todo\n");
    std::vector<InvalidItemFile> many;
    // Four rounds of three files give twelve rows. Paths repeat, so this list is for testing
    // length and not for expanding or opening a row.
    for (int i = 0; i < 4; ++i)
        for (const auto& f : broken_files()) many.push_back(f);

    // Six records of mixed kinds. The last title marks the one that is meant to stay out of the
    // recents list, so keep it in sixth place when adding records.
    const std::vector<WorkItem> recents = {
        recent<Issue>("SHOP-014", "Checkout total ignores discounts"),
        recent<Epic>("EP-003", "Payments overhaul"),
        recent<Bug>("BUG-002", "Cart badge shows stale count"),
        recent<Issue>("SHOP-009", "Remember the last shipping address"),
        recent<Bug>("BUG-011", "Search field loses focus after typing"),
        recent<Issue>("SHOP-001", "Sixth: not listed"),
    };
    return {
        invalid_files_entry("invalid-files-list", broken_files(), {}),
        invalid_files_entry("invalid-files-expanded", broken_files(), expanded),
        invalid_files_entry("invalid-files-many", many, {}),
        invalid_files_entry("invalid-files-editor", broken_files(), editing),
        invalid_files_entry("invalid-files-empty", {}, {}),
        {"palette-no-recents",
         {1200, 800},
         [] { return command_palette_view("", {}, TextSize::Medium); }},
        {"palette-recents",
         {1200, 800},
         [recents] {
             // Recent items go in the first list together with an empty query.
             return command_palette_view("", {recents, {}, 2}, TextSize::Medium);
         }},
        {"palette-results",
         {1200, 800},
         [recents] {
             // The same records go in the second list, as results, together with a typed query.
             return command_palette_view("s", {{}, recents, 1}, TextSize::Medium);
         }},
        {"palette-no-results",
         {1200, 800},
         [] { return command_palette_view("zzz", {}, TextSize::Medium); }},
        feature_request_entry("feature-request-blank", ""),
        feature_request_entry("feature-request-editing", "Saved filters on the board"),
        feature_request_entry("feature-request-submitting", "Saved filters on the board", true),
        feature_request_entry("feature-request-failed", "Saved filters on the board", false,
                              "Request timed out"),
    };
}

}  // namespace varnolith::gallery
