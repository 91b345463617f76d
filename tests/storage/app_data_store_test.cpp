/*
 * Tests the settings document in projects.yaml: its defaults, its size limit, the setters that
 * change one part of it, the recent project list, and what survives races and failed saves. A
 * setter loads the whole document, changes its own part and saves the whole again, so most tests
 * compare complete documents or file text to catch damage to the other parts. The calls find the
 * file through the home folder, which is why a TempDir has to exist before the first of them.
 * Inode numbers show whether a save happened even where the text stays the same.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "file_helpers.hpp"
#include "models/builtin_defaults.hpp"
#include "read_helpers.hpp"
#include "storage/app_data_store.hpp"
#include "storage/layout.hpp"
#include "temp_dir.hpp"
#include "write_failure.hpp"

namespace varnolith::test {
namespace {

using test::PrintTo;

// The root comes from the build as a macro, so the fixtures are found whatever folder the tests
// are started in.
const std::filesystem::path project_fixtures =
    std::filesystem::path(VARNOLITH_FIXTURES) / "project";
const std::filesystem::path storage_fixtures =
    std::filesystem::path(VARNOLITH_FIXTURES) / "storage";

std::filesystem::path projects_yaml(const TempDir& dir) {
    return dir.home() / ".varnolith" / "projects.yaml";
}

// The file's identity: a save replaces the file, so a new inode means it was written.
ino_t inode_of(const std::filesystem::path& file) {
    // Zeroed first, so the inode reads as 0 when stat finds no file.
    struct stat st {};
    ::stat(file.c_str(), &st);
    return st.st_ino;
}

// The unnamed parameter makes callers show that they hold a TempDir. A failed load is recorded
// with EXPECT because ASSERT returns without a value and so cannot be used in a function that
// returns one; the default document then lets the caller carry on.
AppDataFile loaded(const TempDir&) {
    auto data = load_app_data();
    EXPECT_TRUE(data.has_value()) << data.error().display();
    return data ? *data : AppDataFile{};
}

TEST(LoadAppData, AMissingFileIsTheDefaultDocumentAndStaysMissing) {
    TempDir dir;
    const AppDataFile data = loaded(dir);
    EXPECT_TRUE(data.projects.empty());
    EXPECT_EQ(data.theme, ThemeMode::Dark);
    EXPECT_EQ(data.text_size, TextSize::Medium);
    EXPECT_EQ(data.item_terminology, ItemTerminology::Task);
    EXPECT_EQ(data.global_statuses.statuses, default_statuses());
    EXPECT_EQ(data.global_statuses.varnolith, default_metadata_header());
    EXPECT_FALSE(data.global_statuses.default_complete_status.has_value());
    EXPECT_FALSE(data.last_opened_project.has_value());
    EXPECT_FALSE(data.split_screen_enabled);
    EXPECT_EQ(data.onboarding, OnboardingData{});
    // Loading creates the folder but not the file: defaults are handed out without being saved.
    EXPECT_TRUE(std::filesystem::is_directory(dir.home() / ".varnolith"));
    EXPECT_FALSE(std::filesystem::exists(projects_yaml(dir)));
}

TEST(LoadAppData, AnEmptyProjectListKeepsEveryOtherDefault) {
    TempDir dir;
    write_file(projects_yaml(dir), "projects: []\n");
    // Keys absent from the file take the same values as a default-constructed document.
    EXPECT_EQ(loaded(dir), AppDataFile{});
}

TEST(LoadAppData, ReadsUpToTheSizeLimit) {
    TempDir dir;
    // The text is filled up to exactly the limit with a YAML comment, which leaves the content
    // valid. The first part is 14 bytes and the closing newline is 1, so 10485760 - 15 = 10485745
    // `x` characters go between them.
    std::string text = "projects: []\n#";
    text += std::string(max_document_bytes - text.size() - 1, 'x') + "\n";
    write_file(projects_yaml(dir), text);
    EXPECT_TRUE(load_app_data().has_value());
    // One more byte crosses the limit, although the document still means the same.
    write_file(projects_yaml(dir), text + "\n");
    auto over = load_app_data();
    ASSERT_FALSE(over.has_value());
    EXPECT_EQ(over.error().display(),
              "invalid project structure: File exceeds maximum size of 10485760 bytes");
}

TEST(AppDataSetters, ADamagedFileIsNeverOverwritten) {
    TempDir dir;
    const std::string damaged = file_text(storage_fixtures / "projects_no_list.yaml");
    write_file(projects_yaml(dir), damaged);
    auto load = load_app_data();
    ASSERT_FALSE(load.has_value());
    EXPECT_EQ(load.error().display(), "YAML error: missing field `projects` at line 2 column 1");
    const auto setter = set_app_text_size(TextSize::Small);
    ASSERT_FALSE(setter.has_value());
    // A setter has to read the document before changing it, so it stops with the very error that
    // loading gives. Saving defaults plus the new value instead would wipe out whatever the user
    // could still repair by hand.
    EXPECT_EQ(setter.error(), load.error());
    EXPECT_FALSE(add_recent_project("/p", "P").has_value());
    EXPECT_EQ(file_text(projects_yaml(dir)), damaged);
}

// One setter call paired with the same change made by hand to a document in memory. The test runs
// both from one starting point and expects equal results.
struct SetterCase {
    const char* name;
    // Held as a callable because the table is built before a test has set up its home folder; the
    // call must wait until the fixture file is in place.
    std::function<Result<void, StorageError>()> set;
    std::function<void(AppDataFile&)> expected_change;
};

// The names double as test names, so they must be unique and made of letters, digits and
// underscores. The removal case passes its path with a trailing slash and expects the first
// project to go, so the fixture must list that folder first.
const SetterCase setter_cases[] = {
    {"theme", [] { return set_app_theme(ThemeMode::Dark); },
     [](AppDataFile& d) { d.theme = ThemeMode::Dark; }},
    {"text_size", [] { return set_app_text_size(TextSize::Small); },
     [](AppDataFile& d) { d.text_size = TextSize::Small; }},
    {"terminology", [] { return set_app_item_terminology(ItemTerminology::Issue); },
     [](AppDataFile& d) { d.item_terminology = ItemTerminology::Issue; }},
    {"assignees", [] { return set_global_assignees(default_agent_assignees()); },
     [](AppDataFile& d) { d.global_assignees = default_agent_assignees(); }},
    {"labels", [] { return set_global_labels(default_label_set()); },
     [](AppDataFile& d) { d.global_labels = default_label_set(); }},
    {"statuses",
     [] {
         // The reloaded config must equal this one in full, including the empty first member, so
         // reading may not fill that in with a default.
         return set_global_statuses(StatusConfig{std::nullopt, default_statuses(), "done"});
     },
     [](AppDataFile& d) {
         d.global_statuses = StatusConfig{std::nullopt, default_statuses(), "done"};
     }},
    {"onboarding", [] { return set_onboarding_state(OnboardingData{}); },
     [](AppDataFile& d) { d.onboarding = OnboardingData{}; }},
    {"user_details", [] { return set_user_details("Mara Quist", "mara@example.org"); },
     [](AppDataFile& d) {
         d.user_name = "Mara Quist";
         d.user_email = "mara@example.org";
     }},
    {"last_opened", [] { return set_last_opened_project("/srv/other"); },
     [](AppDataFile& d) { d.last_opened_project = "/srv/other"; }},
    {"last_opened_cleared", [] { return set_last_opened_project(std::nullopt); },
     [](AppDataFile& d) { d.last_opened_project.reset(); }},
    {"recent_projects",
     [] {
         // This setter replaces the whole list, so the projects from the fixture are expected to
         // be gone.
         return set_recent_projects({{"/srv/x", "X"}});
     },
     [](AppDataFile& d) {
         d.projects = {{"/srv/x", "X"}};
     }},
    {"add_new_project", [] { return add_recent_project("/srv/new", "New"); },
     [](AppDataFile& d) {
         // A project not yet listed goes to the end; the order of the others stays.
         d.projects.push_back({"/srv/new", "New"});
     }},
    {"remove_project", [] { return remove_recent_project("/home/mara/src/harbour-ledger/"); },
     [](AppDataFile& d) { d.projects.erase(d.projects.begin()); }},
};

// Runs the check below once for each entry of the table, with a new TempDir each time.
class AppDataSetter : public testing::TestWithParam<SetterCase> {};
TEST_P(AppDataSetter, ChangesItsOwnPartOnly) {
    TempDir dir;
    write_file(projects_yaml(dir), file_text(project_fixtures / "projects.yaml"));
    // The expectation starts from the loaded fixture rather than from literals, so the fixture can
    // gain settings without edits here, and a setter that disturbs one of them fails the
    // comparison.
    AppDataFile expected = loaded(dir);
    GetParam().expected_change(expected);
    const auto result = GetParam().set();
    ASSERT_TRUE(result.has_value()) << result.error().display();
    EXPECT_EQ(loaded(dir), expected);
}
INSTANTIATE_TEST_SUITE_P(AppDataStore, AppDataSetter, testing::ValuesIn(setter_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

TEST(AppDataSetters, TheFirstSetterCreatesTheFileAndAClearedProjectLeavesNoKey) {
    TempDir dir;
    ASSERT_TRUE(set_last_opened_project("/srv/p").has_value());
    EXPECT_NE(file_text(projects_yaml(dir)).find("last_opened_project: /srv/p\n"),
              std::string::npos);
    // Clearing takes the key out of the file instead of writing a null value for it.
    ASSERT_TRUE(set_last_opened_project(std::nullopt).has_value());
    EXPECT_EQ(file_text(projects_yaml(dir)).find("last_opened_project"), std::string::npos);
}

TEST(AppDataSetters, EmptiedUserDetailsLeaveTheFileAsItWasWithoutThem) {
    TempDir dir;
    ASSERT_TRUE(set_recent_projects({{"/srv/a", "A"}}).has_value());
    const std::string without = file_text(projects_yaml(dir));
    ASSERT_TRUE(set_user_details("Mara", "mara@example.org").has_value());
    EXPECT_TRUE(
        file_text(projects_yaml(dir)).ends_with("user_name: Mara\nuser_email: mara@example.org\n"));
    // Empty strings count as unset: both keys disappear and the file is byte for byte what it was
    // before the details were set.
    ASSERT_TRUE(set_user_details("", "").has_value());
    EXPECT_EQ(file_text(projects_yaml(dir)), without);
}

TEST(RecentProjects, AnEqualPathIsNotAddedTwice) {
    TempDir dir;
    ASSERT_TRUE(add_recent_project("/srv/ledger", "Ledger").has_value());
    const ino_t written = inode_of(projects_yaml(dir));
    // The spellings differ only in repeated or trailing slashes and a `.` step, so they all mean
    // the listed folder. Adding one succeeds, keeps the first name, and skips the save, which the
    // unchanged inode shows.
    for (const char* same : {"/srv/ledger", "/srv/ledger/", "/srv//ledger", "/srv/./ledger"}) {
        SCOPED_TRACE(same);
        ASSERT_TRUE(add_recent_project(same, "Other name").has_value());
    }
    EXPECT_EQ(inode_of(projects_yaml(dir)), written) << "the file was rewritten";
    EXPECT_EQ(*load_recent_projects(), (std::vector<ProjectEntry>{{"/srv/ledger", "Ledger"}}));
}

TEST(RecentProjects, RemovingAnUnlistedPathRewritesTheSameList) {
    TempDir dir;
    // The first and third entries are two spellings of one folder, which the removal at the end
    // relies on.
    ASSERT_TRUE(set_recent_projects({{"/srv/a", "A"}, {"/srv/b", "B"}, {"/srv/a/", "A again"}})
                    .has_value());
    const std::string before = file_text(projects_yaml(dir));
    const ino_t written = inode_of(projects_yaml(dir));
    // Removing a path that is not listed succeeds and still saves, unlike adding one that is
    // already there: the inode changes while the text does not.
    ASSERT_TRUE(remove_recent_project("/srv/c").has_value());
    EXPECT_NE(inode_of(projects_yaml(dir)), written);
    EXPECT_EQ(file_text(projects_yaml(dir)), before);
    // Every entry with an equal path goes, not just the first match, so both `/srv/a` and
    // `/srv/a/` disappear and B is left.
    ASSERT_TRUE(remove_recent_project("/srv/a").has_value());
    EXPECT_EQ(*load_recent_projects(), (std::vector<ProjectEntry>{{"/srv/b", "B"}}));
}

// The comparison works on the text of the paths. `..` is not resolved, so `/srv/p/..` differs from
// `/srv`; a `.` in the middle is dropped, but a leading one counts, so `./p` differs from `p`.
// Case matters, and so does the leading slash.
TEST(SameProjectPath, IgnoresRepeatedAndTrailingSeparatorsOnly) {
    const struct {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"/srv/p", "/srv/p", true},   {"/srv/p", "/srv/p/", true}, {"/srv//p", "/srv/p", true},
        {"/srv/./p", "/srv/p", true}, {"srv/p", "/srv/p", false},  {"/srv/p", "/srv/P", false},
        {"/srv/p/..", "/srv", false}, {"./p", "p", false},         {"/srv/pa", "/srv/p", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(same_project_path(c.a, c.b), c.same);
        // Checked both ways round, since the answer must not depend on which path comes from the
        // list.
        EXPECT_EQ(same_project_path(c.b, c.a), c.same);
    }
}

TEST(AppDataSetters, ConcurrentSettersKeepEveryChange) {
    TempDir dir;
    constexpr int writers = 8;
    constexpr int projects_each = 5;
    std::vector<std::thread> threads;
    for (int t = 0; t < writers; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < projects_each; ++i) {
                const std::string name = "p" + std::to_string(t) + "-" + std::to_string(i);
                EXPECT_TRUE(add_recent_project("/srv/" + name, name).has_value());
            }
        });
    }
    // These two threads change other parts of the same document. A setter that saved a stale copy
    // would undo the theme or the labels even if the 8 * 5 = 40 projects were all present.
    threads.emplace_back([] { EXPECT_TRUE(set_app_theme(ThemeMode::Light).has_value()); });
    threads.emplace_back([] { EXPECT_TRUE(set_global_labels(default_label_set()).has_value()); });
    for (std::thread& t : threads) t.join();

    const AppDataFile data = loaded(dir);
    EXPECT_EQ(data.projects.size(), static_cast<std::size_t>(writers * projects_each));
    EXPECT_EQ(data.theme, ThemeMode::Light);
    EXPECT_EQ(data.global_labels, default_label_set());
}

// Two running windows are two processes: each cycle holds the lock file beside the settings, so
// neither writes over a change the other made since it read the file.
TEST(AppDataSetters, TwoProcessesAddingProjectsKeepEveryOne) {
    TempDir dir;
    // Many short cycles make it likely that the two processes overlap; a handful could finish
    // before the other one starts.
    constexpr int projects_each = 200;
    // Reports through its return value because a failed expectation in the child would be recorded
    // in the child's memory, where the parent cannot see it.
    auto add_all = [](const char* who) {
        for (int i = 0; i < projects_each; ++i) {
            const std::string name = std::string(who) + "-" + std::to_string(i);
            if (!add_recent_project("/srv/" + name, name)) return false;
        }
        return true;
    };
    // Forking after the TempDir is built gives both processes the same home folder, and so the
    // same file.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // `_exit` skips destructors and exit handlers, so the child neither tears down the TempDir
    // that the parent still uses nor goes on into the rest of the test run.
    if (child == 0) ::_exit(add_all("child") ? 0 : 1);
    // Kept in a variable and asserted after waitpid, because an ASSERT here would return from the
    // test with the child still running.
    const bool added = add_all("parent");
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(added);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    const AppDataFile data = loaded(dir);
    EXPECT_EQ(data.projects.size(), 2u * projects_each);
    // Collects the missing paths so that a failure prints which projects were lost, where the size
    // check above gives just a number.
    std::vector<std::string> lost;
    for (const char* who : {"child", "parent"})
        for (int i = 0; i < projects_each; ++i) {
            const std::string path = "/srv/" + std::string(who) + "-" + std::to_string(i);
            if (!find_project_index(data.projects, path)) lost.push_back(path);
        }
    EXPECT_EQ(lost, std::vector<std::string>{});
}

TEST(AppDataSetters, AFailedWriteLeavesTheOldFileIntact) {
    TempDir dir;
    write_file(projects_yaml(dir), file_text(project_fixtures / "projects.yaml"));
    const std::string before = file_text(projects_yaml(dir));
    Result<void, StorageError> saved;
    {
        // Lives in its own block so that it is gone before the checks below run; `saved` is
        // declared outside the block to outlast it.
        FailingWrites failing;
        saved = set_app_theme(ThemeMode::Dark);
    }
    ASSERT_FALSE(saved.has_value());
    EXPECT_EQ(saved.error().display(), "I/O error: File too large (os error 27)");
    EXPECT_EQ(file_text(projects_yaml(dir)), before);
    // The lock file stays after a save, whether or not it worked. A temporary file left by the
    // failed write would show up as a third name.
    EXPECT_EQ(folder_names(dir.home() / ".varnolith"),
              (std::vector<std::string>{"projects.yaml", "projects.yaml.lock"}));
}

// The bits decide, so the refusal holds when the tests run as root too.
TEST(AppDataSetters, AReadOnlyFileIsNotReplaced) {
    TempDir dir;
    write_file(projects_yaml(dir), file_text(project_fixtures / "projects.yaml"));
    ::chmod(projects_yaml(dir).c_str(), 0444);
    const std::string before = file_text(projects_yaml(dir));
    const ino_t inode = inode_of(projects_yaml(dir));
    auto saved = set_app_theme(ThemeMode::Dark);
    ASSERT_FALSE(saved.has_value());
    EXPECT_EQ(saved.error().display(), "I/O error: Permission denied (os error 13)");
    EXPECT_EQ(file_text(projects_yaml(dir)), before);
    // An unchanged inode rules out a replacement that happened to carry the same text.
    EXPECT_EQ(inode_of(projects_yaml(dir)), inode);
    EXPECT_EQ(folder_names(dir.home() / ".varnolith"),
              (std::vector<std::string>{"projects.yaml", "projects.yaml.lock"}));
}

}  // namespace
}  // namespace varnolith::test
