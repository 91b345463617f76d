// The terminal's throughput and drawing. 20 MB of coloured text is written by `cat` in a real
// terminal and travels the application's way: the session's reader thread, its stream of
// messages, the update function and libvterm. The same bytes fed to libvterm directly give the
// floor; the goal is at most twice the floor. Then a full 200 by 60 screen of coloured text is
// painted by the terminal widget.
//
//   terminal_bench [megabytes]

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "app/message/terminals.hpp"
#include "app/runtime/runtime.hpp"
#include "app/state/app.hpp"
#include "app/subscriptions/terminal_streams.hpp"
#include "app/update/update.hpp"
#include "platform/terminal/pty_terminal.hpp"
#include "platform/terminal/terminal_screen.hpp"
#include "ui/element.hpp"
#include "ui/interactive.hpp"
#include "ui/qt/surface.hpp"
#include "ui/qt/terminal_widget.hpp"

namespace {

using namespace varnolith;
using Clock = std::chrono::steady_clock;
// The direct run, the application run and the painting share this grid. A generated line shows at
// most 12 words of 8 columns ("word999" and a space), 96 in all, so no line wraps at 200 columns.
constexpr int cols = 200, rows = 60;
// The application run finds its end by searching the screen for this text, so the generated words
// must never contain it.
constexpr const char* marker = "END-OF-TERMINAL-BENCH";

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Lines of words in the eight colours, bold every other word, up to `bytes`.
std::string coloured_text(std::size_t bytes) {
    std::string out;
    // The loop stops after the first line that reaches `bytes`. A line is at most 218 bytes and
    // the marker line is 23, so 256 spare bytes avoid a reallocation.
    out.reserve(bytes + 256);
    for (std::size_t n = 0; out.size() < bytes; ++n) {
        // The "m" of "mword" closes the escape sequence and is not shown. For n = 1 and w = 2 the
        // colour is 31 + 3 % 7 = 34 and the number is 14, so the screen shows "word14" in colour
        // 34, not bold.
        for (std::size_t w = 0; w < 12; ++w)
            out += "\x1b[" + std::string(w % 2 ? "1;" : "") + std::to_string(31 + (n + w) % 7) +
                   "mword" + std::to_string((n * 12 + w) % 1000) + "\x1b[0m ";
        out += "\r\n";
    }
    // The marker comes last, so once it is on the screen all the text before it has been parsed.
    out += std::string(marker) + "\r\n";
    return out;
}

double feed_directly(const std::string& text) {
    TerminalScreen screen(rows, cols, [](std::string_view) {});
    // `substr` shortens the last piece. The default 20 MB makes 320 full chunks and one short one
    // that holds the tail.
    constexpr std::size_t chunk = 64 * 1024;
    const auto start = Clock::now();
    for (std::size_t at = 0; at < text.size(); at += chunk)
        screen.feed(std::string_view(text).substr(at, chunk));
    return ms_since(start);
}

// Searches row by row, so the marker has to fit in one row; it starts at column 0 after a line
// break. The wait loop calls this on every turn, so its cost is part of the measured time.
bool shows_marker(const TerminalSession& session) {
    for (int r = 0; r < session.rows(); ++r)
        if (session.text(r, 0, r, session.cols()).find(marker) != std::string::npos) return true;
    return false;
}

// From the start of `cat` until the marker is on the screen, through the application's path.
double through_the_application(const std::filesystem::path& file,
                               const std::filesystem::path& folder) {
    App app;
    app.project_path = folder;
    app.terminal_component = std::make_shared<PtyTerminalComponent>("/bin/sh", folder);
    (void)app_update(app, msg::NewTerminalNameChanged{"bench"});
    (void)app_update(app, msg::NewTerminalCommandChanged{"cat '" + file.string() + "'"});
    runtime::SystemClock clock;
    runtime::Runtime<Message> rt(clock, 1);
    std::mutex mutex;
    std::condition_variable woke;
    // Remembers a wake that comes while the loop is not waiting; a bare notification would be lost
    // then. Guarded by `mutex`.
    bool pending = false;
    rt.set_wake([&] {
        std::lock_guard lock(mutex);
        pending = true;
        woke.notify_one();
    });
    // The clock starts before the terminal is created, so starting the shell and opening the file
    // count too.
    const auto start = Clock::now();
    (void)app_update(app, msg::CreateTerminal{});
    const TerminalKey key{folder, 0};
    // `at` throws if CreateTerminal left no session under this key.
    auto session = app.terminal_sessions.at(key);
    (void)app_update(
        app, msg::TerminalEvent{key, ui::TerminalInput{ui::terminal_input::Resize{cols, rows}}});
    // The subscriptions are derived from the state, so this must follow CreateTerminal. The resize
    // has also been applied before any message is drained.
    rt.subscriptions().sync(terminal_subscriptions(app));
    // Without the marker the loop gives up after two minutes, and the result is then about 120,000
    // ms.
    while (!shows_marker(*session) && ms_since(start) < 120'000) {
        {
            std::unique_lock lock(mutex);
            woke.wait_for(lock, std::chrono::milliseconds(100), [&] { return pending; });
            // Cleared before draining, so a wake during the drain causes another turn at once. The
            // lock ends with this block, which lets the callback run while messages are applied.
            pending = false;
        }
        for (auto& delivery : rt.drain())
            if (auto* m = std::get_if<Message>(&delivery.item))
                (void)app_update(app, std::move(*m));
    }
    const double took = ms_since(start);
    // The callback refers to `mutex`, `woke` and `pending`, which are destroyed before `rt`, so it
    // is taken out first.
    rt.set_wake({});
    rt.subscriptions().sync({});
    return took;
}

double paint_full_screen(const std::string& text, int passes) {
    auto screen = std::make_shared<TerminalScreen>(rows, cols, [](std::string_view) {});
    // The last 200,000 bytes hold over 900 lines, plenty for 60 rows. The cut may split an escape
    // sequence, but that line has scrolled away by the end.
    screen->feed(text.substr(text.size() > 200'000 ? text.size() - 200'000 : 0));
    struct Surface final : ui::TerminalSurface {
        std::shared_ptr<TerminalScreen> s;
        int rows() const override { return s->rows(); }
        int cols() const override { return s->cols(); }
        ui::TerminalCell cell(int r, int c) const override { return s->cell(r, c); }
        bool cursor_at(int& r, int& c) const override { return s->cursor_at(r, c); }
        ui::Color background() const override { return s->background(); }
        std::string text(int a, int b, int c, int d) const override { return s->text(a, b, c, d); }
        void set_damage_listener(const void* o, std::function<void()> l) override {
            s->set_damage_listener(o, std::move(l));
        }
        void clear_damage_listener(const void* o) override { s->clear_damage_listener(o); }
    };
    auto surface_screen = std::make_shared<Surface>();
    surface_screen->s = screen;
    ui::qt::Surface surface;
    ui::qt::TerminalWidget probe(surface, nullptr);
    const QSizeF cell = probe.cell_size();
    // The conversion to int drops the fraction, and the extra pixel makes up for it: 200 cells of
    // 7.8125 give 1562.5, so the width is 1563.
    surface.resize(int(cols * cell.width()) + 1, int(rows * cell.height()) + 1);
    surface.show_view(ui::Element<Message>(ui::terminal<Message>(surface_screen)).share());
    surface.show();
    QImage image(surface.size(), QImage::Format_ARGB32_Premultiplied);
    std::vector<double> times;
    for (int i = 0; i < passes; ++i) {
        const auto start = Clock::now();
        QPainter painter(&image);
        surface.render(&painter);
        painter.end();
        times.push_back(ms_since(start));
    }
    std::sort(times.begin(), times.end());
    // With 15 passes this is times[7], the middle one. `passes` must be at least 1.
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    // Must come before QApplication, which chooses its platform plugin when constructed.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    // An argument that is not a number gives 0, which leaves only the marker line as text.
    const std::size_t megabytes = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 20;
    const std::string text = coloured_text(megabytes << 20);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("vn-terminal-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto file = folder / "coloured.txt";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // `cat` opens it. Binary mode keeps the bytes equal to those fed directly.
    std::ofstream(file, std::ios::binary) << text;

    const double direct = feed_directly(text);
    const double through = through_the_application(file, folder);
    const double paint = paint_full_screen(text, 15);
    std::printf("%zu MB of coloured text\n", text.size() >> 20);
    std::printf("  libvterm fed directly:              %8.1f ms\n", direct);
    std::printf("  reader, messages, update, libvterm: %8.1f ms  (%.2fx, goal <= 2x)\n", through,
                through / direct);
    std::printf("painting a full %dx%d screen (median of 15): %.2f ms\n", cols, rows, paint);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return 0;
}
