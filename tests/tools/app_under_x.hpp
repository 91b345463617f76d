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

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/quoted.hpp"
#include "storage/app_data_store.hpp"
#include "storage/item_files.hpp"
#include "storage/project_creation.hpp"
#include "temp_dir.hpp"
#include "titled_item.hpp"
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
    friend bool operator==(const Point&, const Point&) = default;
};

// An element's box in the window, as a dump line ends: `@x,y widthxheight`.
struct Bounds {
    int x = 0, y = 0, width = 0, height = 0;
    Point centre() const { return {x + width / 2, y + height / 2}; }
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

// One element of a printed tree: its depth, its line without the bounds, and where it is drawn.
struct DumpLine {
    std::size_t depth = 0;
    std::string text;
    std::optional<Bounds> bounds;
};

inline std::vector<DumpLine> dump_lines(const std::string& tree) {
    static const std::regex bounds_at_end(R"( @(-?\d+),(-?\d+) (\d+)x(\d+)$)");
    std::vector<DumpLine> out;
    std::istringstream in(tree);
    for (std::string line; std::getline(in, line);) {
        DumpLine parsed;
        const std::size_t indent = line.find_first_not_of(' ');
        if (indent == std::string::npos) continue;
        parsed.depth = indent / 2;
        parsed.text = line.substr(indent);
        std::smatch m;
        if (std::regex_search(parsed.text, m, bounds_at_end)) {
            parsed.bounds =
                Bounds{std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4])};
            parsed.text.erase(static_cast<std::size_t>(m.position(0)));
        }
        out.push_back(std::move(parsed));
    }
    return out;
}

// Whether a line names `key`: as its id, its own text (or label) or its placeholder.
inline bool line_names(const std::string& line, const std::string& key) {
    std::string quoted;
    append_quoted(quoted, key);
    std::string_view rest(line);
    const std::size_t after_kind = rest.find(' ');
    if (after_kind == std::string_view::npos) return false;
    rest.remove_prefix(after_kind + 1);
    if (rest.starts_with('#')) {
        const std::size_t id_end = rest.find(' ');
        if (rest.substr(1, id_end == std::string_view::npos ? id_end : id_end - 1) == key)
            return true;
        if (id_end == std::string_view::npos) return false;
        rest.remove_prefix(id_end + 1);
    }
    return rest.starts_with(quoted) || line.find(" placeholder=" + quoted) != std::string::npos;
}

// The bounds of the drawn element whose line (without its bounds) satisfies `match`, within the
// element `within` names when one is given. Of several, the last in the tree: the one drawn on
// top.
inline std::optional<Bounds> find_bounds(const std::string& tree,
                                         const std::function<bool(const std::string&)>& match,
                                         const std::string& within = {}) {
    std::optional<Bounds> found;
    std::optional<std::size_t> inside;  // the depth of the `within` element being walked
    for (const DumpLine& line : dump_lines(tree)) {
        if (inside && line.depth <= *inside) inside.reset();
        if (!within.empty() && !inside && line_names(line.text, within)) {
            inside = line.depth;
            continue;
        }
        if ((within.empty() || inside) && line.bounds && match(line.text)) found = line.bounds;
    }
    return found;
}
// The same for the element `key` names (see `line_names`).
inline std::optional<Bounds> find_bounds(const std::string& tree, const std::string& key,
                                         const std::string& within = {}) {
    return find_bounds(
        tree, [&](const std::string& line) { return line_names(line, key); }, within);
}
// Matches the lines of controls whose message starts with `message` ("SaveEditorTitle{").
inline std::function<bool(const std::string&)> sending(const std::string& message) {
    return [message](const std::string& line) {
        return line.find(" -> " + message) != std::string::npos;
    };
}
// Matches the lines of elements of one kind ("terminal", "canvas").
inline std::function<bool(const std::string&)> of_kind(const std::string& kind) {
    return [kind](const std::string& line) { return line == kind || line.starts_with(kind + ' '); };
}

