// The demo in a real X server (run under xvfb-run), driven as a user drives it: the pointer and
// the keys go through the server with xdotool, and what the test looks at is what the server
// shows. In the dark theme the pick list opens in the dark menu colours and is chosen with the
// keyboard; a horizontal list scrolls with its bar.

#include <QApplication>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

#include "app/shell/host.hpp"
#include "demo.hpp"
#include "ui/qt/fonts.hpp"
#include "ui/qt/harness.hpp"
#include "ui/qt/paint.hpp"
#include "ui/qt/pick_menu.hpp"
#include "ui/qt/scrollable_widget.hpp"
#include "ui/theme/widgets.hpp"

namespace varnolith {
namespace {

using ui::qt::test::process_until;

bool xdotool(const QStringList& args) { return QProcess::execute("xdotool", args) == 0; }

QString number(int n) { return QString::number(n); }

// The colour the X server shows at a point of the screen.
QRgb on_screen(QPoint global) {
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, global.x(), global.y(), 1, 1)
        .toImage()
        .pixel(0, 0);
}

TEST(UiDemoUnderX, PickListOpensInTheDarkMenuColoursAndIsChosenWithTheKeyboard) {
    ASSERT_EQ(QGuiApplication::platformName(), QString("xcb"));
    demo::State state;
    state.dark = true;
    runtime::SystemClock clock;
    shell::Host<demo::State, demo::Message> host(std::move(state), demo::app_functions(),
                                                 {1200, 800}, clock, 1);
    ui::qt::Surface& surface = host.window().surface();
    host.start(runtime::Task<demo::Message>::none());
    ASSERT_TRUE(process_until([&] { return surface.windowHandle()->isExposed(); }));

    ui::qt::NodeWidget* list = ui::qt::test::find_widget(
        surface.root(), [](const ui::qt::NodeWidget& w) { return w.kind() == ui::Kind::PickList; });
    ASSERT_NE(list, nullptr);
    const QPoint at = list->mapToGlobal(list->rect().center());
    ASSERT_TRUE(xdotool({"mousemove", number(at.x()), number(at.y()), "click", "1"}));
    ASSERT_TRUE(process_until([&] { return surface.open_menu() != nullptr; }));
    QPointer<ui::qt::PickMenu> menu = surface.open_menu();

    const ui::MenuStyle dark = ui::theme::pick_list::menu(ui::Theme::dark());
    const int rows = 3;             // High, Medium, Low
    auto row_spot = [&](int row) {  // right of the option's text
        const int row_height = (menu->height() - 2) / rows;
        return menu->mapToGlobal(QPoint(menu->width() - 6, 1 + row * row_height + row_height / 2));
    };
    const QRgb background = ui::qt::to_qcolor(dark.background).rgb();
    ASSERT_TRUE(process_until([&] { return on_screen(row_spot(1)) == background; }));

    ASSERT_TRUE(xdotool({"key", "Down", "Down"}));
    ASSERT_TRUE(process_until([&] { return menu && menu->highlighted() == 1u; }));
    const QRgb lit = ui::qt::to_qcolor(dark.selected_background).rgb();
    EXPECT_TRUE(process_until([&] { return on_screen(row_spot(1)) == lit; }));
    EXPECT_EQ(on_screen(row_spot(0)), background);

    ASSERT_TRUE(xdotool({"key", "Return"}));
    ASSERT_TRUE(process_until([&] { return host.state().priority == std::string("Medium"); }));
    EXPECT_EQ(surface.open_menu(), nullptr);
}

// The board scrolls sideways when its bar is dragged: the offset follows the pointer and the server
// shows the scroller where the pointer left it.
TEST(UiDemoUnderX, AHorizontalListScrollsWithItsBar) {
    ASSERT_EQ(QGuiApplication::platformName(), QString("xcb"));
    runtime::SystemClock clock;
    shell::Host<demo::State, demo::Message> host(demo::State{}, demo::app_functions(), {1200, 800},
                                                 clock, 1);
    ui::qt::Surface& surface = host.window().surface();
    host.start(runtime::Task<demo::Message>::none());
    ASSERT_TRUE(process_until([&] { return surface.windowHandle()->isExposed(); }));

    auto* board = dynamic_cast<ui::qt::ScrollableWidget*>(surface.find_id("board"));
    ASSERT_NE(board, nullptr);
    const QRectF scroller = board->thumb_rect(ui::layout::Axis::Horizontal);
    ASSERT_FALSE(scroller.isEmpty());
    const QRgb resting = ui::qt::to_qcolor(ui::theme::scrollable::standard(
                                               ui::Theme::light(), ui::ScrollableStatus::Active)
                                               .scroller)
                             .rgb();
    const QPoint from = board->mapToGlobal(scroller.center().toPoint());
    ASSERT_TRUE(process_until([&] { return on_screen(from) == resting; }));

    constexpr int by = 150;
    const QPoint to = from + QPoint(by, 0);
    ASSERT_TRUE(xdotool({"mousemove", number(from.x()), number(from.y()), "mousedown", "1",
                         "mousemove", number(to.x()), number(to.y()), "mouseup", "1", "mousemove",
                         number(to.x()), number(to.y() - 200)}));
    const float travel = float(board->width() - scroller.width());
    const float max_offset = float(board->kids()[0]->width() - board->width());
    ASSERT_TRUE(process_until([&] { return board->offset().x > 0 && !board->dragging(); }));
    EXPECT_NEAR(board->offset().x, by / travel * max_offset, 1.0f);
    // Drawn at rest where the pointer left it, and gone from where it was.
    EXPECT_TRUE(process_until([&] { return on_screen(to) == resting; }));
    EXPECT_NE(on_screen(from), resting);
}

}  // namespace
}  // namespace varnolith

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    varnolith::ui::qt::install_font_fallbacks();
    return RUN_ALL_TESTS();
}
