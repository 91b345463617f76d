// A channel or kind folder that is a symbolic link may point anywhere. Saving, archiving and
// deleting items and flows, creating a channel and migrating an item file all refuse to write or
// remove through it, so nothing outside the data folder is ever changed.

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "channel_helpers.hpp"
#include "file_helpers.hpp"
#include "item_records.hpp"
#include "read_helpers.hpp"
#include "storage/flow_files.hpp"
#include "storage/item_files.hpp"
#include "storage/item_migration.hpp"
#include "storage/layout.hpp"
#include "temp_dir.hpp"

namespace varnolith::test {
namespace {

namespace fs = std::filesystem;
using test::PrintTo;

const Timestamp moment = *parse_timestamp("2024-03-01T12:00:00Z");
const std::vector<Channel> channels = {channel("default", "default"), channel("team", "team")};

Flow flow(std::string channel_id) {
    Flow f;
    f.id = "FLOW-001";
    f.name = "Release";
    f.channel_id = std::move(channel_id);
    f.created_at = f.updated_at = moment;
    return f;
}

// Every file below a folder with its text, links not followed.
std::map<std::string, std::string> tree_of(const fs::path& folder) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        const std::string name = e.path().lexically_relative(folder).string();
        out[name] = e.is_symlink() ? "-> link" : e.is_regular_file() ? file_text(e.path()) : "/";
    }
    return out;
}

// A project whose data folder has a real `default` channel and, outside it, a folder laid out
// like a channel with one file of every kind, which links in the cases point at.
class LinkedProject {
public:
    LinkedProject() {
        for (const char* file :
             {"issues/PQ-1.yaml", "bugs/BUG-1.yaml", "epics/EPIC-1.yaml", "flows/FLOW-001.yaml"}) {
            write_file(outside() / file, "theirs\n");
        }
        write_file(outside() / "issues" / "PQ-9.yaml",
                   "issue:\n  id: PQ-9\n  additional_details: an older form\n");
        fs::create_directories(outside() / "issues" / "archive");
        EXPECT_TRUE(create_channel_folders(data(), "default").has_value());
    }
    fs::path data() const { return dir_ / "project" / ".varnolith"; }
    fs::path outside() const { return dir_ / "outside"; }

    // `<data>/<folder>` becomes a link to `<outside>/<target>`; a real folder there goes first.
    void link(const fs::path& folder, const fs::path& target) const {
        fs::remove_all(data() / folder);
        fs::create_directory_symlink(outside() / target, data() / folder);
    }

private:
    TempDir dir_;
};

struct LinkedCase {
    const char* name;
    fs::path link;    // below the data folder
    fs::path target;  // below the outside folder
    std::function<Result<void, StorageError>(const fs::path& data)> act;
};

template <class T>
Result<void, StorageError> done(Result<T, StorageError> r) {
    if (!r) return Unexpected{std::move(r).error()};
    return {};
}

const LinkedCase linked_cases[] = {
    {"save_issue_in_linked_channel", "team", "",
     [](const fs::path& d) { return save_issue(d, item<Issue>("PQ-1", "team"), channels); }},
    {"save_new_bug_in_linked_channel", "team", "",
     [](const fs::path& d) { return save_new_bug(d, item<Bug>("BUG-2", "team"), channels); }},
    {"save_epic_in_linked_kind_folder", "default/epics", "epics",
     [](const fs::path& d) { return save_epic(d, item<Epic>("EPIC-1", "default"), channels); }},
    {"archive_from_linked_channel", "team", "",
     [](const fs::path& d) {
         Issue issue = item<Issue>("PQ-1", "default");
         const Issue before = issue;
         auto archived = archive_issue(d, issue, std::nullopt, channels, moment);
         EXPECT_EQ(issue, before);
         return archived;
     }},
    {"archive_into_linked_archive_folder", "default/issues/archive", "issues/archive",
     [](const fs::path& d) {
         Issue issue = item<Issue>("PQ-7", "default");
         return archive_issue(d, issue, std::nullopt, channels, moment);
     }},
    {"delete_item_in_linked_channel", "team", "",
     [](const fs::path& d) { return delete_item_file(d, "bug", "BUG-1"); }},
    {"delete_item_in_linked_kind_folder", "default/issues", "issues",
     [](const fs::path& d) { return delete_item_file(d, "issue", "PQ-1"); }},
    {"save_flow_in_linked_channel", "team", "",
     [](const fs::path& d) { return done(save_flow_file(d, flow("team"), channels)); }},
    {"delete_flow_in_linked_channel", "team", "",
     [](const fs::path& d) { return done(delete_flow_file(d, "FLOW-001")); }},
    {"create_linked_channel_folder", "team", "",
     [](const fs::path& d) { return create_channel_folders(d, "team"); }},
    {"migrate_item_in_linked_kind_folder", "default/issues", "issues",
     [](const fs::path& d) {
         return done(migrate_item_file(d / "default" / "issues" / "PQ-9.yaml"));
     }},
};

class LinkedFolder : public testing::TestWithParam<LinkedCase> {};

TEST_P(LinkedFolder, IsNeverWrittenOrRemovedThrough) {
    const LinkedCase& c = GetParam();
    LinkedProject project;
    project.link(c.link, c.target);
    const auto outside_before = tree_of(project.outside());

    auto result = c.act(project.data());
    EXPECT_EQ(tree_of(project.outside()), outside_before);
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error().display(),
              "invalid project structure: Folder " + (project.data() / c.link).string() +
                  " is a symbolic link; files are not written or removed through it");
}

INSTANTIATE_TEST_SUITE_P(Storage, LinkedFolder, testing::ValuesIn(linked_cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace varnolith::test
