#pragma once

// What the board shows, as data: its columns, the cards each collects, and the texts and colours
// a card or a column header takes from its records.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "models/enums.hpp"
#include "models/project/statuses.hpp"
#include "models/time.hpp"
#include "ui/color.hpp"

namespace varnolith {

struct App;

// One issue or bug as its card shows it, copied: a column's cards are built while scrolling,
// after the pass that collected them.
struct BoardCard {
    ItemType kind = ItemType::Issue;
    std::string id{};
    std::string title{};
    std::string status{};  // as stored
    std::optional<Priority> priority{};
    std::optional<std::string> progress{};
    std::vector<std::string> labels{};
    std::optional<Date> due_date{};
    std::optional<EstimatedEffort> effort{};  // issues only
    std::optional<std::string> assignee_id{};
};

// The columns: the effective status list (the global one without a project, or when the project
// inherits or has none of its own), those shown on the board, by `order` (stable).
std::vector<Status> board_statuses(const App& app);

// Columns for the statuses that items carry and the list lacks, so that a typo loses no card:
// by first use (issues, then bugs), each only while a card of it passes the filters. Each is named
// "Unknown status: ID" ("No Status" for the empty id) and completed as the list view counts it.
std::vector<Status> unlisted_board_statuses(const App& app);

// The cards of one column: issues, then bugs, of exactly this status that pass the filters, by
// position (stable). A completion filter that excludes the column leaves it empty.
std::vector<BoardCard> board_column_cards(const App& app, const Status& status);

// The column's colour: "todo", "in-progress", "review", "done", "backlog" ("_" read as "-"),
// any other a grey-blue.
ui::Color board_status_colour(std::string_view status_id);

// "in-progress", with "_" read as "-"; case matters.
bool is_in_progress_status(std::string_view status);

// "→ " and the progress of an item in progress, cut to 47 bytes and "..." past 50; none for any
// other item.
std::optional<std::string> board_progress_text(const BoardCard& card);

}  // namespace varnolith
