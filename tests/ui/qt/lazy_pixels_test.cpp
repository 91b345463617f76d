/*
 * Shows the same 10000 rows in two windows, one building every row in a plain column and the other
 * a lazy column, and compares the grabbed images bit for bit. Both trees take their rows from one
 * builder and use the same spacing and padding, so a difference must come from how the lazy column
 * places or draws them. One pair of harnesses serves all cases, so each case also starts from the
 * theme and offset the previous one left.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <string>

#include "harness.hpp"
#include "ui/qt/scrollable_widget.hpp"

namespace varnolith::ui::qt::test {
namespace {

constexpr std::size_t pixel_rows = 10000;

ContainerStyleFn badge_style(Color colour) {
    return [colour](const Theme& t) {
        return ContainerStyle{.text_color = t.palette.background,
                              .background = colour,
                              .border = {.radius = Radius::all(4)}};
    };
}

// The lazy column places rows by this function while the button in pixel_row sets its own height
// from it, so both must keep using it. Four rows take 30 * 3 + 44 + 4 * 2 = 142 px with their
// spacing.
float pixel_row_height(std::size_t i) { return i % 4 == 3 ? 44 : 30; }

// Title, badge text and badge colour change from row to row, so a row drawn in another's place
// shows in the image. Row 1 is titled 7919 and row 2 is titled 15838 - 10007 = 5831.
El pixel_row(std::size_t i) {
    const std::string id = "VN-" + std::to_string(i);
    return button<Msg>(row<Msg>({text(id).size(12).width(70),
                                 text("Item title " + std::to_string(i * 7919 % 10007)).size(14),
                                 horizontal_space(),
                                 container<Msg>(text(i % 3 ? "issue" : "bug").size(10))
                                     .padding(Padding(2, 6))
                                     .style(badge_style(Color::from_hex(
                                         static_cast<std::uint32_t>(0x3B82F6 + 40 * (i % 5)))))})
                           .spacing(8)
                           .align_y(Center))
        .on_press(Msg{id})
        .width(Fill)
        .height(pixel_row_height(i))
        .key(id);
}

El in_scrollable(El content) { return scrollable<Msg>(std::move(content)).id("list").height(Fill); }

El full_list() {
    auto rows = column<Msg>({});
    for (std::size_t i = 0; i < pixel_rows; ++i) rows.push(pixel_row(i));
    return in_scrollable(std::move(rows).spacing(2).padding(8).width(Fill));
}

El lazy_list() {
    return in_scrollable(
        lazy_column<Msg>(pixel_rows, pixel_row_height, pixel_row).spacing(2).padding(8));
}

// Every pixel of the window: the lazy list against the same rows all built.
TEST(LazyColumnPixels, EqualAFullBuildAtTopMiddleAndBottom) {
    Harness full, lazy;
    full.show(full_list());
    // What the event loop does after a pass: every new widget queues a polish request, and
    // dropping tens of thousands of widgets with theirs still queued takes Qt seconds.
    QApplication::processEvents();
    lazy.show(lazy_list());
    struct Case {
        const char* name;
        float offset;
        ThemeKind theme;
    };
    // The content is 335000 + 9999 * 2 + 16 = 355014 px high, so 180000 lies near its middle, and
    // 1e9 relies on being clamped to the end.
    const Case cases[] = {
        {"top", 0, ThemeKind::Light},
        {"middle", 180000.5f, ThemeKind::Light},
        {"middle_dark", 180000, ThemeKind::Dark},
        {"bottom", 1e9f, ThemeKind::Dark},
        {"bottom_light", 1e9f, ThemeKind::Light},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (Harness* h : {&full, &lazy}) {
            h->surface.set_theme(Theme::of(c.theme));
            h->surface.scroll_to("list", 0, c.offset);
        }
        const auto* scroll_full = dynamic_cast<ScrollableWidget*>(full.widget_with_id("list"));
        const auto* scroll_lazy = dynamic_cast<ScrollableWidget*>(lazy.widget_with_id("list"));
        EXPECT_EQ(scroll_lazy->offset().y, scroll_full->offset().y);
        const QImage a = full.surface.grab().toImage();
        const QImage b = lazy.surface.grab().toImage();
        EXPECT_TRUE(a == b);
        if (a != b) {
            a.save(QString("lazy_pixels_full_%1.png").arg(c.name));
            b.save(QString("lazy_pixels_lazy_%1.png").arg(c.name));
        }
    }
}

}  // namespace
}  // namespace varnolith::ui::qt::test
