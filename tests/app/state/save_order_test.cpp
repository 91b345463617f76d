/*
 * Drives SaveOrder, which keeps an older save from overwriting a newer one when they reach the
 * disk out of order. A save takes a ticket from announce in the order the saves are made, and
 * later hands it to write_in_order with its key and a callback that does the writing. The callback
 * is skipped when a later ticket of the same key has already been written. One test replays fixed
 * arrival orders, the other lets threads race.
 */
#include "app/state/save_order.hpp"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace varnolith {
namespace {

struct Save {
    const char* key;
    int made;  // the position in which the save was made (its ticket's order)
};

struct OrderCase {
    const char* name;
    std::vector<Save> arrivals;  // in the order the saves reach the disk
    std::vector<bool> written;   // per arrival
};

// In each_key_keeps_its_own_order a2 and b3 are written, then b1 loses to b3 and a0 loses to a2.
const OrderCase order_cases[] = {
    {"in_order", {{"a", 0}, {"a", 1}, {"a", 2}}, {true, true, true}},
    {"later_first_skips_earlier", {{"a", 1}, {"a", 0}}, {true, false}},
    {"newest_first_skips_all_older", {{"a", 2}, {"a", 0}, {"a", 1}}, {true, false, false}},
    {"older_between_newer", {{"a", 0}, {"a", 2}, {"a", 1}}, {true, true, false}},
    {"keys_do_not_hold_each_other_back", {{"b", 1}, {"a", 0}}, {true, true}},
    {"each_key_keeps_its_own_order",
     {{"a", 2}, {"b", 3}, {"b", 1}, {"a", 0}},
     {true, true, false, false}},
};

class SaveOrderArrivals : public testing::TestWithParam<OrderCase> {};

TEST_P(SaveOrderArrivals, WritesOnlyWhatNoLaterSaveOfItsKeyOvertook) {
    const OrderCase& c = GetParam();
    SaveOrder order;
    std::vector<std::uint64_t> tickets;
    // All tickets are taken before the first write, so tickets[n] belongs to the save made nth,
    // counting from zero. The made values of a case must therefore stay below its number of
    // arrivals.
    for (std::size_t i = 0; i < c.arrivals.size(); ++i) tickets.push_back(order.announce());
    std::vector<bool> written;
    for (const Save& save : c.arrivals) {
        bool ran = false;
        // The callback has to run before the call returns, since ran is read straight after.
        const bool reported = order.write_in_order(
            save.key, tickets[static_cast<std::size_t>(save.made)], [&] { ran = true; });
        EXPECT_EQ(reported, ran);
        written.push_back(ran);
    }
    EXPECT_EQ(written, c.written);
}

INSTANTIATE_TEST_SUITE_P(SaveOrder, SaveOrderArrivals, testing::ValuesIn(order_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

// Saves racing on several threads: whatever order they run in, the file ends with the value of
// the save made last.
TEST(SaveOrder, TheLastSaveMadeWinsARace) {
    SaveOrder order;
    constexpr int saves = 64;
    std::vector<std::uint64_t> tickets;
    for (int i = 0; i < saves; ++i) tickets.push_back(order.announce());
    // Has no lock of its own: the threads rely on write_in_order running the callbacks of one key
    // one at a time.
    std::string on_disk;
    std::vector<std::thread> threads;
    // Starting with the newest save makes it likely that older ones arrive late and have to be
    // skipped.
    for (int i = saves - 1; i >= 0; --i)
        threads.emplace_back([&, i] {
            order.write_in_order("/home/u/.varnolith/projects.yaml",
                                 tickets[static_cast<std::size_t>(i)],
                                 [&] { on_disk = "value " + std::to_string(i); });
        });
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(on_disk, "value " + std::to_string(saves - 1));
}

}  // namespace
}  // namespace varnolith
