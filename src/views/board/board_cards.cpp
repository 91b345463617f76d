/*
 * Reads issues and bugs out of `App` and turns them into columns of copied cards.
 * `board_column_cards` serves one status at a time: the completion filter decides on the whole
 * column, `collect` picks the items of that status and runs them through `BoardFilter`, and a
 * stable sort puts them in position order. `unlisted_board_statuses` asks that same function, so
 * an extra column appears only if it would have a card. Nothing here changes `App`.
 */
#include "views/board/board_cards.hpp"

#include <algorithm>
#include <unordered_set>

#include "app/state/app.hpp"
#include "app/state/effective_statuses.hpp"
#include "models/text_helpers.hpp"
#include "views/list/list_filter.hpp"

namespace varnolith {
namespace {

// Longer progress texts are cut so that the card keeps to one short line.
constexpr std::size_t whole_progress_bytes = 50;
// With the three dots a cut text is again 50 bytes at most: 50 bytes stay whole, 51 become 47 and
// "...".
constexpr std::size_t cut_progress_bytes = 47;

std::string dashed(std::string_view status) {
    std::string id(status);
    std::replace(id.begin(), id.end(), '_', '-');
    return id;
}

bool column_collects(CompletionFilter filter, const Status& status) {
    switch (filter) {
        case CompletionFilter::Outstanding:
            return !status.is_completed;
        case CompletionFilter::Completed:
            return status.is_completed;
        case CompletionFilter::All:
            return true;
    }
    // Reached only by a value outside the enumeration, which then hides nothing.
    return true;
}

bool holds(const std::vector<std::string>& values, const std::string& value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// The filters of one pass, with the search lower-cased once.
struct BoardFilter {
    const App& app;
    std::string search_lower;

    // An item must pass each filter that is set; an empty one lets it through. Within the type,
    // label and sprint filters one match is enough: an item labelled A and B passes a label filter
    // of B and C.
    bool passes(const std::string& title, ItemType kind, const std::vector<std::string>& labels,
                const std::optional<std::string>& sprint_id,
                const std::optional<std::string>& channel_id) const {
        if (!search_lower.empty() &&
            to_lower_unicode(title).find(search_lower) == std::string::npos)
            return false;
        const auto& types = app.type_filters;
        if (!types.empty() && std::find(types.begin(), types.end(), kind) == types.end())
            return false;
        if (!app.label_filters.empty() &&
            std::none_of(labels.begin(), labels.end(),
                         [&](const std::string& l) { return holds(app.label_filters, l); }))
            return false;
        // An item without a sprint fails as soon as a sprint filter is set.
        if (!app.sprint_filters.empty() && !(sprint_id && holds(app.sprint_filters, *sprint_id)))
            return false;
        // An empty `channel_id` differs from any selected channel, so items without one drop out
        // too.
        if (app.selected_channel_id && channel_id != app.selected_channel_id) return false;
        return true;
    }
};

template <class Item>
BoardCard card_of(const Item& item, ItemType kind) {
    return BoardCard{.kind = kind,
                     .id = item.id,
                     .title = item.title,
                     .status = item.workflow.status,
                     .priority = item.workflow.priority,
                     .progress = item.workflow.current_progress,
                     .labels = item.labels,
                     .due_date = item.scheduling.due_date,
                     .effort = {},
                     .assignee_id = item.people.assignee_id};
}

template <class Item>
void collect(const std::vector<Item>& items, ItemType kind, const Status& status,
             const BoardFilter& filter, std::vector<std::pair<std::uint32_t, BoardCard>>& out) {
    for (const Item& item : items) {
        // Compared as stored: an item in "in_progress" does not enter a column "in-progress",
        // though both ids get the same colour.
        if (item.workflow.status != status.id) continue;
        if (!filter.passes(item.title, kind, item.labels, item.relationships.sprint_id,
                           item.relationships.channel_id))
            continue;
        BoardCard card = card_of(item, kind);
        // Decided at compile time: the bug version of this template leaves the assignment out, and
        // its effort stays empty.
        if constexpr (std::is_same_v<Item, Issue>) card.effort = item.scheduling.estimated_effort;
        // The position is not part of the card; it travels beside it for the sort.
        out.emplace_back(item.scheduling.position, std::move(card));
    }
}

}  // namespace

std::vector<Status> board_statuses(const App& app) {
    std::vector<Status> shown;
    for (const Status& s : effective_statuses(app).statuses)
        if (s.show_on_board) shown.push_back(s);
    std::stable_sort(shown.begin(), shown.end(),
                     [](const Status& a, const Status& b) { return a.order < b.order; });
    return shown;
}

std::vector<Status> unlisted_board_statuses(const App& app) {
    std::unordered_set<std::string_view> seen;
    // Takes in hidden statuses as well, so that items of a status not shown on the board do not
    // bring it back as an unknown one.
    for (const Status& s : effective_statuses(app).statuses) seen.insert(s.id);
    std::vector<Status> unlisted;
    const auto note = [&](const std::string& id) {
        // The insertion fails for an id that is listed or was met before, so each unknown id is
        // tried once, at its first item.
        if (!seen.insert(id).second) return;
        // `is_completed` matters for the test below: under the Outstanding filter a status that
        // counts as completed collects nothing and gets no column.
        Status status{.id = id,
                      .name = id.empty() ? "No Status" : "Unknown status: " + id,
                      .is_completed = counts_as_completed(id),
                      .show_on_board = true,
                      .order = 0};
        if (!board_column_cards(app, status).empty()) unlisted.push_back(std::move(status));
    };
    for (const Issue& issue : app.issues) note(issue.workflow.status);
    for (const Bug& bug : app.bugs) note(bug.workflow.status);
    return unlisted;
}

std::vector<BoardCard> board_column_cards(const App& app, const Status& status) {
    if (!column_collects(app.completion_filter, status)) return {};
    BoardFilter filter{app, {}};
    if (!app.search_query.empty()) filter.search_lower = to_lower_unicode(app.search_query);
    std::vector<std::pair<std::uint32_t, BoardCard>> found;
    collect(app.issues, ItemType::Issue, status, filter, found);
    collect(app.bugs, ItemType::Bug, status, filter, found);
    // On equal positions an issue stays before a bug: issues at 2 and 1 and a bug at 1 give issue
    // 1, bug 1, issue 2.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<BoardCard> cards;
    cards.reserve(found.size());
    for (auto& [position, card] : found) cards.push_back(std::move(card));
    return cards;
}

ui::Color board_status_colour(std::string_view status_id) {
    static constexpr struct {
        std::string_view id;
        std::uint32_t colour;
    } colours[] = {
        {"todo", 0xF59E0B}, {"in-progress", 0x3B82F6}, {"review", 0x8B5CF6},
        {"done", 0x22C55E}, {"backlog", 0x6B7280},
    };
    const std::string id = dashed(status_id);
    for (const auto& c : colours)
        if (c.id == id) return ui::Color::from_hex(c.colour);
    return ui::Color{0.5f, 0.5f, 0.6f, 1};
}

bool is_in_progress_status(std::string_view status) { return dashed(status) == "in-progress"; }

std::optional<std::string> board_progress_text(const BoardCard& card) {
    // A progress text left on an item that is no longer in progress is not shown.
    if (!card.progress || !is_in_progress_status(card.status)) return std::nullopt;
    const std::string& progress = *card.progress;
    if (progress.size() <= whole_progress_bytes) return "→ " + progress;
    return "→ " + std::string(cut_at_char_start(progress, cut_progress_bytes)) + "...";
}

}  // namespace varnolith
