/*
 * Drives rendered buttons with simulated pointer input and checks which messages come out. A test
 * shows a tree in the Harness, finds a target by its label, clicks or presses there and reads what
 * was sent with take. Points are looked up after show, since they depend on the layout of the tree
 * shown.
 */
#include <gtest/gtest.h>

#include "harness.hpp"

namespace varnolith::ui::qt::test {
namespace {

// Without on_press the button has no message and counts as disabled, which is the only difference
// between the two forms.
El buttons(bool enabled) {
    auto save = button<Msg>(text("Save"));
    if (enabled) save.on_press(Msg{"save"});
    return column<Msg>({text("Title"), std::move(save)}).padding(20).spacing(10);
}

TEST(RenderedButton, SendsItsMessageOnClick) {
    Harness h;
    h.show(buttons(true));
    h.click(h.center_of("Save"));
    EXPECT_EQ(h.take(), std::vector<std::string>{"save"});
}

TEST(RenderedButton, DisabledSendsNothing) {
    Harness h;
    h.show(buttons(false));
    h.click(h.center_of("Save"));
    EXPECT_TRUE(h.take().empty());
}

TEST(RenderedButton, SendsTheMessageOfTheLatestPass) {
    Harness h;
    auto view = [](const std::string& what) {
        return column<Msg>(
            {row<Msg>({text("Unchanged"), button<Msg>(text("Go")).on_press(Msg{what})})});
    };
    h.show(view("first"));
    // This view differs from the first in the button's message alone, so a pass that skipped the
    // button as unchanged would still send "first".
    h.show(view("second"));
    h.click(h.center_of("Go"));
    EXPECT_EQ(h.take(), std::vector<std::string>{"second"});
}

TEST(RenderedButton, HoverAndPressChangeItsStatusWithoutAMessage) {
    Harness h;
    h.show(buttons(true));
    // The label has a widget of its own inside the button's, and the hover and press status is
    // kept by the button, its parent.
    NodeWidget* save = h.widget_with_text("Save")->parent_node();
    h.move(h.center_of("Save"));
    EXPECT_TRUE(save->hovered());
    h.press(h.center_of("Save"));
    EXPECT_TRUE(save->pressed());
    EXPECT_TRUE(h.take().empty());  // a button sends on release, not on press
    // The pointer leaves while the button is still held down; hovering has to end all the same.
    h.move(h.center_of("Title"));
    EXPECT_FALSE(save->hovered());
}

TEST(RenderedButton, PressAndReleaseMustHitTheSameButton) {
    Harness h;
    h.show(row<Msg>({button<Msg>(text("One")).on_press(Msg{"one"}),
                     button<Msg>(text("Two")).on_press(Msg{"two"})})
               .spacing(40));
    h.move(h.center_of("One"));
    h.press(h.center_of("One"));
    h.move(h.center_of("Two"));
    // "One" got the press and "Two" the release, so neither had a whole click and neither may
    // send.
    h.release(h.center_of("Two"));
    EXPECT_TRUE(h.take().empty());
}

TEST(RenderedButton, InnermostButtonCapturesThePress) {
    // A click-catching backdrop around a card: the card's own button fires alone; the card's empty
    // area belongs to the backdrop.
    Harness h;
    auto card = container<Msg>(column<Msg>({text("Card title"),
                                            button<Msg>(text("Inner")).on_press(Msg{"inner"})})
                                   .padding(20))
                    .width(200)
                    .height(150);
    // The backdrop is itself a button that fills the window without padding, so the card and its
    // inner button lie inside it.
    h.show(
        button<Msg>(container<Msg>(std::move(card)).width(Fill).height(Fill).center_x().center_y())
            .padding(0)
            .width(Fill)
            .height(Fill)
            .on_press(Msg{"backdrop"}));
    h.click(h.center_of("Inner"));
    EXPECT_EQ(h.take(), std::vector<std::string>{"inner"});
    // The title takes no press of its own, so the click goes to the nearest button around it, the
    // backdrop.
    h.click(h.center_of("Card title"));
    EXPECT_EQ(h.take(), std::vector<std::string>{"backdrop"});
}

}  // namespace
}  // namespace varnolith::ui::qt::test
