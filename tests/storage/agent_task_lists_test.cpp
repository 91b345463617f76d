/*
 * Checks the two steps by which agent task lists reach the application: a scan that finds the list
 * folders below the home folder and names them, and a load that reads the task files of one list.
 * The tests lay out real files in a temporary home, since links, sizes and unreadable files matter
 * here. The load joins the tasks of a folder's files and reports file errors when no task was
 * found. Comparing list paths and naming projects are tested on plain text.
 */
#include <gtest/gtest.h>

#include "agent_task_builder.hpp"

#include <utility>

#include "file_helpers.hpp"
#include "storage/agent_task_lists.hpp"
#include "temp_dir.hpp"

namespace varnolith::test {
namespace {

namespace fs = std::filesystem;

using Files = std::vector<std::pair<std::string, std::string>>;

// Writes each file under `base`; a name ending in "/" is an empty folder.
void lay_out(const fs::path& base, const Files& files) {
    for (const auto& [name, text] : files) {
        // The slash is how a table row asks for a folder, which a file with empty text could not
        // stand for.
        if (name.ends_with('/'))
            fs::create_directories(base / name);
        else
            write_file(base / name, text);
    }
}

// The scan takes no path, so the lists have to lie exactly here below the home folder to be found.
fs::path tasks_folder(const TempDir& dir) { return dir.home() / ".claude" / "tasks"; }

TEST(AgentTaskLists, ScanFindsNamesAndSortsTheLists) {
    // A session file names the list folder of the same stem: s1.jsonl in "-Users-me-code-shop"
    // makes tasks/s1 the list "shop". Without a session the name is "Claude Code Tasks". A list
    // needs a visible .json, .yaml or .yml file directly inside it, with the ending in either
    // case.
    const struct {
        const char* name;
        Files home;                                              // relative to the home folder
        std::vector<std::pair<std::string, std::string>> lists;  // name, folder under tasks/
    } cases[] = {
        {"missing_task_folder", {}, {}},
        {"session_names_the_list",
         {{".claude/projects/-Users-me-code-shop/s1.jsonl", "{}\n"},
          {".claude/tasks/s1/t.json", "[]"},
          {".claude/tasks/other/t.yaml", "[]"}},
         {{"Claude Code Tasks", "other"}, {"shop", "s1"}}},
        {"names_from_session_folders",
         {{".claude/projects/-a-first/s1.jsonl", ""},
          {".claude/projects/-c-my-app/s2.jsonl", ""},
          {".claude/projects/--/s3.jsonl", ""},
          {".claude/tasks/s1/t.json", "[]"},
          {".claude/tasks/s2/t.json", "[]"},
          {".claude/tasks/s3/t.json", "[]"}},
         {{"--", "s3"}, {"app", "s2"}, {"first", "s1"}}},
        {"case_blind_order",
         {{".claude/projects/-x-beta/b.jsonl", ""},
          {".claude/projects/-x-Alpha/a.jsonl", ""},
          {".claude/tasks/b/t.json", "[]"},
          {".claude/tasks/a/t.yml", "[]"}},
         {{"Alpha", "a"}, {"beta", "b"}}},
        {"lists_need_a_task_file",
         {{".claude/tasks/.hidden/t.json", "[]"},
          {".claude/tasks/notes-only/readme.txt", ""},
          {".claude/tasks/dot-only/.t.json", ""},
          {".claude/tasks/nested/inner/t.json", "[]"},
          {".claude/tasks/stray.json", "[]"},
          {".claude/tasks/upper/T.JSON", "[]"}},
         {{"Claude Code Tasks", "upper"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        lay_out(dir.home(), c.home);
        auto lists = scan_agent_task_projects();
        ASSERT_TRUE(lists) << lists.error();
        std::vector<AgentTaskProject> expected;
        for (const auto& [name, folder] : c.lists)
            expected.push_back({name, tasks_folder(dir) / folder});
        // Compares the order as well: the lists are sorted by name, not by folder, so "Claude Code
        // Tasks" comes before "shop".
        EXPECT_EQ(*lists, expected);
    }
}

TEST(AgentTaskLists, ScanOfATaskFolderThatIsAFileFails) {
    TempDir dir;
    write_file(tasks_folder(dir), "not a folder");
    auto lists = scan_agent_task_projects();
    // A missing task folder gives an empty result, but a file in its place is an error.
    ASSERT_FALSE(lists);
    EXPECT_EQ(lists.error(), "Failed to read agent tasks directory: Not a directory (os error 20)");
}

TEST(AgentTaskLists, LinksOutOfTheTaskFolderAreNotFollowed) {
    TempDir dir;
    lay_out(dir.path(), {{"outside/list/t.json", R"([{"title": "secret"}])"},
                         {"outside/loose.json", R"([{"title": "secret"}])"}});
    lay_out(tasks_folder(dir), {{"inside/t.json", R"([{"title": "kept"}])"}});
    // Three links: a list folder that leads out, a task file that leads out, and a folder link
    // whose target stays inside.
    fs::create_directory_symlink(dir / "outside" / "list", tasks_folder(dir) / "away");
    fs::create_symlink(dir / "outside" / "loose.json", tasks_folder(dir) / "inside" / "link.json");
    fs::create_directory_symlink(tasks_folder(dir) / "inside", tasks_folder(dir) / "alias");

    auto lists = scan_agent_task_projects();
    ASSERT_TRUE(lists) << lists.error();
    ASSERT_EQ(lists->size(), 2u);  // "alias" stays inside, "away" leaves
    // With no session file both lists have the same name, yet their order is expected to be fixed,
    // with "alias" first.
    EXPECT_EQ(lists->at(0).path.filename(), "alias");
    EXPECT_EQ(lists->at(1).path.filename(), "inside");

    auto tasks = load_agent_tasks_job(tasks_folder(dir) / "inside");
    ASSERT_TRUE(tasks) << tasks.error();
    // The task behind link.json is left out, and because t.json gave one the load still succeeds.
    EXPECT_EQ(*tasks, std::vector<AgentTask>{agent_task("kept")});

    // The load checks the path itself and does not count on the caller having taken it from the
    // scan.
    auto away = load_agent_tasks_job(tasks_folder(dir) / "away");
    ASSERT_FALSE(away);
    EXPECT_TRUE(away.error().starts_with("Agent task project is outside the task folder: "));
}

TEST(AgentTaskLists, ReadingAListKeepsWhatReadsAndReportsOnlyWhenNothingDid) {
    const std::string good_yaml = "tasks:\n  - title: From YAML\n    status: done\n";
    // The cases differ in the stage that fails: reading the bytes, parsing the text, or turning
    // YAML into JSON. A file with a second JSON value after the first is invalid as a whole. A
    // file that reads well but holds no titled task is not an error.
    const struct {
        const char* name;
        Files files;
        std::vector<AgentTask> tasks;
        std::vector<std::string> error_starts;  // one per file error, in reading order
    } cases[] = {
        {"broken_json_beside_good_yaml",
         {{"a.json", "{nope"}, {"b.yaml", good_yaml}},
         {agent_task("From YAML", AgentTaskStatus::Done)},
         {}},
        {"only_broken_json", {{"a.json", "{nope"}}, {}, {"Invalid JSON in "}},
        {"trailing_json_text", {{"a.json", "[] []"}}, {}, {"Invalid JSON in "}},
        {"broken_yaml", {{"a.yaml", "a: [\n"}}, {}, {"Invalid YAML in "}},
        {"yaml_without_json_form", {{"a.yml", "? [k]\n: v\n"}}, {}, {"Invalid YAML structure in "}},
        {"not_utf8", {{"a.json", "[\"\xff\"]"}}, {}, {"Failed to read task file "}},
        {"ignored_names",
         {{".hidden.json", R"([{"title": "hidden"}])"},
          {"notes.txt", R"([{"title": "text"}])"},
          {"sub/", ""},
          {"tasks.JSON", R"([{"title": "upper"}])"}},
         {agent_task("upper")},
         {}},
        {"no_tasks_no_error", {{"a.json", R"([{"status": "done"}])"}}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path list = tasks_folder(dir) / "list";
        fs::create_directories(list);
        lay_out(list, c.files);
        auto tasks = load_agent_tasks_job(list);
        // No expected error means that the load has to succeed, even with a broken file beside a
        // good one; `tasks` may then be empty.
        if (c.error_starts.empty()) {
            ASSERT_TRUE(tasks) << tasks.error();
            EXPECT_EQ(*tasks, c.tasks);
            continue;
        }
        ASSERT_FALSE(tasks);
        EXPECT_TRUE(tasks.error().starts_with(c.error_starts.front())) << tasks.error();
        // The message has to contain the folder's path, so that the user can find the broken file.
        EXPECT_NE(tasks.error().find(list.string()), std::string::npos) << tasks.error();
    }
}

TEST(AgentTaskLists, EveryFailedFileIsNamedWhenNoneGaveATask) {
    TempDir dir;
    const fs::path list = tasks_folder(dir) / "list";
    lay_out(list, {{"a.json", "{"}, {"b.json", "]"}});
    auto tasks = load_agent_tasks_job(list);
    ASSERT_FALSE(tasks);
    // Listing order is the file system's: both messages are there, joined once.
    const std::string& text = tasks.error();
    EXPECT_NE(text.find("Invalid JSON in " + (list / "a.json").string() + ": "), std::string::npos);
    EXPECT_NE(text.find("Invalid JSON in " + (list / "b.json").string() + ": "), std::string::npos);
    // Both messages begin with the same words, so this finds the joint whichever file was listed
    // first.
    EXPECT_NE(text.find("; Invalid JSON in "), std::string::npos);
}

TEST(AgentTaskLists, OddListPaths) {
    TempDir dir;
    lay_out(tasks_folder(dir), {{"file.json", "[]"}});
    // A list that has vanished since the scan counts as empty, while a path that leads to a file
    // is refused.
    auto gone = load_agent_tasks_job(tasks_folder(dir) / "gone");
    ASSERT_TRUE(gone);
    EXPECT_TRUE(gone->empty());
    auto not_folder = load_agent_tasks_job(tasks_folder(dir) / "file.json");
    ASSERT_FALSE(not_folder);
    EXPECT_EQ(not_folder.error(), "Agent task project is not a directory: " +
                                      (tasks_folder(dir) / "file.json").string());
}

TEST(AgentTaskLists, AFileAboveTheSizeLimitIsRefusedUnread) {
    TempDir dir;
    const fs::path list = tasks_folder(dir) / "list";
    lay_out(list, {{"big.json", ""}, {"ok.json", R"([{"title": "small"}])"}});
    // One byte over the limit: 10 * 1024 * 1024 = 10485760. Resizing makes the file that large
    // without building its text in memory.
    fs::resize_file(list / "big.json", 10'485'761);
    auto tasks = load_agent_tasks_job(list);
    ASSERT_TRUE(tasks);
    // The refusal stays silent as long as another file gives a task.
    EXPECT_EQ(*tasks, std::vector<AgentTask>{agent_task("small")});

    // With the good file gone no task is left, so the same refusal now becomes the result.
    fs::remove(list / "ok.json");
    auto refused = load_agent_tasks_job(list);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(), "Failed to read task file " + (list / "big.json").string() +
                                   ": File exceeds maximum size of 10485760 bytes");
}

TEST(AgentTaskLists, ListPathsCompareByComponents) {
    // A "." and doubled or trailing slashes make no difference. A ".." is not resolved, so
    // "/h/tasks/a/../b" differs from "/h/tasks/b", and a relative path differs from the absolute
    // one.
    const struct {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {{"/h/tasks/a", "/h/tasks/a", true},  {"/h/tasks/./a", "/h/tasks/a", true},
                 {"/h/tasks/a/", "/h/tasks/a", true}, {"/h//tasks/a", "/h/tasks/a", true},
                 {"/h/tasks/a", "/h/tasks/b", false}, {"/h/tasks/a/../b", "/h/tasks/b", false},
                 {"h/tasks/a", "/h/tasks/a", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " " + c.b);
        EXPECT_EQ(same_agent_task_list(c.a, c.b), c.same);
    }
}

TEST(AgentTaskLists, SessionFolderNames) {
    // The name is the last part between hyphens that is not empty, so "trailing-" gives
    // "trailing". Hyphens inside a project's own name look the same as the separators, which is
    // why "my-app" is cut to "app". With no such part, as in "---", the folder name is kept whole.
    const struct {
        const char* folder;
        const char* project;
    } cases[] = {{"-Users-me-code-shop", "shop"},
                 {"-Users-me-my-app", "app"},
                 {"plain", "plain"},
                 {"trailing-", "trailing"},
                 {"---", "---"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        EXPECT_EQ(session_folder_project_name(c.folder), c.project);
    }
}

}  // namespace
}  // namespace varnolith::test
