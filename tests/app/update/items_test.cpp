#include <gtest/gtest.h>

#include <functional>

#include "app/message/items.hpp"
#include "app/state/app.hpp"
#include "read_helpers.hpp"
#include "titled_item.hpp"
#include "update_helpers.hpp"

namespace varnolith::test {
namespace {

using test::PrintTo;
using test::titled;

// The three kinds run the same rule on their own list. `saved` answers a write of the record
// queued with `queued_title` that found the file with an outside description.
struct SavedCase {
    const char* name;
    std::function<Message(std::string id, std::string queued_title)> saved;
    std::function<Message(std::string id, ItemWriteOutcome outcome, std::string error)> unwritten;
    std::function<void(App&, std::string id, std::string title)> list;
    std::function<std::vector<std::string>(const App&)> titles;
    std::string word;
};

template <class Item>
std::vector<std::string> titles_of(const std::vector<Item>& list) {
    std::vector<std::string> out;
    for (const Item& i : list)
        out.push_back(i.id + " " + i.title + " / " + i.description.value_or(""));
    return out;
}

template <class Item, class Saved>
SavedCase saved_case(const char* name, std::vector<Item> App::*list) {
    return {name,
            [](std::string id, std::string queued_title) {
                const Item queued = titled<Item>(id, queued_title);
                Item written = queued;
                written.description = "Outside";
                return Message{Saved{ItemWrite<Item>{ItemWriteOutcome::Written, written, {}, {}},
                                     queued, true}};
            },
            [](std::string id, ItemWriteOutcome outcome, std::string error) {
                const Item queued = titled<Item>(id, "Queued");
                return Message{Saved{ItemWrite<Item>{outcome, queued, "/p/" + id + ".yaml", error},
                                     queued, true}};
            },
            [list](App& app, std::string id, std::string title) {
                (app.*list).push_back(titled<Item>(std::move(id), std::move(title)));
            },
            [list](const App& app) { return titles_of(app.*list); },
            name};
}

const SavedCase saved_cases[] = {
    saved_case<Issue, msg::IssueSaved>("issue", &App::issues),
    saved_case<Bug, msg::BugSaved>("bug", &App::bugs),
    saved_case<Epic, msg::EpicSaved>("epic", &App::epics),
};

// An open create dialog with something typed in it.
void open_dialog(App& app) {
    app.create_item_open = true;
    app.item_form.kind = ItemType::Bug;
    app.item_form.title = "Half typed";
    app.item_form.labels = {"ui"};
}

class ItemSaved : public testing::TestWithParam<SavedCase> {};

// A save answer comes from a background save of a listed item (a drop, a flow placement): it
// never adds an item, never replaces the listed copy and leaves the create dialog alone.
TEST_P(ItemSaved, AnAnswerForAnUnlistedItemIsDroppedAndTheDialogStays) {
    Driver d;
    open_dialog(d.app);
    const CreateItemForm typed = d.app.item_form;
    d.run(GetParam().saved("X-1", "Deleted meanwhile"));
    EXPECT_TRUE(GetParam().titles(d.app).empty());
    EXPECT_TRUE(d.app.create_item_open);
    EXPECT_EQ(d.app.item_form, typed);
    EXPECT_TRUE(d.app.toasts.empty());
}

// The list follows what the write found on disk; what changed in the list since the write was
// queued stays.
TEST_P(ItemSaved, TheListedCopyTakesTheFileAndKeepsLaterChanges) {
    Driver d;
    GetParam().list(d.app, "X-1", "Edited after queueing");
    open_dialog(d.app);
    d.run(GetParam().saved("X-1", "Queued"));
    EXPECT_EQ(GetParam().titles(d.app),
              std::vector<std::string>{"X-1 Edited after queueing / Outside"});
    EXPECT_TRUE(d.app.create_item_open);
    EXPECT_TRUE(d.app.toasts.empty());
}

TEST_P(ItemSaved, WhatWasNotWrittenIsSaid) {
    struct Case {
        ItemWriteOutcome outcome;
        std::string toast;
        bool row_stays;
        bool listed_invalid;
    };
    const Case cases[] = {
        {ItemWriteOutcome::Failed, "Failed to save " + GetParam().word + ": disk full", true,
         false},
        {ItemWriteOutcome::Gone, "X-1 was deleted outside; the change was not saved", false, false},
        {ItemWriteOutcome::Unreadable, "X-1 could not be read; the change was not saved: disk full",
         false, true},
    };
    for (const Case& c : cases) {
        Driver d;
        GetParam().list(d.app, "X-1", "Queued");
        open_dialog(d.app);
        const CreateItemForm typed = d.app.item_form;
        d.run(GetParam().unwritten("X-1", c.outcome, "disk full"));
        EXPECT_TRUE(d.app.create_item_open);
        EXPECT_EQ(d.app.item_form, typed);
        ASSERT_EQ(d.app.toasts.size(), 1u) << c.toast;
        EXPECT_EQ(d.app.toasts[0].text, c.toast);
        EXPECT_EQ(GetParam().titles(d.app).size(), c.row_stays ? 1u : 0u) << c.toast;
        EXPECT_EQ(d.app.invalid_files.size(), c.listed_invalid ? 1u : 0u) << c.toast;
    }
}

INSTANTIATE_TEST_SUITE_P(ItemsUpdate, ItemSaved, testing::ValuesIn(saved_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

}  // namespace
}  // namespace varnolith::test
