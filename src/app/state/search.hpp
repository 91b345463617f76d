#pragma once

// Finding epics, issues and bugs by what the user types into the palette or the header search,
// and the palette's records of what was found and chosen.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "app/state/work_item.hpp"
#include "models/time.hpp"

namespace varnolith {

struct SearchResult {
    WorkItem item;
    std::uint32_t score = 0;
};

struct RecentItem {
    WorkItem item;
    Timestamp chosen_at;
};

// How many entries the palette lets the highlight reach.
inline constexpr std::size_t shown_search_results = 20;
inline constexpr std::size_t offered_recent_items = 5;
// How many chosen items are remembered.
inline constexpr std::size_t kept_recent_items = 10;

// Every item that scores above 0 for the query, best first; equal scores keep the order epics,
// issues, bugs, each as listed. A query that is blank after trimming finds nothing. With a
// limit, only the best that many are copied out: the palette reaches no further, and copying
// every hit of a common word dominated the search.
std::vector<SearchResult> search_items(std::string_view query, const std::vector<Epic>& epics,
                                       const std::vector<Issue>& issues,
                                       const std::vector<Bug>& bugs,
                                       std::size_t limit = std::numeric_limits<std::size_t>::max());

// Whether at least 0.6 of the query's characters appear in the text in order (a query under
// three bytes must appear whole). Both are already lower-cased; a stray byte that starts no
// UTF-8 character counts as one character.
bool fuzzy_match(std::string_view text, std::string_view query);

// Puts the item at the front of the recent list, dropping its older entries and the oldest ones
// past the kept count.
void remember_recent_item(std::vector<RecentItem>& recent, WorkItem item, Timestamp now);

}  // namespace varnolith
