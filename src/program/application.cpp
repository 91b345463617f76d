#include "program/application.hpp"

#include <QApplication>
#include <QImage>
#include <QScreen>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>

#include "app/shell/dump_on_signal.hpp"
#include "app/shell/host.hpp"
#include "app/shell/run.hpp"
#include "app/startup/capture_choice.hpp"
#include "app/startup/startup_update.hpp"
#include "app/tasks/project_tasks.hpp"
#include "platform/portal_capture.hpp"
#include "platform/x11_capture.hpp"
#include "program/app_functions.hpp"
#include "program/display_probes.hpp"
#include "ui/qt/fonts.hpp"
#include "ui/qt/live_state.hpp"
#include "ui/qt/node_widget.hpp"
#include "views/shell/dump_view.hpp"

namespace varnolith::shell {
namespace {

using namespace std::chrono_literals;

constexpr auto settle_limit = 10s;

int fail(const std::string& reason) {
    std::fprintf(stderr, "Error: %s\n", reason.c_str());
    return 1;
}

std::shared_ptr<const CaptureBackend> capture_backend(const DisplayEnvironment& env,
                                                      const std::string& platform) {
    switch (choose_capture_backend(env, platform)) {
        case CaptureChoice::Portal: {
            PortalCaptureOptions options;
            // The picker names the screen with its size in pixels.
            if (const QScreen* screen = QGuiApplication::primaryScreen()) {
                const QSize size = screen->size() * screen->devicePixelRatio();
                options.screen_width = std::uint32_t(std::max(size.width(), 0));
                options.screen_height = std::uint32_t(std::max(size.height(), 0));
            }
            return make_portal_capture_backend(std::move(options));
        }
        case CaptureChoice::X11:
            return make_x11_capture_backend({});
        case CaptureChoice::None:
            break;
    }
    return nullptr;
}

// The tree the window shows, each element with the bounds it is drawn at.
std::string dump_window(const ui::qt::Surface& surface) {
    if (!surface.root()) return {};
    const ui::Size window{static_cast<float>(surface.width()),
                          static_cast<float>(surface.height())};
    return dump_view(surface.root()->node(), window, ui::qt::live_placement(surface));
}

// Start-up offscreen until it settles, then the frame as PNG or the element tree as text.
int check_startup(App app, AppFunctions<App, Message> fns, const Options& options,
                  const StartupMarks& marks) {
    ui::qt::install_font_fallbacks();
    runtime::SystemClock clock;
    Host<App, Message> host(std::move(app), std::move(fns), options.size, clock);
    host.start(tasks::load_app_data_task());
    if (!host.run_until_settled(settle_limit)) {
        // The job still running would hold the pools' clean-up, and the process, forever.
        fail("start-up did not settle");
        std::fflush(nullptr);
        std::_Exit(1);
    }
    // Drawn in either mode: the dump gives the places the frame shows.
    const QImage frame = host.window().frame();
    if (options.mode == Options::Mode::DumpView) {
        std::cout << dump_window(host.window().surface()) << std::flush;
        return 0;
    }
    marks.mark("view");
    if (!frame.save(QString::fromStdString(options.screenshot.string()), "PNG"))
        return fail("could not write " + options.screenshot.string());
    return 0;
}

}  // namespace

int run_application(const Options& options) {
    // The checking aids draw offscreen, whatever the environment says.
    const DisplayEnvironment env =
        options.mode == Options::Mode::Application
            ? display_environment()
            : DisplayEnvironment{std::nullopt, std::nullopt, "offscreen"};
    auto chosen = choose_display_platform(env, system_display_probes());
    if (!chosen) return fail(chosen.error());
    std::string platform = std::move(*chosen);
    // Before the toolkit starts any thread: they would inherit a mask without the block.
    std::optional<DumpHook> dump;
    if (options.mode == Options::Mode::Application) {
        auto hook = dump_hook_from_environment();
        if (!hook) return fail(hook.error());
        dump = std::move(*hook);
    }
    const StartupMarks marks(std::getenv("VARNOLITH_STARTUP_MARKS") != nullptr);
    // The toolkit sees no arguments of ours, only the platform, which as an argument stays out
    // of the environment that terminals started later inherit.
    std::string name = "varnolith", flag = "-platform";
    std::array<char*, 4> argv = {name.data(), flag.data(), platform.data(), nullptr};
    int argc = 3;
    QApplication qt(argc, argv.data());
    marks.mark("qt");

    App app = initial_app();
    app.window_width = options.size.width;
    app.capture_backend = capture_backend(env, platform);
    StartupChoices choices{.project = std::nullopt, .theme = options.theme};
    if (options.project) {
        std::error_code failed;
        choices.project = std::filesystem::absolute(*options.project, failed);
        if (failed) return fail(options.project->string() + ": " + failed.message());
    }
    auto fns = app_functions(startup_update(std::move(choices), marks));
    if (options.mode == Options::Mode::Application)
        return run(std::move(app), std::move(fns), tasks::load_app_data_task(), options.size,
                   std::move(dump), dump_window);
    return check_startup(std::move(app), std::move(fns), options, marks);
}

}  // namespace varnolith::shell
