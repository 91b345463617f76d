/*
 * Builds issues, bugs and epics in the default channel and keeps two copies of each, one in the
 * app's list and one in a YAML file. The templates choose the list by item type, while the
 * overloads of write() choose the matching save function. Changing a listed item does not touch
 * its file until write() is called.
 */
#pragma once

// An open project with helpers to place items on disk and in the lists, and read them back.

#include <string>

#include "channels_fixture.hpp"
#include "storage/item_documents.hpp"
#include "storage/item_files.hpp"

namespace varnolith::test {

struct ItemsProject : OpenProject {
    // In the default channel, in memory and on disk, updated at the driver's clock.
    template <class Item>
    Item& add(std::string id, std::string title = "Title") {
        // The file is written before the item moves into the list. The returned reference points
        // into a vector, so a later add() of the same kind may leave it dangling; finish changing
        // the item first.
        Item item;
        item.id = std::move(id);
        item.title = std::move(title);
        item.workflow.status = "backlog";
        item.relationships.channel_id = "default";
        item.timestamps.created_at = d.clock.now();
        item.timestamps.updated_at = d.clock.now();
        write(item);
        auto& list = list_of<Item>();
        list.push_back(std::move(item));
        return list.back();
    }

    void write(const Issue& item) { EXPECT_TRUE(save_issue(data, item, d.app.channels)); }
    void write(const Bug& item) { EXPECT_TRUE(save_bug(data, item, d.app.channels)); }
    void write(const Epic& item) { EXPECT_TRUE(save_epic(data, item, d.app.channels)); }

    std::filesystem::path file(std::string_view folder, const std::string& id) const {
        // The folder "default" matches the channel_id that add() sets; an item in another channel
        // would not be found here.
        return data / "default" / folder / (id + ".yaml");
    }
    std::filesystem::path issue_file(const std::string& id) const { return file("issues", id); }
    std::filesystem::path bug_file(const std::string& id) const { return file("bugs", id); }
    std::filesystem::path epic_file(const std::string& id) const { return file("epics", id); }

    Issue read_issue(const std::string& id) const {
        return read(load_issue_file(issue_file(id))).issue;
    }
    Bug read_bug(const std::string& id) const { return read(load_bug_file(bug_file(id))).bug; }
    Epic read_epic(const std::string& id) const { return read(load_epic_file(epic_file(id))).epic; }

    template <class Item>
    std::vector<Item>& list_of() {
        // A type other than Issue or Bug falls through to the epics.
        if constexpr (std::is_same_v<Item, Issue>)
            return d.app.issues;
        else if constexpr (std::is_same_v<Item, Bug>)
            return d.app.bugs;
        else
            return d.app.epics;
    }

    // PRO-1 "Mine", described "About", written to its file; the caller opens it in the editor.
    Issue& add_mine() {
        Issue& issue = add<Issue>("PRO-1", "Mine");
        issue.description = "About\n";
        write(issue);
        return issue;
    }

    template <class Item>
    std::vector<std::string> ids_of() {
        std::vector<std::string> ids;
        for (const Item& i : list_of<Item>()) ids.push_back(i.id);
        return ids;
    }

private:
    template <class Document>
    static Document read(Result<Document, StorageError> loaded) {
        // EXPECT does not stop the test, so a failed load is reported and an empty document
        // returned instead of reading a missing value.
        EXPECT_TRUE(loaded.has_value()) << loaded.error().display();
        return loaded ? *loaded : Document{};
    }
};

}  // namespace varnolith::test
