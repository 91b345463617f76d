/*
 * Checks the sizes and positions that rows, columns and containers give their children. The layout
 * tests build a tree of test boxes, call layout on its root and only then read size and position
 * through the references that add returned. A position is relative to the direct parent. The last
 * test runs no layout: it reads the width and height that element builders take over from their
 * children.
 */
#include "ui/layout/flex.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "test_box.hpp"
#include "ui/element.hpp"

namespace varnolith::ui {
namespace {

using layout::BoxProps;
using layout::Limits;
using test::box;
using test::leaf;
using test::TestBox;

// Loose limits are an upper bound: a shrinking root may come out smaller than 800x600.
const Limits window = Limits::loose({800, 600});

TEST(FlexLayout, FillPortionsShareWhatFixedChildrenLeave) {
    auto row = box(TestBox::Kind::Row, {.width = Fill, .spacing = 10});
    auto& fixed = row->add(leaf(100, 20));
    auto& one = row->add(leaf(FillPortion(1), 20));
    auto& three = row->add(leaf(FillPortion(3), 20));
    row->layout(window);
    // 800 - 100 - 2 * 10 = 680, shared 1:3.
    EXPECT_FLOAT_EQ(fixed.size.width, 100);
    // The portions add up to 4, so one of them is 680 / 4 = 170 and three are 510.
    EXPECT_FLOAT_EQ(one.size.width, 170);
    EXPECT_FLOAT_EQ(three.size.width, 510);
    EXPECT_FLOAT_EQ(one.position.x, 110);
    // The second child's start, its width and one gap: 110 + 170 + 10.
    EXPECT_FLOAT_EQ(three.position.x, 290);
}

TEST(FlexLayout, SpacingStandsBetweenEmptyChildrenToo) {
    // A message, two empty slots, the buttons: three gaps of 16 put the buttons 48 below.
    auto column = box(TestBox::Kind::Column, {.spacing = 16});
    // For a Shrink leaf the third argument is the natural size, which it gets here as there is
    // room.
    column->add(leaf(Shrink, Shrink, {200, 20}));
    column->add(leaf(0, 0));
    column->add(leaf(0, 0));
    auto& buttons = column->add(leaf(Shrink, Shrink, {100, 30}));
    const Size size = column->layout(window);
    EXPECT_FLOAT_EQ(buttons.position.y, 20 + 48);
    EXPECT_FLOAT_EQ(size.height, 20 + 48 + 30);
    // Across its direction the column is as wide as its widest child, not as wide as the window.
    EXPECT_FLOAT_EQ(size.width, 200);
}

TEST(FlexLayout, PaddingAndCrossAlignment) {
    struct Case {
        const char* name;
        Alignment align;
        float expected_y;
    };
    for (const Case& c :
         {Case{"start", Start, 8}, Case{"center", Center, 8 + 35}, Case{"end", End, 8 + 70}}) {
        SCOPED_TRACE(c.name);
        // The height of 116 less 8 of padding at top and bottom leaves 100. A child 30 high has 70
        // to spare, so it starts 0, 35 or 70 below the padding.
        auto row = box(TestBox::Kind::Row,
                       {.width = Fill, .height = 116, .padding = 8, .align_y = c.align});
        auto& small = row->add(leaf(40, 30));
        // This child takes up the full 100, so alignment has no room to move it.
        auto& tall = row->add(leaf(40, 100));
        row->layout(window);
        EXPECT_FLOAT_EQ(small.position.y, c.expected_y);
        EXPECT_FLOAT_EQ(small.position.x, 8);
        EXPECT_FLOAT_EQ(tall.position.x, 48);
    }
}

TEST(FlexLayout, ShrinkingColumnStretchesCrossFillingChildrenToTheWidest) {
    auto column = box(TestBox::Kind::Column, {});
    auto& label = column->add(leaf(Shrink, Shrink, {120, 20}));
    // Filling here must not pull the column out to the window's 800: the label sets the width at
    // 120, and the rule then fills that.
    auto& rule = column->add(leaf(Fill, 1));
    const Size size = column->layout(window);
    EXPECT_FLOAT_EQ(size.width, 120);
    EXPECT_FLOAT_EQ(rule.size.width, 120);
    EXPECT_FLOAT_EQ(label.size.width, 120);
}

// A header at narrowing widths: a name that may be cut (least width 20), a filling space, and a
// cluster of a wrapped label group and a button whose label must stay whole (least = natural).
TEST(FlexLayout, LaterChildrenKeepTheirLeastWidth) {
    struct Case {
        const char* name;
        float width;
        float name_width;
    };
    // Paddings take 2 * 16 + 2 * 12 = 56 and the right cluster 500 + 8 + 60 = 568, so the name
    // gets the width less 624, up to its natural 400. At 1024 that is exactly 400, at 1010 it is
    // 386 and at 660 it is 36.
    const Case cases[] = {
        {"roomy", 1400, 400}, {"w1040", 1040, 400}, {"w1024", 1024, 400},
        {"w1010", 1010, 386}, {"w1000", 1000, 376}, {"tight", 660, 36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto header = box(TestBox::Kind::Row, {.width = Fill, .padding = {0, 16}});
        auto& left = header->add(box(TestBox::Kind::Container, {.padding = {0, 12}}));
        auto& name = left.add(leaf(Shrink, 20, {400, 20}));
        name.flows = true, name.least = 20;
        header->add(leaf(Fill, 0));
        auto& right = header->add(box(TestBox::Kind::Row, {.spacing = 8}));
        auto& tabs = right.add(leaf(Shrink, 20, {500, 20}));
        // A least width equal to the natural one means this label may not be narrowed at all, so
        // the name has to give up the space.
        tabs.flows = true, tabs.least = 500;
        auto& plus = right.add(leaf(Shrink, 20, {60, 20}));
        plus.flows = true, plus.least = 60;
        header->layout(Limits::loose({c.width, 100}));
        EXPECT_FLOAT_EQ(name.size.width, c.name_width);
        EXPECT_FLOAT_EQ(plus.size.width, 60);
        EXPECT_FLOAT_EQ(plus.size.height, 20) << "the label wrapped";
        EXPECT_FLOAT_EQ(tabs.size.height, 20);
        // The cluster has to end before the header's right padding of 16.
        EXPECT_LE(right.position.x + right.size.width, c.width - 16);
    }
}

TEST(FlexLayout, FillingChildKeepsItsLeastWidthAndGivesWayAboveIt) {
    // A menu row 180 wide: the name fills and may be cut to 30; the count "(12)" is 24 wide.
    auto row = box(TestBox::Kind::Row, {.width = Fixed(180), .spacing = 8});
    auto& name = row->add(leaf(Fill, 20, {300, 20}));
    name.least = 30;
    auto& count = row->add(leaf(Shrink, 20, {24, 20}));
    count.flows = true, count.least = 24;
    row->layout(window);
    EXPECT_FLOAT_EQ(count.size.width, 24);
    EXPECT_FLOAT_EQ(count.size.height, 20);
    EXPECT_FLOAT_EQ(name.size.width, 180 - 8 - 24);
    // Too narrow for both: neither goes below its least width.
    auto narrow = box(TestBox::Kind::Row, {.width = Fixed(40), .spacing = 8});
    // The least widths and the gap need 30 + 8 + 24 = 62, more than the 40 there is, so the
    // children run past the row's end and are not cut further.
    auto& cut = narrow->add(leaf(Fill, 20, {300, 20}));
    cut.least = 30;
    auto& kept = narrow->add(leaf(Shrink, 20, {24, 20}));
    kept.flows = true, kept.least = 24;
    narrow->layout(window);
    EXPECT_FLOAT_EQ(cut.size.width, 30);
    EXPECT_FLOAT_EQ(kept.size.width, 24);
    EXPECT_FLOAT_EQ(kept.size.height, 20);
}

TEST(ContainerLayout, MaxWidthAndCentring) {
    auto outer = box(TestBox::Kind::Container,
                     {.width = Fill, .height = Fill, .align_x = Center, .align_y = Center});
    auto& card =
        outer->add(box(TestBox::Kind::Container, {.width = Fill, .padding = 24, .max_width = 500}));
    auto& content = card.add(leaf(Fill, Shrink, {100, 52}));
    const Size size = outer->layout(window);
    EXPECT_EQ(size, (Size{800, 600}));
    // Filling stops at max_width, so the card is 500 wide and not 800. Its height is the content's
    // 52 plus 2 * 24 of padding.
    EXPECT_EQ(card.size, (Size{500, 100}));
    // Centred in the outer box: (800 - 500) / 2 = 150 and (600 - 100) / 2 = 250.
    EXPECT_EQ(card.position, (Point{150, 250}));
    // The content fills what the card's padding leaves: 500 - 2 * 24 = 452.
    EXPECT_EQ(content.size, (Size{452, 52}));
    EXPECT_EQ(content.position, (Point{24, 24}));
}

TEST(ContainerLayout, FixedSizeClampsToTheParent) {
    auto outer = box(TestBox::Kind::Container, {.width = 300, .height = 200});
    auto& inner = outer->add(leaf(500, 50));
    outer->layout(window);
    // Only the width is cut, from 500 to the container's 300; a height of 50 fits and stays.
    EXPECT_EQ(inner.size, (Size{300, 50}));
}

struct LengthMsg {
    int value = 0;
};

TEST(ElementLengths, ParentsFillWhenAChildFills) {
    // A horizontal space fills in width only, so the row takes Fill for its width and keeps Shrink
    // for its height. Below, the vertical space does the same for height, through the column up to
    // the container.
    auto r = row<LengthMsg>({text("a"), horizontal_space()});
    EXPECT_EQ(r.node().width, Fill);
    EXPECT_EQ(r.node().height, Shrink);
    auto c = container<LengthMsg>(column<LengthMsg>({text("x"), vertical_space()}));
    EXPECT_EQ(c.node().height, Fill);
    EXPECT_EQ(c.node().width, Shrink);
    // A length set by the view wins over the one inherited.
    auto fixed = row<LengthMsg>({horizontal_space()}).width(Shrink);
    EXPECT_EQ(fixed.node().width, Shrink);
}

}  // namespace
}  // namespace varnolith::ui
