/*
 * Drives the built application in an X session through xdotool and reads its element tree back as
 * text. SetUp() saves a project and the application data before a start, and start_shown() then
 * launches the process, stores its window number and waits for the first view. From there a test
 * alternates between dump(), which signals the process and reads the file it writes, and pointer
 * actions aimed at bounds parsed from that text. The free functions do the parsing and need no
 * running application.
 */
#include "app_under_x.hpp"

#include <signal.h>

#include <QGuiApplication>

#include <fstream>
#include <regex>
#include <sstream>

namespace varnolith::test {

// Success without output is an empty string, not nullopt, so callers must test the optional and
// not the text.
std::optional<QString> xdotool(const QStringList& args) {
    QProcess tool;
    tool.start("xdotool", args);
    if (!tool.waitForFinished(wait_ms) || tool.exitCode() != 0) return std::nullopt;
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

// The closing quote makes this a whole-text match: "List" does not match a longer text such as
// "Listing".
bool shows(const std::string& tree, const std::string& text) {
    return tree.find("text \"" + text + "\"") != std::string::npos;
}

std::vector<DumpLine> dump_lines(const std::string& tree) {
    // Anchored at the end of the line, so a similar pattern inside an element's own text is not
    // taken for its bounds.
    static const std::regex bounds_at_end(R"( @(-?\d+),(-?\d+) (\d+)x(\d+)$)");
    std::vector<DumpLine> out;
    std::istringstream in(tree);
    for (std::string line; std::getline(in, line);) {
        DumpLine parsed;
        const std::size_t indent = line.find_first_not_of(' ');
        if (indent == std::string::npos) continue;
        // Two spaces a level: an indent of four gives depth 2.
        parsed.depth = indent / 2;
        parsed.text = line.substr(indent);
        std::smatch m;
        // `text "List" @10,4 30x20` becomes the text `text "List"` and the bounds 10, 4, 30, 20.
        // The match points into `parsed.text`, so the numbers must be read before the erase.
        if (std::regex_search(parsed.text, m, bounds_at_end)) {
            parsed.bounds =
                Bounds{std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4])};
            parsed.text.erase(static_cast<std::size_t>(m.position(0)));
        }
        out.push_back(std::move(parsed));
    }
    return out;
}

// A key names an element by its id, by the quoted text that follows its kind and id, or by its
// placeholder. Thus `button #save "Save"` answers to both "save" and "Save".
bool line_names(const std::string& line, const std::string& key) {
    std::string quoted;
    append_quoted(quoted, key);
    std::string_view rest(line);
    const std::size_t after_kind = rest.find(' ');
    if (after_kind == std::string_view::npos) return false;
    rest.remove_prefix(after_kind + 1);
    if (rest.starts_with('#')) {
        const std::size_t id_end = rest.find(' ');
        // `id_end` counts the '#', so the id is one shorter: in `#save "Save"` it is 5 and four
        // characters are compared.
        if (rest.substr(1, id_end == std::string_view::npos ? id_end : id_end - 1) == key)
            return true;
        if (id_end == std::string_view::npos) return false;
        rest.remove_prefix(id_end + 1);
    }
    return rest.starts_with(quoted) || line.find(" placeholder=" + quoted) != std::string::npos;
}

// The last match in dump order wins, and elements without bounds are passed over. An empty
// `within` searches the whole tree.
std::optional<Bounds> find_bounds(const std::string& tree,
                                  const std::function<bool(const std::string&)>& match,
                                  const std::string& within) {
    std::optional<Bounds> found;
    std::optional<std::size_t> inside;  // the depth of the `within` element being walked
    for (const DumpLine& line : dump_lines(tree)) {
        // A line no deeper than the container has left it. This runs before the next test so that
        // the same line can open another matching container.
        if (inside && line.depth <= *inside) inside.reset();
        if (!within.empty() && !inside && line_names(line.text, within)) {
            inside = line.depth;
            // The container itself is not a candidate, only what lies beneath it.
            continue;
        }
        if ((within.empty() || inside) && line.bounds && match(line.text)) found = line.bounds;
    }
    return found;
}

