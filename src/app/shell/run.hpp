#pragma once

// Runs an application in the Qt event loop until its window closes.

#include <QApplication>

#include <malloc.h>

#include <functional>
#include <optional>
#include <string>

#include "app/shell/dump_on_signal.hpp"
#include "app/shell/host.hpp"
#include "ui/qt/fonts.hpp"
#include "ui/qt/live_state.hpp"

namespace varnolith::shell {

// The text of the view a window shows, for the checking hook.
using DumpText = std::function<std::string(const ui::qt::Surface&)>;

// With `dump`, each request of the checking hook writes `dump_text` of the window, then what
// its live widgets hold.
template <class State, class M>
int run(State state, AppFunctions<State, M> fns, runtime::Task<M> boot, ui::Size size,
        std::optional<DumpHook> dump = std::nullopt, DumpText dump_text = {}) {
    ui::qt::install_font_fallbacks();
    // Every pass frees the last element tree and builds the next one of about the same size:
    // returning the freed heap to the kernel would only fault it back in on the next pass.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_TOP_PAD, 64 << 20);
    runtime::SystemClock clock;
    Host<State, M> host(std::move(state), std::move(fns), size, clock);
    host.start(std::move(boot));
    std::optional<DumpOnSignal> dumper;
    if (dump && dump_text) {
        dumper.emplace(*dump->signal, dump->file, [&host, &dump_text] {
            const ui::qt::Surface& shown = host.window().surface();
            return dump_text(shown) + ui::qt::describe_live_state(shown);
        });
    }
    return QApplication::exec();
}

}  // namespace varnolith::shell
