// Searches the generated 10,000-item project with `search_items` for five-letter queries, as the
// palette does (the best 20 copied out) and for the whole list, and, in the same run, finds each
// query with a bare std::string::find in the same raw texts (ids, titles, descriptions, issue
// labels): that floor shows the search's own cost as a ratio. Repetitions alternate, so drift on
// a shared machine touches all three; each prints its median. Goals for the palette's search: at
// most 10 times the floor and under 16 ms per query. Not run by CI:
//
//   search_bench [repetitions]

#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/state/search.hpp"
#include "generated_project.hpp"
#include "storage/project_loader.hpp"
#include "timing.hpp"

namespace {

using namespace varnolith;
using bench::median;
using bench::time_ms;

// Queries with many hits, a few, and none at all (the last walks every text to its end).
constexpr const char* queries[] = {"agent", "board", "pq-99", "zqxjv"};

std::size_t find_in(std::string_view text, std::string_view query) {
    return text.find(query) != std::string_view::npos ? 1 : 0;
}

template <class Item>
std::size_t find_everywhere(const std::vector<Item>& items, std::string_view query) {
    std::size_t hits = 0;
    for (const Item& item : items) {
        hits += find_in(item.id, query) + find_in(item.title, query);
        if (item.description) hits += find_in(*item.description, query);
        if constexpr (std::is_same_v<Item, Issue>) {
            for (const std::string& label : item.labels) hits += find_in(label, query);
        }
    }
    return hits;
}

}  // namespace

int main(int argc, char** argv) {
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 51;
    const bench::GeneratedProject generated;
    const auto data = load_project_data(generated.root());
    if (!data) {
        std::fprintf(stderr, "the generated project did not load: %s\n", data.error().c_str());
        return 1;
    }
    std::printf("%zu epics, %zu issues, %zu bugs; %d repetitions\n", data->epics.size(),
                data->issues.size(), data->bugs.size(), repetitions);

    bool within_goals = true;
    for (const std::string_view query : queries) {
        std::vector<double> search, whole, floor;
        std::size_t results = 0;
        std::size_t texts_found = 0;  // printed, so the floor's work is kept
        for (int r = 0; r < repetitions; ++r) {
            search.push_back(time_ms([&] {
                search_items(query, data->epics, data->issues, data->bugs, shown_search_results);
            }));
            whole.push_back(time_ms([&] {
                results = search_items(query, data->epics, data->issues, data->bugs).size();
            }));
            floor.push_back(time_ms([&] {
                texts_found = find_everywhere(data->epics, query) +
                              find_everywhere(data->issues, query) +
                              find_everywhere(data->bugs, query);
            }));
        }
        const double searched = median(search);
        const double found = median(floor);
        const double ratio = searched / found;
        within_goals = within_goals && ratio <= 10 && searched < 16;
        std::printf(
            "\"%.*s\": %zu results, %zu texts contain it; best 20 %.3f ms (ratio %.1f), "
            "the whole list %.3f ms (ratio %.1f); bare find %.3f ms\n",
            static_cast<int>(query.size()), query.data(), results, texts_found, searched, ratio,
            median(whole), median(whole) / found, found);
    }
    std::printf("goals (ratio <= 10, under 16 ms): %s\n", within_goals ? "met" : "missed");
    return 0;
}
