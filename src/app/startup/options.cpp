/*
 * Parses the command line in one pass from left to right and stops at the first error.
 * `--dump-view` stands alone, while the other options take the following argument as their value.
 * Sizes and themes go through small helpers that return none for bad text, which the parser turns
 * into an error naming the option and the value. Whether the options fit together is checked after
 * the loop.
 */
#include "app/startup/options.hpp"

#include <charconv>

namespace varnolith {
namespace {

constexpr int max_side = 10000;

std::optional<int> side(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // `from_chars` stops at the first character that is no digit, so "80a" parses as 80 with `end`
    // short of the text's end; this rejects it, as it does empty text and overflow.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    // A minus sign does parse, so negative numbers are turned away here, along with 0.
    if (value <= 0 || value > max_side) return std::nullopt;
    return value;
}

std::optional<ui::Size> size_of(std::string_view text) {
    // Splits at the first "x": "1200x800" gives 1200 and 800, while "1x2x3" leaves "2x3" for the
    // height, which `side` refuses.
    const auto x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto width = side(text.substr(0, x));
    const auto height = side(text.substr(x + 1));
    if (!width || !height) return std::nullopt;
    return ui::Size{static_cast<float>(*width), static_cast<float>(*height)};
}

std::optional<ThemeMode> theme_of(std::string_view text) {
    if (text == "light") return ThemeMode::Light;
    if (text == "dark") return ThemeMode::Dark;
    return std::nullopt;
}

using Error = Unexpected<std::string>;

Error bad_value(std::string_view option, std::string_view value) {
    return Error{"bad value for " + std::string(option) + ": " + std::string(value)};
}

}  // namespace

Result<Options, std::string> parse_options(std::span<const std::string_view> args) {
    Options o;
    bool project = false, theme = false, size = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view option = args[i];
        if (option == "--dump-view") {
            if (o.mode != Options::Mode::Application)
                return Error{"one of --screenshot or --dump-view, once"};
            o.mode = Options::Mode::DumpView;
            continue;
        }
        if (option != "--screenshot" && option != "--project" && option != "--theme" &&
            option != "--size")
            return Error{"unknown option: " + std::string(option)};
        if (i + 1 == args.size()) return Error{"missing value for " + std::string(option)};
        // Steps past the value, whatever it looks like: in "--project --theme" the project is
        // "--theme".
        const std::string_view value = args[++i];
        // True the first time an option is seen. A repeat makes its branch condition false and
        // falls through to the last `else`.
        auto once = [&](bool& seen) {
            const bool first = !seen;
            seen = true;
            return first;
        };
        if (option == "--screenshot") {
            if (o.mode != Options::Mode::Application)
                return Error{"one of --screenshot or --dump-view, once"};
            if (value.empty()) return bad_value(option, value);
            o.mode = Options::Mode::Screenshot;
            o.screenshot = value;
        } else if (option == "--project" && once(project)) {
            if (value.empty()) return bad_value(option, value);
            o.project = std::filesystem::path(value);
        } else if (option == "--theme" && once(theme)) {
            o.theme = theme_of(value);
            if (!o.theme) return bad_value(option, value);
        } else if (option == "--size" && once(size)) {
            const auto parsed = size_of(value);
            if (!parsed) return bad_value(option, value);
            o.size = *parsed;
        } else {
            // Unknown names were turned away above, so what arrives here is a repeated option.
            return Error{std::string(option) + " given twice"};
        }
    }
    // Waits for the end because the mode may come last, as in "--size 800x600 --dump-view".
    if (o.mode == Options::Mode::Application && (project || theme || size))
        return Error{"--project, --theme and --size go with --screenshot or --dump-view"};
    return o;
}

std::string usage_text() {
    return "usage: varnolith\n"
           "       varnolith --screenshot FILE [--project DIR] [--theme light|dark] [--size WxH]\n"
           "       varnolith --dump-view [--project DIR] [--theme light|dark] [--size WxH]\n";
}

}  // namespace varnolith
