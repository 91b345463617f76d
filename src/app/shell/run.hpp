#pragma once

// Runs an application in the Qt event loop until its window closes.

#include <QApplication>

#include <malloc.h>

#include "app/shell/host.hpp"
#include "ui/qt/fonts.hpp"

namespace varnolith::shell {

template <class State, class M>
int run(State state, AppFunctions<State, M> fns, runtime::Task<M> boot, ui::Size size) {
    ui::qt::install_font_fallbacks();
    // Every pass frees the last element tree and builds the next one of about the same size:
    // returning the freed heap to the kernel would only fault it back in on the next pass.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_TOP_PAD, 64 << 20);
    runtime::SystemClock clock;
    Host<State, M> host(std::move(state), std::move(fns), size, clock);
    host.start(std::move(boot));
    return QApplication::exec();
}

}  // namespace varnolith::shell
