// The toolkit demo: runs as an application, or renders one screenshot offscreen with
// `--screenshot out.png [--theme light|dark] [--size 1200x800]`.

#include <QApplication>

#include <cstdio>
#include <optional>
#include <string>

#include "app/shell/run.hpp"
#include "demo.hpp"
#include "ui/qt/fonts.hpp"
#include "ui/qt/screenshot.hpp"

namespace {

// Without a screenshot path the demo runs as an application; theme and size apply to both modes.
struct Options {
    std::optional<std::string> screenshot;
    varnolith::ui::ThemeKind theme = varnolith::ui::ThemeKind::Light;
    varnolith::ui::Size size{1200, 800};
};

// Arguments are read in pairs of option and value, and a repeated option overrides the earlier
// one. An unknown option or a bad value gives nullopt, which main answers with the usage text and
// exit code 2.
std::optional<Options> parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option in last place has no value, so it is refused before its name is even looked
        // at.
        if (i + 1 >= argc) return std::nullopt;
        const std::string value = argv[++i];
        if (arg == "--screenshot") {
            o.screenshot = value;
        } else if (arg == "--theme" && (value == "light" || value == "dark")) {
            o.theme =
                value == "dark" ? varnolith::ui::ThemeKind::Dark : varnolith::ui::ThemeKind::Light;
        } else if (arg == "--size") {
            int w = 0, h = 0;
            // Both numbers must be there and lie within 1 to 10000: "1200x800" passes, while
            // "1200" and "0x800" are refused.
            if (std::sscanf(value.c_str(), "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0 || w > 10000 ||
                h > 10000)
                return std::nullopt;
            o.size = {float(w), float(h)};
        } else {
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace varnolith;
    const auto options = parse(argc, argv);
    if (!options) {
        std::fprintf(stderr,
                     "usage: ui-demo [--screenshot out.png] [--theme light|dark] [--size WxH]\n");
        return 2;
    }
    // A screenshot needs no display.
    if (options->screenshot && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform while this object is built, so the variable has to be set before. A
    // value already in the environment is kept.
    QApplication app(argc, argv);
    demo::State state;
    // Keeps the state's dark flag in step with the theme that render_png is given separately.
    state.dark = options->theme == ui::ThemeKind::Dark;

    if (options->screenshot) {
        ui::qt::install_font_fallbacks();
        auto done = ui::qt::render_png(demo::view(state).share(), options->size, options->theme,
                                       *options->screenshot);
        if (!done) {
            std::fprintf(stderr, "ui-demo: %s\n", done.error().c_str());
            return 1;
        }
        return 0;
    }
    return shell::run(std::move(state), demo::app_functions(), runtime::Task<demo::Message>::none(),
                      options->size);
}