// The offset of the scrollable `id` as the live widgets hold it: `scroll "ID" X Y`.
inline std::optional<Point> find_scroll(const std::string& tree, const std::string& id) {
    std::string quoted;
    append_quoted(quoted, id);
    const std::string head = "scroll " + quoted + " ";
    std::istringstream in(tree);
    for (std::string line; std::getline(in, line);) {
        if (!line.starts_with(head)) continue;
        std::istringstream offsets(line.substr(head.size()));
        Point at{};
        if (offsets >> at.x >> at.y) return at;
    }
    return std::nullopt;
}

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

    // Two issues and a bug, two of the three about a crane.
    void save_crane_items() {
        ASSERT_TRUE(save_issue(data(), titled<Issue>("HL-1", "Harbour crane repair"), {}));
        ASSERT_TRUE(save_issue(data(), titled<Issue>("HL-2", "Ledger export"), {}));
        ASSERT_TRUE(save_bug(data(), titled<Bug>("HL-3", "Crane alarm fault"), {}));
    }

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

    // Where the element `key` names (see `find_bounds`) is drawn, once a dump shows it drawn.
    template <class Key>
    std::optional<Bounds> bounds_of(const Key& key, const std::string& within = {}) {
        std::optional<Bounds> found;
        dump_until([&](const std::string& tree) {
            found = find_bounds(tree, key, within);
            return found.has_value();
        });
        return found;
    }
    // The same once two dumps in a row agree, e.g. after the wheel scrolled the element.
    template <class Key>
    std::optional<Bounds> still_bounds_of(const Key& key, const std::string& within = {}) {
        std::optional<Bounds> last, found;
        dump_until([&](const std::string& tree) {
            last = std::exchange(found, find_bounds(tree, key, within));
            return found && found == last;
        });
        return found;
    }
    // A left click at the centre of the element `key` names.
    template <class Key>
    bool click_element(const Key& key, const std::string& within = {}) {
        const auto found = bounds_of(key, within);
        return found && click(found->centre());
    }
    // A click beside a dialog's card, on its backdrop: the button over the window that closes
    // the dialog.
    bool click_backdrop() {
        const auto backdrop = bounds_of([](const std::string& line) {
            return line.starts_with("button ") && line.find(" -> Close") != std::string::npos;
        });
        return backdrop && click({backdrop->x + 12, backdrop->centre().y});
    }
    // Waits until the shown tree holds `part` anywhere.
    bool dump_shows(const std::string& part) {
        return dump_until(
            [&](const std::string& tree) { return tree.find(part) != std::string::npos; });
    }

    // Shared steps; each fails the test where it stops (check with ASSERT_NO_FATAL_FAILURE).

    // The "List" tab, until the row titled `row` shows.
    void open_list(const std::string& row) {
        ASSERT_TRUE(click_element("List")) << shown;
        ASSERT_TRUE(dump_until([&](const std::string& t) { return shows(t, row); })) << shown;
    }
    // The item titled `title` from the list into the editor panel: its row opens in place, then
    // its "View".
    void open_in_editor(const std::string& title) {
        ASSERT_NO_FATAL_FAILURE(open_list(title));
        ASSERT_TRUE(click_element(title)) << shown;
        ASSERT_TRUE(click_element("View")) << shown;
        ASSERT_TRUE(dump_shows("#offcanvas-content")) << shown;
    }
    // A terminal named "Shell" started from the Terminals view's placeholder.
    void open_terminal() {
        ASSERT_TRUE(click_element("Agents")) << shown;
        ASSERT_TRUE(dump_shows("No Terminal Selected")) << shown;
        ASSERT_TRUE(click_element("+ New Terminal")) << shown;
        ASSERT_TRUE(dump_shows("\"New Terminal\"")) << shown;
        ASSERT_TRUE(click_element("Terminal name (e.g., Claude Code)")) << shown;
        ASSERT_TRUE(xdotool({"type", "--delay", "20", "Shell"}));
        ASSERT_TRUE(xdotool({"key", "--delay", "20", "Return"}));
    }

    // The scroll offset of the scrollable with id `id`, from a fresh dump.
    std::optional<Point> scroll_of(const std::string& id) {
        std::optional<Point> found;
        dump_until([&](const std::string& tree) {
            found = find_scroll(tree, id);
            return found.has_value();
        });
        return found;
    }

    TempDir dir;  // HOME points into it, for this process and the application
    std::filesystem::path project = dir / "harbour";
    QProcess app;
    std::filesystem::path dump_file = dir / "view.txt";
    std::string shown;
    QString window;  // the application's window id, for xdotool
};

}  // namespace varnolith::test