std::optional<Bounds> find_bounds(const std::string& tree, const std::string& key,
                                  const std::string& within) {
    return find_bounds(
        tree, [&](const std::string& line) { return line_names(line, key); }, within);
}

std::function<bool(const std::string&)> sending(const std::string& message) {
    // The message is captured by copy so the matcher can outlive the argument. It matches as a
    // prefix too: "Close" also accepts " -> CloseAll".
    return [message](const std::string& line) {
        return line.find(" -> " + message) != std::string::npos;
    };
}

std::function<bool(const std::string&)> of_kind(const std::string& kind) {
    // The added space stops a kind from matching a longer one that begins with it.
    return [kind](const std::string& line) { return line == kind || line.starts_with(kind + ' '); };
}

std::optional<Point> find_scroll(const std::string& tree, const std::string& id) {
    std::string quoted;
    append_quoted(quoted, id);
    const std::string head = "scroll " + quoted + " ";
    std::istringstream in(tree);
    // For id "list", the line `scroll "list" 0 120` gives the point 0, 120. Only unindented lines
    // count, and one whose offsets do not parse is skipped.
    for (std::string line; std::getline(in, line);) {
        if (!line.starts_with(head)) continue;
        std::istringstream offsets(line.substr(head.size()));
        Point at{};
        if (offsets >> at.x >> at.y) return at;
    }
    return std::nullopt;
}

void AppUnderX::SetUp() {
    ASSERT_EQ(QGuiApplication::platformName(), QString("xcb"));
    ASSERT_TRUE(create_project(project, "Harbour Ledger", "HL", ViewMode::List));
    AppDataFile file;
    // start() passes no arguments, so the project is named only through this saved data.
    file.projects = {ProjectEntry{project.string(), "Harbour Ledger"}};
    file.last_opened_project = project;
    file.onboarding.wizard_completed = true;
    file.onboarding.getting_started.dismissed = true;
    ASSERT_TRUE(save_app_data(file));
}

void AppUnderX::TearDown() {
    if (app.state() != QProcess::NotRunning) {
        app.kill();
        app.waitForFinished(wait_ms);
    }
}

void AppUnderX::save_crane_items() {
    // Two of the three titles contain "crane", once in lower case and once capitalised; "Ledger
    // export" does not.
    ASSERT_TRUE(save_issue(data(), titled<Issue>("HL-1", "Harbour crane repair"), {}));
    ASSERT_TRUE(save_issue(data(), titled<Issue>("HL-2", "Ledger export"), {}));
    ASSERT_TRUE(save_bug(data(), titled<Bug>("HL-3", "Crane alarm fault"), {}));
}

std::optional<unsigned long> AppUnderX::start(const QProcessEnvironment& env) {
    app.setProgram(VARNOLITH_APP);
    app.setProcessEnvironment(env);
    app.setProcessChannelMode(QProcess::ForwardedChannels);
    app.start();
    if (!app.waitForStarted(wait_ms)) return std::nullopt;
    // With --sync the search waits for a window to appear, bounded by the time limit in xdotool().
    // The anchors demand the exact title, and the first number is used if several windows match.
    const auto found = xdotool({"search", "--sync", "--name", QString("^%1$").arg(app_title)});
    if (!found) return std::nullopt;
    return found->split('\n').first().toULong();
}

std::optional<unsigned long> AppUnderX::start_with_hook(QProcessEnvironment env) {
    // dump() waits for this file, so tests that read the tree must start the application this way
    // or through start_shown().
    env.insert("VARNOLITH_DUMP_VIEW", QString::fromStdString(dump_file.string()));
    return start(env);
}

bool AppUnderX::start_shown(QProcessEnvironment env) {
    const auto started = start_with_hook(std::move(env));
    if (!started) return false;
    // Set before anything else because pointer() addresses its moves to this window.
    window = QString::number(*started);
    return xdotool({"windowfocus", "--sync", window}) &&
           dump_until([](const std::string& tree) { return shows(tree, "List"); });
}

