#pragma once

// The update function as start-up runs it: the checking aids' choices laid over `app_update`,
// and the moments start-up reaches its steps, for timing it.

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "app/update/update.hpp"
#include "models/enum_types.hpp"

namespace varnolith {

// When enabled, prints "startup <step> <ns>" to standard error, the time on the monotonic clock
// that every process of the machine shares, so a parent can measure from before it started us.
class StartupMarks {
public:
    explicit StartupMarks(bool enabled) : enabled_(enabled) {}
    void mark(std::string_view step) const;

private:
    bool enabled_;
};

struct StartupChoices {
    // Opened as the folder picker's answer would be, in place of reopening the last project.
    std::optional<std::filesystem::path> project;
    // Shown in place of the saved theme, without saving it.
    std::optional<ThemeMode> theme;
};

// `app_update` with `choices` applied whenever the application data arrives; marks "app-data"
// and "project" the first time the application data and a project are in. `marks` must outlive
// the function.
std::function<Task(App&, Message)> startup_update(StartupChoices choices,
                                                  const StartupMarks& marks);

}  // namespace varnolith
