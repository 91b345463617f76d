#pragma once

// The application as a process of its own in a real X server (run under xvfb-run), on a project
// in a temporary home folder, driven through the server with xdotool.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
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
std::optional<QString> xdotool(const QStringList& args);

// Whether a printed tree shows `text` as a text of its own.
bool shows(const std::string& tree, const std::string& text);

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

// The lines of a printed tree, each without the bounds it ends with.
std::vector<DumpLine> dump_lines(const std::string& tree);

// Whether a line names `key`: as its id, its own text (or label) or its placeholder.
bool line_names(const std::string& line, const std::string& key);

// The bounds of the drawn element whose line (without its bounds) satisfies `match`, within the
// element `within` names when one is given. Of several, the last in the tree: the one drawn on
// top.
std::optional<Bounds> find_bounds(const std::string& tree,
                                  const std::function<bool(const std::string&)>& match,
                                  const std::string& within = {});
// The same for the element `key` names (see `line_names`).
std::optional<Bounds> find_bounds(const std::string& tree, const std::string& key,
                                  const std::string& within = {});
// Matches the lines of controls whose message starts with `message` ("SaveEditorTitle{").
std::function<bool(const std::string&)> sending(const std::string& message);
// Matches the lines of elements of one kind ("terminal", "canvas").
std::function<bool(const std::string&)> of_kind(const std::string& kind);

// The offset of the scrollable `id` as the live widgets hold it: `scroll "ID" X Y`.
std::optional<Point> find_scroll(const std::string& tree, const std::string& id);

// A known project, opened last; the application is started on it.
class AppUnderX : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path data() const { return project / ".varnolith"; }

    // Two issues and a bug, two of the three about a crane.
    void save_crane_items();

    // The application's window once its title names the project.
    std::optional<unsigned long> start(
        const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment());

    // Started with the checking hook: SIGUSR1 makes the application print the tree it shows
    // into `dump_file`.
    std::optional<unsigned long> start_with_hook(
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment());

    // Started with the checking hook and focused, once its header is drawn (the "List" tab
    // shows); sets `window` for click().
    bool start_shown(QProcessEnvironment env = QProcessEnvironment::systemEnvironment());

    // The tree shown right now: asks for it and waits for the file that answers.
    std::string dump();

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
    bool pointer(Point at, const QStringList& then = {});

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
    bool click_backdrop();
    // Waits until the shown tree holds `part` anywhere.
    bool dump_shows(const std::string& part);

    // Shared steps; each fails the test where it stops (check with ASSERT_NO_FATAL_FAILURE).

    // The "List" tab, until the row titled `row` shows.
    void open_list(const std::string& row);
    // The item titled `title` from the list into the editor panel: its row opens in place, then
    // its "View".
    void open_in_editor(const std::string& title);
    // The board card titled `card_title` dragged with the pointer onto the column headed `column`;
    // `before_drop` runs while the card is held over the way.
    void drag_card_to_column(const std::string& card_title, const std::string& column,
                             const std::function<void()>& before_drop = {});
    // A terminal named "Shell" started from the Terminals view's placeholder.
    void open_terminal();

    // The scroll offset of the scrollable with id `id`, from a fresh dump.
    std::optional<Point> scroll_of(const std::string& id);

    TempDir dir;  // HOME points into it, for this process and the application
    std::filesystem::path project = dir / "harbour";
    QProcess app;
    std::filesystem::path dump_file = dir / "view.txt";
    std::string shown;
    QString window;  // the application's window id, for xdotool
};

}  // namespace varnolith::test
