/*
 * Checks that saving a project merges its counters with those on disk, taking the larger value of
 * each, and leaves the merged values both in the file and in memory. Each case puts different
 * counters in the two places and then triggers a write by another route.
 */
#include <functional>

#include "app/message/channels.hpp"
#include "app/message/project_opening.hpp"
#include "channels_fixture.hpp"

namespace varnolith::test {
namespace {

using ProjectFileWrites = OpenProject;

// An agent raised the counters on disk after the project loaded; no write of ours lowers them.
TEST_F(ProjectFileWrites, EveryWriteKeepsCountersBumpedOnDisk) {
    const struct {
        const char* name;
        std::function<void(Driver&)> change;
    } cases[] = {
        {"sort_preference",
         [](Driver& driver) { driver.run(msg::SortPreferenceChanged{BacklogSortBy::Title}); }},
        {"default_channel",
         [](Driver& driver) { driver.run(msg::SetDefaultChannel{std::string("default")}); }},
        {"new_flow",
         [](Driver& driver) {
             // Saving a new flow uses up a number as well as writing the project.
             driver.run(msg::OpenFlowEditor{std::nullopt});
             driver.run(msg::FlowNameChanged{"Release"});
             driver.run(msg::SaveFlow{});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectFile bumped = saved_project();
        bumped.counters = ProjectCounters{.epic = 3, .issue = 9, .bug = 4, .flow = 6};
        ASSERT_TRUE(save_project_config(data, bumped));
        // Epic is higher in memory and the rest on disk, so neither side can win outright.
        d.app.project->counters = ProjectCounters{.epic = 5, .issue = 1, .bug = 1, .flow = 1};
        c.change(d);
        const ProjectCounters expected{
            .epic = 5, .issue = 9, .bug = 4, .flow = std::string(c.name) == "new_flow" ? 7u : 6u};
        EXPECT_EQ(saved_project().counters, expected);
        EXPECT_EQ(d.app.project->counters, expected);
    }
    // The number follows the disk's 6, not the 1 in memory.
    EXPECT_EQ(d.app.flows.back().id, "FLOW-007");
}

}  // namespace
}  // namespace varnolith::test
