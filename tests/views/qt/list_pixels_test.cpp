#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

#include "generated_list_app.hpp"
#include "ui/qt/scrollable_widget.hpp"
#include "ui/qt/surface.hpp"
#include "views/list/list_view.hpp"

namespace varnolith::test {
namespace {

constexpr Date pixels_today{2026, 2, 16};

// The same tree with every lazy column built in full: a plain column of all its rows, each at
// the height its own layout gives it.
ui::NodePtr built_in_full(const ui::NodePtr& node) {
    ui::NodePtr copy = ui::make_node(*node);
    copy->digest = 0;
    if (node->kind == ui::Kind::LazyColumn) {
        const auto& lazy = node->get<ui::LazyColumnProps>();
        copy->kind = ui::Kind::Column;
        copy->props = ui::Props{};
        copy->children.clear();
        for (std::size_t i = 0; i < lazy.count; ++i)
            copy->children.push_back(built_in_full(lazy.build(i)));
        return copy;
    }
    for (ui::NodePtr& child : copy->children) child = built_in_full(child);
    return copy;
}

struct Window {
    ui::qt::Surface surface;
    Window(const ui::NodePtr& view, QSize size) {
        surface.resize(size);
        surface.show();
        surface.show_view(view);
        // What the event loop does after a pass: new widgets queue their polish requests.
        QApplication::processEvents();
    }
    float offset() {
        return dynamic_cast<const ui::qt::ScrollableWidget&>(*find(surface.root())).offset().y;
    }

private:
    static ui::qt::NodeWidget* find(ui::qt::NodeWidget* w) {
        if (!w) return nullptr;
        if (w->node().id == list_scroll_id) return w;
        for (ui::qt::NodeWidget* kid : w->kids())
            if (auto* hit = find(kid)) return hit;
        return nullptr;
    }
};

void expect_same_pixels(const App& app, const char* name, QSize size) {
    const ui::Element<Message> view = list_view(app, pixels_today);
    Window full(built_in_full(view.share()), size);
    Window lazy(view.share(), size);
    const struct {
        const char* name;
        float offset;
        ui::ThemeKind theme;
    } cases[] = {
        {"top", 0, ui::ThemeKind::Light},
        {"middle", 250000.5f, ui::ThemeKind::Light},
        {"middle_dark", 250000, ui::ThemeKind::Dark},
        {"bottom", 1e9f, ui::ThemeKind::Dark},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (Window* w : {&full, &lazy}) {
            w->surface.set_theme(ui::Theme::of(c.theme));
            w->surface.scroll_to(list_scroll_id, 0, c.offset);
        }
        EXPECT_EQ(lazy.offset(), full.offset());
        const QImage a = full.surface.grab().toImage();
        const QImage b = lazy.surface.grab().toImage();
        EXPECT_TRUE(a == b);
        if (a != b) {
            a.save(QString("list_pixels_%1_%2_full.png").arg(name, c.name));
            b.save(QString("list_pixels_%1_%2_lazy.png").arg(name, c.name));
        }
    }
}

TEST(ListPixels, LazyRowsEqualAFullBuildAtTopMiddleAndBottom) {
    App app = generated_list_app(10'000);
    expect_same_pixels(app, "epics", {1200, 800});
}

// Status sections are drop areas, each over its header and a lazy column of its own rows.
TEST(ListPixels, NarrowStatusSectionsEqualAFullBuild) {
    App app = generated_list_app(2'000);
    app.group_by = GroupBy::Status;
    app.window_width = 800;
    expect_same_pixels(app, "status", {800, 700});
}

// The open row is taller by its panel: every row after it moves down by the same amount.
TEST(ListPixels, AnOpenRowEqualsAFullBuild) {
    for (GroupBy group_by : {GroupBy::None, GroupBy::Status}) {
        SCOPED_TRACE(int(group_by));
        App app = generated_list_app(2'000);
        app.group_by = group_by;
        app.issues[0].description = "First line\nSecond line";
        app.expanded_row_item_id = app.issues[0].id;
        expect_same_pixels(app, "open_row", {1200, 800});
    }
}

// Row heights follow the text size: each size, wide and narrow, in every grouping's look.
TEST(ListPixels, EveryTextSizeLaysRowsAtTheHeightsItsLayoutGives) {
    for (TextSize size :
         {TextSize::Small, TextSize::Medium, TextSize::Large, TextSize::ExtraLarge}) {
        for (GroupBy group_by : {GroupBy::Epic, GroupBy::Priority, GroupBy::Sprint}) {
            for (float width : {1200.0f, 800.0f}) {
                SCOPED_TRACE(testing::Message() << "size " << int(size) << " grouping "
                                                << int(group_by) << " width " << width);
                App app = generated_list_app(150);
                app.text_size = size;
                app.group_by = group_by;
                app.window_width = width;
                expect_same_pixels(app, "sizes", {int(width), 700});
            }
        }
    }
}

}  // namespace
}  // namespace varnolith::test
