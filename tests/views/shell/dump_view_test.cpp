/*
 * Checks the text form of an element tree, first without and then with the bounds of a window.
 * Both tests dump the same `small_view`, which mixes a lazy list, a text input, a pick list and a
 * button without a message. The first compares the whole dump, so a change in indentation, order
 * or message format shows there; the second looks for single lines.
 */
#include "views/shell/dump_view.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/message/create_item.hpp"
#include "app/message/project_opening.hpp"

namespace varnolith {
namespace {

using ui::Element;

// A welcome screen in small: recent projects in a lazy list, a form, and a control that cannot be
// used yet.
Element<Message> small_view() {
    // Shared with the row builder below, which runs after this function has returned; a reference
    // to a local vector would dangle by then.
    auto recents = std::make_shared<const std::vector<std::string>>(
        std::vector<std::string>{"shop", "blog", "tools"});
    return ui::column<Message>({
        ui::text("Recent"),
        ui::lazy_column<Message>(
            recents->size(), [](std::size_t) { return 900.0f; },
            [recents](std::size_t i) {
                // The row's index travels in the message, so "blog", the second name, has to print
                // as OpenRecentProject{index=1}.
                return ui::button<Message>(ui::text((*recents)[i]))
                    .on_press(msg::OpenRecentProject{i});
            }),
        ui::text_input<Message>("Title", "Fix login").id("new-title").on_input([](std::string t) {
            return Message{msg::NewItemTitleChanged{std::move(t)}};
        }),
        ui::pick_list<Message>(
            std::vector<std::string>{"Low", "High"}, std::optional<std::string>("High"),
            [](const std::string& p) {
                return msg::NewItemPriorityChanged{p == "High" ? Priority::High : Priority::Low};
            }),
        ui::button<Message>(ui::text("Request a Feature")),
    });
}

TEST(DumpView, PrintsTheTreeWithItsMessages) {
    // The lazy list prints its three rows as children although they are built on demand. For the
    // input and the pick list, the message shown is what their handler returns for the current
    // value: "Fix login" gives the title and "High" the priority. The last button has no on_press
    // and prints as disabled.
    EXPECT_EQ(dump_view(small_view()),
              "column\n"
              "  text \"Recent\"\n"
              "  lazy_column rows=3\n"
              "    button -> OpenRecentProject{index=0}\n"
              "      text \"shop\"\n"
              "    button -> OpenRecentProject{index=1}\n"
              "      text \"blog\"\n"
              "    button -> OpenRecentProject{index=2}\n"
              "      text \"tools\"\n"
              "  text_input #new-title value=\"Fix login\" placeholder=\"Title\" -> "
              "NewItemTitleChanged{title=\"Fix login\"}\n"
              "  pick_list options=[\"Low\", \"High\"] selected=\"High\" -> "
              "NewItemPriorityChanged{priority=High}\n"
              "  button (disabled)\n"
              "    text \"Request a Feature\"\n");
}

// A window's dump: each line ends with the bounds the window gives, after its message.
TEST(DumpView, EndsEachPlacedLineWithItsBounds) {
    const auto view = small_view();
    ui::Placement placement;
    // Gives bounds to one node and nullopt to the rest, so a single dump covers a placed line and
    // one without bounds.
    placement.bounds = [](const ui::Node& n) -> std::optional<ui::PixelBounds> {
        if (n.id == "new-title") return ui::PixelBounds{24, 310, 300, 28};
        return std::nullopt;
    };
    const std::string dump = dump_view(view.node(), {1200, 800}, placement);
    // The line breaks at both ends pin the whole line, with nothing after the bounds. {24, 310,
    // 300, 28} prints as position 24,310 and size 300x28.
    EXPECT_NE(dump.find("\n  text_input #new-title value=\"Fix login\" placeholder=\"Title\" -> "
                        "NewItemTitleChanged{title=\"Fix login\"} @24,310 300x28\n"),
              std::string::npos)
        << dump;
    // "Recent" got nullopt, so its line must end right after the text.
    EXPECT_NE(dump.find("\n  text \"Recent\"\n"), std::string::npos) << dump;
}

}  // namespace
}  // namespace varnolith
