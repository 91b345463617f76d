/*
 * Counts the epics, issues and bugs whose labels include the id, one pass per list; an item that
 * repeats the label still counts once.
 */
#include "app/state/label_usage.hpp"

#include <algorithm>

#include "app/state/app.hpp"

namespace varnolith {

std::size_t items_labelled(const App& app, std::string_view label_id) {
    auto count = [label_id](const auto& items) {
        return static_cast<std::size_t>(
            std::count_if(items.begin(), items.end(), [&](const auto& item) {
                return std::find(item.labels.begin(), item.labels.end(), label_id) !=
                       item.labels.end();
            }));
    };
    return count(app.issues) + count(app.bugs) + count(app.epics);
}

}  // namespace varnolith
