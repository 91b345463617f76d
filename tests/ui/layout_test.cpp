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

const Limits window = Limits::loose({800, 600});

TEST(FlexLayout, FillPortionsShareWhatFixedChildrenLeave) {
    auto row = box(TestBox::Kind::Row, {.width = Fill, .spacing = 10});
    auto& fixed = row->add(leaf(100, 20));
    auto& one = row->add(leaf(FillPortion(1), 20));
    auto& three = row->add(leaf(FillPortion(3), 20));
    row->layout(window);
    // 800 - 100 - 2 * 10 = 680, shared 1:3.
    EXPECT_FLOAT_EQ(fixed.size.width, 100);
    EXPECT_FLOAT_EQ(one.size.width, 170);
    EXPECT_FLOAT_EQ(three.size.width, 510);
    EXPECT_FLOAT_EQ(one.position.x, 110);
    EXPECT_FLOAT_EQ(three.position.x, 290);
}

TEST(FlexLayout, SpacingStandsBetweenEmptyChildrenToo) {
    // A message, two empty slots, the buttons: three gaps of 16 put the buttons 48 below.
    auto column = box(TestBox::Kind::Column, {.spacing = 16});
    column->add(leaf(Shrink, Shrink, {200, 20}));
    column->add(leaf(0, 0));
    column->add(leaf(0, 0));
    auto& buttons = column->add(leaf(Shrink, Shrink, {100, 30}));
    const Size size = column->layout(window);
    EXPECT_FLOAT_EQ(buttons.position.y, 20 + 48);
    EXPECT_FLOAT_EQ(size.height, 20 + 48 + 30);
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
        auto row = box(TestBox::Kind::Row,
                       {.width = Fill, .height = 116, .padding = 8, .align_y = c.align});
        auto& small = row->add(leaf(40, 30));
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
    auto& rule = column->add(leaf(Fill, 1));
    const Size size = column->layout(window);
    EXPECT_FLOAT_EQ(size.width, 120);
    EXPECT_FLOAT_EQ(rule.size.width, 120);
    EXPECT_FLOAT_EQ(label.size.width, 120);
}

TEST(ContainerLayout, MaxWidthAndCentring) {
    auto outer = box(TestBox::Kind::Container,
                     {.width = Fill, .height = Fill, .align_x = Center, .align_y = Center});
    auto& card =
        outer->add(box(TestBox::Kind::Container, {.width = Fill, .padding = 24, .max_width = 500}));
    auto& content = card.add(leaf(Fill, Shrink, {100, 52}));
    const Size size = outer->layout(window);
    EXPECT_EQ(size, (Size{800, 600}));
    EXPECT_EQ(card.size, (Size{500, 100}));
    EXPECT_EQ(card.position, (Point{150, 250}));
    EXPECT_EQ(content.size, (Size{452, 52}));
    EXPECT_EQ(content.position, (Point{24, 24}));
}

TEST(ContainerLayout, FixedSizeClampsToTheParent) {
    auto outer = box(TestBox::Kind::Container, {.width = 300, .height = 200});
    auto& inner = outer->add(leaf(500, 50));
    outer->layout(window);
    EXPECT_EQ(inner.size, (Size{300, 50}));
}

struct LengthMsg {
    int value = 0;
};

TEST(ElementLengths, ParentsFillWhenAChildFills) {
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
