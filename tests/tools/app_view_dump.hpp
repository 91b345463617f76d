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

class AppWithViewDump : public AppUnderX {
protected:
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
};

// Whether the dumped tree holds a text node reading exactly `text`.
inline bool shows(const std::string& tree, const std::string& text) {
    return tree.find("text \"" + text + "\"") != std::string::npos;
}

}  // namespace varnolith::test
