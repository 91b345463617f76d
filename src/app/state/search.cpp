#include "app/state/search.hpp"

#include <algorithm>
#include <string>
#include <type_traits>
#include <utility>

#include "models/text_helpers.hpp"

namespace varnolith {
namespace {

// Points for a text equal to the query, containing it, or matching it loosely (0: not tried).
struct Points {
    std::uint32_t equal;
    std::uint32_t contains;
    std::uint32_t fuzzy;
};
constexpr Points id_points{1000, 500, 0};
constexpr Points title_points{800, 400, 100};
constexpr Points description_points{200, 200, 50};
constexpr Points label_points{300, 150, 0};

// Bytes of the UTF-8 character that starts with `lead`; 1 for a byte that starts none.
std::size_t utf8_length(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0 && lead < 0xF0) return 3;
    if (lead >= 0xC0 && lead < 0xE0) return 2;
    return 1;
}

// Scores the items of one search against the lower-cased query, lower-casing each text into one
// reused buffer: ASCII by a byte loop, anything else by full Unicode case mapping.
class Scorer {
public:
    explicit Scorer(std::string_view query) : query_(query) {}

    template <class Item>
    std::uint32_t score(const Item& item) {
        std::uint32_t total = grade(item.id, id_points) + grade(item.title, title_points);
        if (item.description) total += grade(*item.description, description_points);
        if constexpr (std::is_same_v<Item, Issue>) {
            for (const std::string& label : item.labels) total += grade(label, label_points);
        }
        return total;
    }

private:
    std::uint32_t grade(std::string_view text, const Points& points) {
        const std::string_view lowered = lower(text);
        if (lowered == query_) return points.equal;
        if (lowered.find(query_) != std::string_view::npos) return points.contains;
        if (points.fuzzy != 0 && fuzzy_match(lowered, query_)) return points.fuzzy;
        return 0;
    }

    std::string_view lower(std::string_view text) {
        buffer_.resize(text.size());
        unsigned char seen = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto c = static_cast<unsigned char>(text[i]);
            seen |= c;
            buffer_[i] = static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
        }
        if (seen & 0x80) buffer_ = to_lower_unicode(text);
        return buffer_;
    }

    std::string_view query_;
    std::string buffer_;
};

// Where an item with a score sits in the lists it came from.
struct Hit {
    std::uint32_t score;
    ItemType kind;
    std::size_t index;
};

template <class Item>
void score_all(Scorer& scorer, const std::vector<Item>& items, ItemType kind,
               std::vector<Hit>& hits) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (const std::uint32_t score = scorer.score(items[i])) hits.push_back({score, kind, i});
    }
}

}  // namespace

std::vector<SearchResult> search_items(std::string_view query, const std::vector<Epic>& epics,
                                       const std::vector<Issue>& issues,
                                       const std::vector<Bug>& bugs, std::size_t limit) {
    if (trim_unicode(query).empty()) return {};
    const std::string lowered = to_lower_unicode(query);
    Scorer scorer(lowered);
    std::vector<Hit> hits;
    score_all(scorer, epics, ItemType::Epic, hits);
    score_all(scorer, issues, ItemType::Issue, hits);
    score_all(scorer, bugs, ItemType::Bug, hits);
    std::stable_sort(hits.begin(), hits.end(),
                     [](const Hit& a, const Hit& b) { return a.score > b.score; });

    if (hits.size() > limit) hits.resize(limit);
    std::vector<SearchResult> results;
    results.reserve(hits.size());
    for (const Hit& hit : hits) {
        switch (hit.kind) {
            case ItemType::Epic:
                results.push_back({WorkItem{epics[hit.index]}, hit.score});
                break;
            case ItemType::Issue:
                results.push_back({WorkItem{issues[hit.index]}, hit.score});
                break;
            case ItemType::Bug:
                results.push_back({WorkItem{bugs[hit.index]}, hit.score});
                break;
        }
    }
    return results;
}

bool fuzzy_match(std::string_view text, std::string_view query) {
    if (query.empty()) return false;
    if (query.size() < 3) return text.find(query) != std::string_view::npos;
    // Searching for a character's whole byte sequence finds it only where a character starts,
    // since no UTF-8 lead byte is ever a continuation byte.
    std::size_t characters = 0;
    std::size_t matched = 0;
    std::size_t from = 0;
    for (std::size_t at = 0; at < query.size();) {
        const std::size_t length =
            std::min(utf8_length(static_cast<unsigned char>(query[at])), query.size() - at);
        const std::string_view character = query.substr(at, length);
        at += length;
        ++characters;
        if (from >= text.size()) continue;
        const std::size_t found = text.find(character, from);
        if (found == std::string_view::npos) {
            from = text.size();  // no later character can match
        } else {
            ++matched;
            from = found + length;
        }
    }
    return static_cast<double>(matched) / static_cast<double>(characters) >= 0.6;
}

void remember_recent_item(std::vector<RecentItem>& recent, WorkItem item, Timestamp now) {
    const std::string& id = work_item_id(item);
    std::erase_if(recent, [&](const RecentItem& r) { return work_item_id(r.item) == id; });
    recent.insert(recent.begin(), RecentItem{std::move(item), now});
    if (recent.size() > kept_recent_items) recent.resize(kept_recent_items);
}

}  // namespace varnolith