std::string AppUnderX::dump() {
    // Any earlier dump must go first, since the file's existence is what tells that the new one
    // has come.
    std::filesystem::remove(dump_file);
    // Once the application has ended there is no process to ask: 0 would signal our own group.
    const qint64 pid = app.processId();
    if (pid <= 0 || ::kill(static_cast<pid_t>(pid), SIGUSR1) != 0) return {};
    if (!ui::qt::test::process_until([&] { return std::filesystem::exists(dump_file); })) return {};
    std::ifstream in(dump_file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool AppUnderX::pointer(Point at, const QStringList& then) {
    // `then` joins the same xdotool command, so a press or release follows the move directly.
    // Coordinates are relative to the window.
    return xdotool(QStringList{"mousemove", "--window", window, QString::number(at.x),
                               QString::number(at.y)} +
                   then)
        .has_value();
}

bool AppUnderX::click_backdrop() {
    const auto backdrop = bounds_of([](const std::string& line) {
        return line.starts_with("button ") && line.find(" -> Close") != std::string::npos;
    });
    // Aims 12 pixels in from the left edge at mid-height, not at the centre, which content above
    // the backdrop may cover.
    return backdrop && click({backdrop->x + 12, backdrop->centre().y});
}

bool AppUnderX::dump_shows(const std::string& part) {
    return dump_until(
        [&](const std::string& tree) { return tree.find(part) != std::string::npos; });
}

void AppUnderX::open_list(const std::string& row) {
    ASSERT_TRUE(click_element("List")) << shown;
    ASSERT_TRUE(dump_until([&](const std::string& t) { return shows(t, row); })) << shown;
}

void AppUnderX::open_in_editor(const std::string& title) {
    // A failed ASSERT only leaves the function it stands in, so the wrapper is needed to stop here
    // as well. Callers of these void helpers need the same.
    ASSERT_NO_FATAL_FAILURE(open_list(title));
    ASSERT_TRUE(click_element(title)) << shown;
    ASSERT_TRUE(click_element("View")) << shown;
    ASSERT_TRUE(dump_shows("#offcanvas-content")) << shown;
}

void AppUnderX::drag_card_to_column(const std::string& card_title, const std::string& column,
                                    const std::function<void()>& before_drop) {
    // From the card's title to the body of the column, level with it.
    const auto card = bounds_of(card_title);
    const auto heading = bounds_of(column);
    ASSERT_TRUE(card && heading) << shown;
    // With the card centred at 100, 200 and the heading at 500, 40, the drop lands at 500, 200, by
    // way of 300, 200.
    const Point from = card->centre(), to{heading->centre().x, from.y};
    ASSERT_TRUE(pointer(from, {"mousedown", "1"}));
    // The drop zones must be in the tree before the pointer moves on.
    ASSERT_TRUE(dump_until([](const std::string& tree) {
        return tree.find("DragOverItem") != std::string::npos;  // the zones of a drag
    })) << shown;
    ASSERT_TRUE(pointer({(from.x + to.x) / 2, from.y}));
    // Runs with the button still held halfway, so a test can look at the drag in progress.
    if (before_drop) {
        ASSERT_NO_FATAL_FAILURE(before_drop());
    }
    ASSERT_TRUE(pointer(to, {"mouseup", "1"}));
}

void AppUnderX::open_terminal() {
    ASSERT_TRUE(click_element("Agents")) << shown;
    ASSERT_TRUE(dump_shows("No Terminal Selected")) << shown;
    ASSERT_TRUE(click_element("+ New Terminal")) << shown;
    ASSERT_TRUE(dump_shows("\"New Terminal\"")) << shown;
    // Found by its placeholder; the click gives the field focus, which the typing below relies on.
    ASSERT_TRUE(click_element("Terminal name (e.g., Claude Code)")) << shown;
    ASSERT_TRUE(xdotool({"type", "--delay", "20", "Shell"}));
    ASSERT_TRUE(xdotool({"key", "--delay", "20", "Return"}));
}

std::optional<Point> AppUnderX::scroll_of(const std::string& id) {
    std::optional<Point> found;
    // The wait's own result is not needed: `found` is replaced on each dump and stays empty if the
    // scroll never appears.
    dump_until([&](const std::string& tree) {
        found = find_scroll(tree, id);
        return found.has_value();
    });
    return found;
}

}  // namespace varnolith::test
