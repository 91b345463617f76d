/*
 * Turns items into the short texts and candidate entries used for relationships. Both label forms
 * go through `cut_with_ellipsis`, with a longer limit for pick lists than for references. Lookups
 * and candidate lists take issues before bugs, which decides who wins when an ID occurs in both.
 */
#include "views/components/item_option_texts.hpp"

#include <algorithm>

#include "app/state/item_ids.hpp"
#include "models/text_helpers.hpp"

namespace varnolith {
namespace {

// Limits count bytes of the title alone; the three dots come on top, so a cut title takes up to 28
// bytes here.
constexpr std::size_t option_title_bytes = 25;
constexpr std::size_t reference_title_bytes = 20;

// The result points into `items` and is null when nothing matches; it must not outlive a change to
// the vector.
template <class Item>
const Item* first_with_id(const std::vector<Item>& items, std::string_view id) {
    const auto found =
        std::find_if(items.begin(), items.end(), [&](const Item& i) { return i.id == id; });
    return found == items.end() ? nullptr : &*found;
}

}  // namespace

std::string cut_with_ellipsis(std::string_view text, std::size_t max_bytes) {
    if (text.size() <= max_bytes) return std::string(text);
    // Cutting at a character start can leave fewer than `max_bytes` bytes before the dots.
    return std::string(cut_at_char_start(text, max_bytes)) + "...";
}

std::string fmt_option_label(const RelatedItemOption& option) {
    if (!option.id) return "+ Add";
    return *option.id + ": " + cut_with_ellipsis(option.title, option_title_bytes);
}

std::string shorten_title(std::string_view title) {
    return cut_with_ellipsis(title, reference_title_bytes);
}

std::string item_reference_text(std::string_view id, const std::vector<Issue>& issues,
                                const std::vector<Bug>& bugs) {
    if (const Issue* issue = first_with_id(issues, id))
        return std::string(id) + ": " + shorten_title(issue->title);
    if (const Bug* bug = first_with_id(bugs, id))
        return std::string(id) + ": " + shorten_title(bug->title);
    return std::string(id);
}

std::vector<RelatedItemOption> relationship_candidates(const std::vector<Issue>& issues,
                                                       const std::vector<Bug>& bugs,
                                                       std::string_view except_id) {
    std::vector<RelatedItemOption> out;
    const auto gather = [&](const auto& items) {
        // Each entry gets an ID here, which is what lets the comparison below dereference `id`
        // unchecked.
        for (const auto& item : items)
            if (item.id != except_id) out.push_back({item.id, item.title});
    };
    gather(issues);
    gather(bugs);
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        return compare_item_ids(*a.id, *b.id) < 0;
    });
    return out;
}

}  // namespace varnolith
