/*
 * Maps each kind of item to its record type and to the names, list and storage functions that go
 * with it, all fixed at compile time. Generic code takes the record type as a template parameter
 * and reads the rest from ItemKind; code that has only the runtime ItemType goes through
 * with_item_kind first to get that type.
 */
#pragma once

// What the update function needs per item kind, so one arm body serves epics, issues and bugs.

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/state/app.hpp"
#include "app/tasks/item_tasks.hpp"
#include "storage/item_documents.hpp"
#include "storage/item_files.hpp"

namespace varnolith {

// Declared without a body, so using a type that has no specialisation fails to compile. A new kind
// needs its own specialisation with the same member names.
template <class Item>
struct ItemKind;

// Reads one item file, keeping the record without its document header.
template <class Item, auto LoadDocument, auto Member>
Result<Item, StorageError> load_item(const std::filesystem::path& file) {
    // The loader and the member to keep are template arguments, so each kind gets a plain function
    // taking just a path. A load error is passed on unchanged; otherwise the record is moved out
    // of the local document, which is then discarded.
    auto document = LoadDocument(file);
    if (!document) return Unexpected{std::move(document).error()};
    return std::move((*document).*Member);
}

template <>
struct ItemKind<Issue> {
    static constexpr ItemType type = ItemType::Issue;
    // The lower-case form fits inside a sentence, as in "Failed to save issue", and the
    // capitalised one starts a notice, as in "Issue created".
    static constexpr std::string_view word = "issue";
    static constexpr std::string_view noun = "Issue";
    static constexpr std::string_view folder = "issues";
    // The two overloads let callers with a const App read the list while others can change it.
    // Both return the list in App itself, not a copy.
    static std::vector<Issue>& list(App& app) { return app.issues; }
    static const std::vector<Issue>& list(const App& app) { return app.issues; }
    static constexpr auto save = save_issue;
    static constexpr auto save_new = save_new_issue;
    static constexpr auto archive = archive_issue;
    static constexpr auto save_task = tasks::save_issue_task;
    static constexpr auto load = load_item<Issue, load_issue_file, &IssueFile::issue>;
};

template <>
struct ItemKind<Bug> {
    static constexpr ItemType type = ItemType::Bug;
    static constexpr std::string_view word = "bug";
    static constexpr std::string_view noun = "Bug";
    static constexpr std::string_view folder = "bugs";
    static std::vector<Bug>& list(App& app) { return app.bugs; }
    static const std::vector<Bug>& list(const App& app) { return app.bugs; }
    static constexpr auto save = save_bug;
    static constexpr auto save_new = save_new_bug;
    static constexpr auto archive = archive_bug;
    static constexpr auto save_task = tasks::save_bug_task;
    static constexpr auto load = load_item<Bug, load_bug_file, &BugFile::bug>;
};

template <>
struct ItemKind<Epic> {
    static constexpr ItemType type = ItemType::Epic;
    static constexpr std::string_view word = "epic";
    static constexpr std::string_view noun = "Epic";
    static constexpr std::string_view folder = "epics";
    static std::vector<Epic>& list(App& app) { return app.epics; }
    static const std::vector<Epic>& list(const App& app) { return app.epics; }
    static constexpr auto save = save_epic;
    static constexpr auto save_new = save_new_epic;
    static constexpr auto archive = archive_epic;
    static constexpr auto save_task = tasks::save_epic_task;
    static constexpr auto load = load_item<Epic, load_epic_file, &EpicFile::epic>;
};

// Calls `f` with a value of `std::type_identity<Item>` for the record type of `kind`.
template <class F>
decltype(auto) with_item_kind(ItemType kind, F&& f) {
    // The callable is compiled for all three record types whichever one is chosen, and must return
    // the same type for each. Epic is handled after the switch, so every path returns a value.
    switch (kind) {
        case ItemType::Issue:
            return f(std::type_identity<Issue>{});
        case ItemType::Bug:
            return f(std::type_identity<Bug>{});
        case ItemType::Epic:
            break;
    }
    return f(std::type_identity<Epic>{});
}

// The first record with that id, or none.
template <class Item>
Item* find_item(std::vector<Item>& items, std::string_view id) {
    // Searches from the front, so the cost grows with the list. The pointer refers into the
    // vector: adding or erasing items can leave it dangling, so look the item up again after such
    // a change.
    auto found =
        std::find_if(items.begin(), items.end(), [&](const Item& i) { return i.id == id; });
    return found == items.end() ? nullptr : &*found;
}

}  // namespace varnolith
