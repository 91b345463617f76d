#include <gtest/gtest.h>

#include <functional>

#include "app/message/items.hpp"
#include "read_helpers.hpp"
#include "titled_item.hpp"
#include "update_helpers.hpp"

namespace varnolith::test {
namespace {

using test::PrintTo;
using test::titled;

// The three kinds run the same rule on their own list.
struct SavedCase {
    const char* name;
    std::function<Message(std::string id, std::string title)> saved;
    std::function<Message(std::string error)> failed;
    std::function<std::vector<std::string>(const App&)> titles;
    std::string error_text;
};

template <class Item>
std::vector<std::string> titles_of(const std::vector<Item>& list) {
    std::vector<std::string> out;
    for (const Item& i : list) out.push_back(i.id + " " + i.title);
    return out;
}

const SavedCase saved_cases[] = {
    {"issue", [](auto id, auto t) { return Message{msg::IssueSaved{titled<Issue>(id, t)}}; },
     [](auto e) { return Message{msg::IssueSaved{Unexpected{e}}}; },
     [](const App& a) { return titles_of(a.issues); }, "Failed to save issue: disk full"},
    {"bug", [](auto id, auto t) { return Message{msg::BugSaved{titled<Bug>(id, t)}}; },
     [](auto e) { return Message{msg::BugSaved{Unexpected{e}}}; },
     [](const App& a) { return titles_of(a.bugs); }, "Failed to save bug: disk full"},
    {"epic", [](auto id, auto t) { return Message{msg::EpicSaved{titled<Epic>(id, t)}}; },
     [](auto e) { return Message{msg::EpicSaved{Unexpected{e}}}; },
     [](const App& a) { return titles_of(a.epics); }, "Failed to save epic: disk full"},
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

TEST_P(ItemSaved, AKnownIdKeepsTheListedCopy) {
    Driver d;
    d.app.issues.push_back(titled<Issue>("X-1", "Edited in the app"));
    d.app.bugs.push_back(titled<Bug>("X-1", "Edited in the app"));
    d.app.epics.push_back(titled<Epic>("X-1", "Edited in the app"));
    open_dialog(d.app);
    d.run(GetParam().saved("X-1", "Copy from the task"));
    EXPECT_EQ(GetParam().titles(d.app), std::vector<std::string>{"X-1 Edited in the app"});
    EXPECT_TRUE(d.app.create_item_open);
    EXPECT_TRUE(d.app.toasts.empty());
}

TEST_P(ItemSaved, AFailureIsNotifiedAndChangesNothingElse) {
    Driver d;
    open_dialog(d.app);
    const CreateItemForm typed = d.app.item_form;
    d.run(GetParam().failed("disk full"));
    ASSERT_EQ(d.app.toasts.size(), 1u);
    EXPECT_EQ(d.app.toasts[0].text, GetParam().error_text);
    EXPECT_EQ(d.app.toasts[0].level, ToastLevel::Error);
    EXPECT_TRUE(GetParam().titles(d.app).empty());
    EXPECT_TRUE(d.app.create_item_open);
    EXPECT_EQ(d.app.item_form, typed);
}

INSTANTIATE_TEST_SUITE_P(ItemsUpdate, ItemSaved, testing::ValuesIn(saved_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

}  // namespace
}  // namespace varnolith::test
