// The application itself in a real X server (run under xvfb-run), on a project in a temporary
// home folder: its window carries the project's name, the keys and the pointer go through the
// server with xdotool, and closing the window the way a window manager asks ends the process
// cleanly with the saved terminal lists emptied.

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>

#include <gtest/gtest.h>

#include <filesystem>

#include "app_under_x.hpp"
#include "close_request.hpp"
#include "storage/terminals_store.hpp"
#include "ui/qt/harness.hpp"

namespace varnolith {
namespace {

namespace fs = std::filesystem;
using ui::qt::test::process_until;

using test::app_title;
using test::wait_ms;
using test::xdotool;

QImage capture(unsigned long window) {
    return QGuiApplication::primaryScreen()->grabWindow(window).toImage();
}

// The middle of the window, where the palette's card stands, away from any text cursor blinking.
QImage middle(unsigned long window) {
    const QImage whole = capture(window);
    return whole.copy(whole.width() / 4, whole.height() / 3, whole.width() / 2, whole.height() / 3);
}

// The known project with two saved terminals.
class AppUnderX : public test::AppUnderX {
protected:
    void SetUp() override {
        test::AppUnderX::SetUp();
        save_terminals();
    }

    void save_terminals() {
        fs::copy_file(fs::path(VARNOLITH_FIXTURES) / "project" / "terminals.yaml",
                      data() / "terminals.yaml", fs::copy_options::overwrite_existing);
    }
    ProjectTerminalsFile saved_terminals() const {
        auto file = load_project_terminals(data());
        EXPECT_TRUE(file);
        return file ? *file : ProjectTerminalsFile{};
    }
};

TEST_F(AppUnderX, TheTitleNamesTheProjectAndClosingExitsWithTheTerminalListsEmptied) {
    const auto xwindow = start();
    ASSERT_TRUE(xwindow);
    EXPECT_EQ(xdotool({"getwindowname", QString::number(*xwindow)}), QString(app_title));

    save_terminals();  // written again behind the running application
    ASSERT_EQ(saved_terminals().terminals.size(), 2u);
    ASSERT_TRUE(test::request_close(*xwindow));
    ASSERT_TRUE(app.waitForFinished(wait_ms));
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0);
    const ProjectTerminalsFile terminals = saved_terminals();
    EXPECT_TRUE(terminals.terminals.empty());
    EXPECT_EQ(terminals.id_counter, 5u);
}

// Keys typed through the server reach the keyboard filter, even while the search field has the
// focus: Ctrl+Shift+T switches the theme, until the next Ctrl+Shift+T.
TEST_F(AppUnderX, CtrlShiftTThroughTheServerSwitchesTheTheme) {
    const auto xwindow = start();
    ASSERT_TRUE(xwindow);
    ASSERT_TRUE(xdotool({"windowfocus", "--sync", QString::number(*xwindow)}));
    const QImage first = middle(*xwindow);

    ASSERT_TRUE(xdotool({"key", "ctrl+shift+t"}));
    ASSERT_TRUE(process_until([&] { return middle(*xwindow) != first; }));
    ASSERT_TRUE(xdotool({"key", "ctrl+shift+t"}));
    EXPECT_TRUE(process_until([&] { return middle(*xwindow) == first; }));
}

// Ctrl+K through the server opens the palette; a click on its backdrop closes it again.
TEST_F(AppUnderX, CtrlKOpensThePaletteAndABackdropClickClosesIt) {
    const auto started = start_with_hook();
    ASSERT_TRUE(started);
    window = QString::number(*started);
    ASSERT_TRUE(xdotool({"windowfocus", "--sync", window}));
    const QImage closed = middle(*started);

    ASSERT_TRUE(xdotool({"key", "ctrl+k"}));
    ASSERT_TRUE(process_until([&] { return middle(*started) != closed; }));
    ASSERT_TRUE(click_backdrop()) << shown;
    EXPECT_TRUE(process_until([&] { return middle(*started) == closed; }));
}

// Without a display to start on the process says why and ends with status 1, never aborting.
TEST(AppWithoutDisplay, SaysWhyAndExitsWithStatusOne) {
    const struct {
        const char* name;
        QStringList unset;
        QStringList set;
        const char* error;
    } cases[] = {
        {"no_display",
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
         {},
         "Error: no display: neither DISPLAY nor WAYLAND_DISPLAY is set\n"},
        {"x_server_gone",
         {"WAYLAND_DISPLAY"},
         {"DISPLAY=:9999", "QT_QPA_PLATFORM=xcb"},
         "Error: cannot open display \":9999\"\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString& name : c.unset) env.remove(name);
        for (const QString& pair : c.set) env.insert(pair.section('=', 0, 0), pair.section('=', 1));
        QProcess app;
        app.setProcessEnvironment(env);
        app.start(VARNOLITH_APP, {});
        ASSERT_TRUE(app.waitForFinished(wait_ms));
        EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(app.exitCode(), 1);
        EXPECT_EQ(app.readAllStandardError().toStdString(), c.error);
    }
}

}  // namespace
}  // namespace varnolith

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
