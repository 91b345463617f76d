#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "harness.hpp"

namespace varnolith::ui::qt::test {
namespace {

// Five rows of a list; the test changes the third one.
struct Rows {
    std::array<std::string, 5> labels{"11", "11", "11", "11", "11"};
    std::array<float, 5> sizes{12, 12, 12, 12, 12};
};

El view(const Rows& rows) {
    auto list = column<Msg>({}).spacing(4);
    for (std::size_t i = 0; i < rows.labels.size(); ++i) {
        const std::string& label = rows.labels[i];
        list.push(button<Msg>(row<Msg>({text(label).size(rows.sizes[i]), text("fixed").size(12),
                                        text("title").width(Fill)})
                                  .spacing(6))
                      .on_press(Msg{label})
                      .width(Fill));
        // A column as wide as its widest child, with a child stretched across it.
        list.push(column<Msg>({text(label).size(10), horizontal_rule(1)}));
        // A narrow box whose text wraps.
        list.push(container<Msg>(text(label + " words that wrap").size(10)).width(60));
        // Chips that flow onto another line when the label grows.
        list.push(row<Msg>({text(label).size(10), text("chip").size(10), text("chip").size(10)})
                      .spacing(4)
                      .wrap()
                      .width(70));
    }
    return scrollable<Msg>(list).height(Fill);
}

// Every widget's place on the surface, in tree order.
void collect(NodeWidget* w, Surface& s, std::vector<QRect>& out) {
    out.push_back(QRect(w->mapTo(&s, QPoint(0, 0)), w->size()));
    for (NodeWidget* kid : w->kids()) collect(kid, s, out);
}
std::vector<QRect> places(Harness& h) {
    std::vector<QRect> out;
    collect(h.surface.root(), h.surface, out);
    return out;
}

// Laying out again only what changed must give what a full layout of the new tree gives.
TEST(Relayout, ChangingOneRowPlacesEverythingAsAFullLayoutWould) {
    struct Case {
        const char* name;
        std::string label;
        float size;
    };
    const Case cases[] = {
        {"same size (digits are equally wide)", "22", 12},
        {"wider", "1111111111111111", 12},
        {"taller", "11", 24},
        {"shorter", "11", 8},
        {"wraps into more lines", "11 more words here", 12},
        {"empty", "", 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rows before, after;
        after.labels[2] = c.label;
        after.sizes[2] = c.size;

        Harness changed;
        changed.show(view(before));
        changed.show(view(after));
        Harness fresh;
        fresh.show(view(after));
        EXPECT_EQ(places(changed), places(fresh));

        changed.show(view(before));  // and back
        Harness original;
        original.show(view(before));
        EXPECT_EQ(places(changed), places(original));
    }
}

TEST(Relayout, RowsBelowAGrowingRowMoveDownByItsGrowthAndThoseAboveStay) {
    Rows before, after;
    after.sizes[2] = 30;
    Harness h, reference;
    h.show(view(before));
    reference.show(view(before));
    h.show(view(after));
    const auto& now = h.surface.root()->kids()[0]->kids();
    const auto& was = reference.surface.root()->kids()[0]->kids();
    ASSERT_EQ(now.size(), was.size());
    constexpr std::size_t grown = 8;  // the third row's button
    const float growth = now[grown]->laid_out_size().height - was[grown]->laid_out_size().height;
    EXPECT_GT(growth, 10);
    for (std::size_t i = 0; i < now.size(); ++i) {
        SCOPED_TRACE(i);
        if (i <= grown)
            EXPECT_EQ(now[i]->y(), was[i]->y());
        else
            EXPECT_NEAR(now[i]->y(), float(was[i]->y()) + growth, 1);  // positions are rounded
    }
}

TEST(Relayout, AWrappingRowReflowsWhenTheWindowNarrows) {
    Harness h({600, 300});
    auto chips = row<Msg>({}).spacing(6).wrap();
    for (const char* name : {"bug", "frontend", "needs design", "performance"})
        chips.push(button<Msg>(text(name)).on_press(Msg{name}));
    h.show(column<Msg>({std::move(chips)}).width(Fill));
    const auto tops = [&h] {
        std::vector<int> out;
        for (NodeWidget* chip : h.surface.root()->kids()[0]->kids()) out.push_back(chip->y());
        return out;
    };
    EXPECT_EQ(tops(), std::vector<int>(4, 0));
    h.surface.resize(200, 300);
    const std::vector<int> narrow = tops();
    EXPECT_EQ(narrow[0], 0);
    EXPECT_GT(narrow[3], narrow[1]);  // the last chips moved onto further lines
    // A click still reaches a chip on a lower line.
    h.click(h.center_of("performance"));
    EXPECT_EQ(h.take(), std::vector<std::string>{"performance"});
}

}  // namespace
}  // namespace varnolith::ui::qt::test
