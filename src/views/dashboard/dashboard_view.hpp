#pragma once

// The dashboard: every known project's counts, read from its folder without opening it, with
// four totals and, on request, a line per channel.

#include <cstddef>
#include <optional>
#include <string>

#include "app/message/message.hpp"
#include "models/enums.hpp"
#include "models/time.hpp"
#include "ui/color.hpp"
#include "ui/element.hpp"

namespace varnolith {

struct App;

// `now` is the time of the pass, read once by the shell, for the refresh time.
ui::Element<Message> dashboard_view(const App& app, Timestamp now);

// One total: the count (in `colour` when given) over its label.
ui::Element<Message> dashboard_tab(std::string label, std::size_t count,
                                   std::optional<ui::Color> colour, TextSize size);

// A line per known project: its counts, its error or its loading note; the channels of the
// expanded ones under their project.
ui::Element<Message> dashboard_cards(const App& app);

}  // namespace varnolith
