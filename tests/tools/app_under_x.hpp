#pragma once

// The application as a process of its own in a real X server (run under xvfb-run), on a project
// in a temporary home folder, driven through the server with xdotool.

#include <signal.h>

#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "storage/app_data_store.hpp"
#include "storage/project_creation.hpp"
#include "temp_dir.hpp"
#include "ui/qt/harness.hpp"

namespace varnolith::test {

inline constexpr int wait_ms = 20000;
inline constexpr const char* app_title = "Harbour Ledger - Varnolith";

// What xdotool prints, or none when it failed or took too long.
inline std::optional<QString> xdotool(const QStringList& args) {
    QProcess tool;
    tool.start("xdotool", args);
    if (!tool.waitForFinished(wait_ms) || tool.exitCode() != 0) return std::nullopt;
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

// Whether a printed tree shows `text` as a text of its own.
inline bool shows(const std::string& tree, const std::string& text) {
    return tree.find("text \"" + text + "\"") != std::string::npos;
}

// A point in the application's window.
struct Point {
    int x, y;
};

// The header's "List" tab in the 1200 by 800 window the tests start.
inline constexpr Point list_tab{523, 29};

// A known project, opened last; the application is started on it.
class AppUnderX : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QString("xcb"));
        ASSERT_TRUE(create_project(project, "Harbour Ledger", "HL", ViewMode::List));
        AppDataFile file;
        file.projects = {ProjectEntry{project.string(), "Harbour Ledger"}};
        file.last_opened_project = project;
        file.onboarding.wizard_completed = true;
        file.onboarding.getting_started.dismissed = true;
        ASSERT_TRUE(save_app_data(file));
    }
    void TearDown() override {
        if (app.state() != QProcess::NotRunning) {
            app.kill();
            app.waitForFinished(wait_ms);
        }
    }

    std::filesystem::path data() const { return project / ".varnolith"; }

    // The application's window once its title names the project.
    std::optional<unsigned long> start(
        const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
        app.setProgram(VARNOLITH_APP);
        app.setProcessEnvironment(env);
        app.setProcessChannelMode(QProcess::ForwardedChannels);
        app.start();
        if (!app.waitForStarted(wait_ms)) return std::nullopt;
        const auto found = xdotool({"search", "--sync", "--name", QString("^%1$").arg(app_title)});
        if (!found) return std::nullopt;
        return found->split('\n').first().toULong();
    }

    // Started with the checking hook: SIGUSR1 makes the application print the tree it shows
    // into `dump_file`.
    std::optional<unsigned long> start_with_hook(
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment()) {
        env.insert("VARNOLITH_DUMP_VIEW", QString::fromStdString(dump_file.string()));
        return start(env);
    }

    // Started with the checking hook and focused, once its header is drawn (the "List" tab
    // shows); sets `window` for click().
    bool start_shown(QProcessEnvironment env = QProcessEnvironment::systemEnvironment()) {
        const auto started = start_with_hook(std::move(env));
        if (!started) return false;
        window = QString::number(*started);
        return xdotool({"windowfocus", "--sync", window}) &&
               dump_until([](const std::string& tree) { return shows(tree, "List"); });
    }

    // The tree shown right now: asks for it and waits for the file that answers.
    std::string dump() {
        std::filesystem::remove(dump_file);
        if (::kill(static_cast<pid_t>(app.processId()), SIGUSR1) != 0) return {};
        if (!ui::qt::test::process_until([&] { return std::filesystem::exists(dump_file); }))
            return {};
        std::ifstream in(dump_file);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Waits until the shown tree satisfies `check`; the last tree read is left in `shown`.
    template <class Check>
    bool dump_until(Check check) {
        return ui::qt::test::process_until([&] {
            shown = dump();
            return check(shown);
        });
    }

    // The pointer moved to `at` in `window` (set it from what start returned), then `then`
    // done there, e.g. {"mousedown", "1"}.
    bool pointer(Point at, const QStringList& then = {}) {
        return xdotool(QStringList{"mousemove", "--window", window, QString::number(at.x),
                                   QString::number(at.y)} +
                       then)
            .has_value();
    }

    // A left click at `at` in `window`.
    bool click(Point at) { return pointer(at, {"click", "1"}); }

    TempDir dir;  // HOME points into it, for this process and the application
    std::filesystem::path project = dir / "harbour";
    QProcess app;
    std::filesystem::path dump_file = dir / "view.txt";
    std::string shown;
    QString window;  // the application's window id, for xdotool
};

}  // namespace varnolith::test
