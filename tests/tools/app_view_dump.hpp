#pragma once

// The application under X with its checking hook on: the tree it shows is read on demand
// (SIGUSR1 writes it to the file VARNOLITH_DUMP_VIEW names).

#include <signal.h>

#include <QProcessEnvironment>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app_under_x.hpp"
#include "ui/qt/harness.hpp"

namespace varnolith::test {

// A point in the window, in its own coordinates.
struct WindowPoint {
    int x, y;
};

class AppWithViewDump : public AppUnderX {
protected:
    // Starts the application with the hook and focuses its window; none when either failed.
    std::optional<QString> start_focused() {
        const auto window = start_with_hook();
        if (!window) return std::nullopt;
        window_id = QString::number(*window);
        if (!xdotool({"windowfocus", "--sync", window_id})) return std::nullopt;
        return window_id;
    }

    bool click(WindowPoint at) {
        return xdotool({"mousemove", "--window", window_id, QString::number(at.x),
                        QString::number(at.y), "click", "1"})
            .has_value();
    }

    std::optional<unsigned long> start_with_hook() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VARNOLITH_DUMP_VIEW", QString::fromStdString(dump_file.string()));
        return start(env);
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

    std::filesystem::path dump_file = dir / "view.txt";
    std::string shown;
    QString window_id;
};

// Whether the dumped tree holds a text node reading exactly `text`.
inline bool shows(const std::string& tree, const std::string& text) {
    return tree.find("text \"" + text + "\"") != std::string::npos;
}

}  // namespace varnolith::test
