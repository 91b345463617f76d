/*
 * Edits a status list in place for the status dialog. An id is derived from the name once, when
 * the status is added, and stays fixed through later edits and moves. Position is kept in each
 * status's order value rather than in its place in the vector, so move_status sorts by it first.
 */
#include "app/state/status_records.hpp"

#include <algorithm>

#include "models/text_helpers.hpp"

namespace varnolith {

std::string status_id_from_name(std::string_view name) {
    std::string id = to_lower_unicode(name);
    std::replace(id.begin(), id.end(), ' ', '-');
    return id;
}

std::optional<std::string> save_status(std::vector<Status>& statuses, const StatusForm& form,
                                       const std::optional<std::string>& editing_id) {
    auto with_id = [&statuses](std::string_view id) {
        return std::find_if(statuses.begin(), statuses.end(),
                            [id](const Status& s) { return s.id == id; });
    };
    if (editing_id) {
        auto same = with_id(*editing_id);
        // The id is not derived again: renaming "In Review" to "Testing" keeps "in-review", so
        // items holding that id still find their status. The new value is built in full, including
        // the old order, before it replaces the entry.
        if (same != statuses.end())
            *same =
                Status{*editing_id, form.name, form.is_completed, form.show_on_board, same->order};
        return std::nullopt;
    }
    // Items hold status ids: an empty or shared one would name no status or two.
    std::string id = status_id_from_name(form.name);
    if (id.empty()) return "Status name must not be empty";
    if (with_id(id) != statuses.end()) return "Status with ID '" + id + "' already exists";
    // Orders 0, 1 and 4 give the new status 5; the first status of an empty list gets 1.
    std::uint32_t order = 1;
    if (!statuses.empty())
        order = std::max_element(statuses.begin(), statuses.end(),
                                 [](const auto& a, const auto& b) { return a.order < b.order; })
                    ->order +
                1;
    statuses.push_back(
        Status{std::move(id), form.name, form.is_completed, form.show_on_board, order});
    return std::nullopt;
}

bool move_status(std::vector<Status>& statuses, std::string_view id, StatusMove move) {
    // Works on a copy, so each early return leaves the caller's list as it was.
    std::vector<Status> sorted = statuses;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Status& a, const Status& b) { return a.order < b.order; });
    auto found =
        std::find_if(sorted.begin(), sorted.end(), [id](const Status& s) { return s.id == id; });
    if (found == sorted.end()) return false;
    const auto at = static_cast<std::size_t>(found - sorted.begin());
    if (move == StatusMove::Up) {
        if (at == 0) return false;
        std::swap(sorted[at], sorted[at - 1]);
    } else {
        if (at + 1 == sorted.size()) return false;
        std::swap(sorted[at], sorted[at + 1]);
    }
    // The swap carries the old order values along, so only renumbering makes the new positions
    // count. With A, B, C at 1, 1, 4, moving C up gives A 0, C 1, B 2.
    for (std::size_t i = 0; i < sorted.size(); ++i) sorted[i].order = static_cast<std::uint32_t>(i);
    statuses = std::move(sorted);
    return true;
}

}  // namespace varnolith
