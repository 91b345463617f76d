#pragma once

// The command line. Without options the program is the application; the checking aids run
// start-up offscreen until it settles and then write one frame as PNG or print the element tree.

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/result.hpp"
#include "models/enum_types.hpp"
#include "ui/length.hpp"

namespace varnolith {

struct Options {
    enum class Mode { Application, Screenshot, DumpView };
    Mode mode = Mode::Application;
    std::filesystem::path screenshot;              // the PNG file, in Screenshot mode
    std::optional<std::filesystem::path> project;  // opened in place of the last project
    std::optional<ThemeMode> theme;                // in place of the saved theme
    ui::Size size{1200, 800};                      // of the window, in logical pixels
};

// `args` without the program name. The error names what was wrong.
Result<Options, std::string> parse_options(std::span<const std::string_view> args);

std::string usage_text();

}  // namespace varnolith
