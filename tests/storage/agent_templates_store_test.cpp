/*
 * Exercises the template list kept in a YAML file under the home folder: a round trip, a refused
 * change, a damaged file, racing changes and a failed write. The store calls take no path, so a
 * test builds its TempDir first and reads the file under `dir.home()` afterwards. Changes go
 * through a callback that edits the list in memory and returns a result, which decides whether the
 * list is written. In the failure tests the file text is compared with what it held before the
 * call.
 */
#include <gtest/gtest.h>

#include <thread>

#include "file_helpers.hpp"
#include "storage/agent_templates_store.hpp"
#include "temp_dir.hpp"
#include "write_failure.hpp"

namespace varnolith::test {
namespace {

std::filesystem::path templates_yaml(const TempDir& dir) {
    return dir.home() / ".varnolith" / "agent_templates.yaml";
}

// The timestamps are fixed, so two calls with the same id give equal templates and a loaded list
// can be compared with a freshly built one.
AgentTemplate sample_template(std::string id) {
    AgentTemplate t;
    t.id = std::move(id);
    t.name = "Reviewer " + t.id;
    t.colour = TerminalColour::Red;
    t.shell = "codex";
    t.created_at = *parse_timestamp("2024-01-15T10:30:00Z");
    t.updated_at = t.created_at;
    return t;
}

TEST(AgentTemplatesStore, AMissingFileIsAnEmptyListAndSavingCreatesIt) {
    TempDir dir;
    auto none = load_app_agent_templates();
    ASSERT_TRUE(none.has_value()) << none.error().display();
    EXPECT_TRUE(none->empty());
    EXPECT_FALSE(std::filesystem::exists(templates_yaml(dir)));

    ASSERT_TRUE(save_app_agent_templates({sample_template("tpl-1")}).has_value());
    // The header must come first in the file, ahead of the templates themselves.
    EXPECT_TRUE(file_text(templates_yaml(dir))
                    .starts_with("varnolith:\n  format_version: 1\n  generator: varnolith\n"));
    auto loaded = load_app_agent_templates();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(*loaded, std::vector<AgentTemplate>{sample_template("tpl-1")});
}

TEST(AgentTemplatesStore, ARefusedChangeWritesNothing) {
    TempDir dir;
    ASSERT_TRUE(save_app_agent_templates({sample_template("tpl-1")}).has_value());
    const std::string before = file_text(templates_yaml(dir));
    // The callback empties the list before it refuses, so a store that wrote the edited list in
    // spite of the error would change the file text.
    auto refused = update_app_agent_templates([](std::vector<AgentTemplate>& templates) {
        templates.clear();
        return Result<void, std::string>(Unexpected{std::string("Template with ID 'x' not found")});
    });
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(refused.error(), "Template with ID 'x' not found");
    EXPECT_EQ(file_text(templates_yaml(dir)), before);
}

TEST(AgentTemplatesStore, ADamagedFileIsReportedAndKept) {
    TempDir dir;
    // A map stands where a list is expected. The callback below succeeds without touching
    // anything, so the error has to come from reading the file.
    write_file(templates_yaml(dir), "templates: {}\n");
    auto changed = update_app_agent_templates(
        [](std::vector<AgentTemplate>&) { return Result<void, std::string>(); });
    ASSERT_FALSE(changed.has_value());
    EXPECT_TRUE(changed.error().starts_with("YAML error: templates: invalid type: map"))
        << changed.error();
    EXPECT_EQ(file_text(templates_yaml(dir)), "templates: {}\n");
}

TEST(AgentTemplatesStore, ConcurrentChangesKeepEveryTemplate) {
    TempDir dir;
    constexpr int writers = 8;
    std::vector<std::thread> threads;
    for (int t = 0; t < writers; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < 4; ++i) {
                // Reading, changing and writing must be one unit. If two threads read the same
                // list, the later save would drop the other's template and the total would fall
                // below 8 * 4 = 32.
                auto added = update_app_agent_templates([&](std::vector<AgentTemplate>& templates) {
                    templates.push_back(
                        sample_template("tpl-" + std::to_string(t) + "-" + std::to_string(i)));
                    return Result<void, std::string>();
                });
                EXPECT_TRUE(added.has_value());
            }
        });
    }
    for (std::thread& t : threads) t.join();
    auto loaded = load_app_agent_templates();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->size(), static_cast<std::size_t>(writers * 4));
}

TEST(AgentTemplatesStore, AFailedWriteLeavesTheOldFileIntact) {
    TempDir dir;
    ASSERT_TRUE(save_app_agent_templates({sample_template("tpl-1")}).has_value());
    const std::string before = file_text(templates_yaml(dir));
    Result<void, StorageError> saved;
    {
        FailingWrites failing;
        // Saving an empty list makes a write that got through visible, because the old text holds
        // one template.
        saved = save_app_agent_templates({});
    }
    ASSERT_FALSE(saved.has_value());
    EXPECT_EQ(file_text(templates_yaml(dir)), before);
}

}  // namespace
}  // namespace varnolith::test
