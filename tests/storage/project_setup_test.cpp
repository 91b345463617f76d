/*
 * Creates and opens projects through the setup functions and checks three effects: the opened
 * data, the files in the project folder and the list of recent projects. That list is kept in
 * projects.yaml below the home folder that TempDir provides, so a TempDir has to exist before a
 * project is opened or known_projects is called. Tests remove or damage that file to separate
 * registration from the loading of the project itself.
 */
#include <gtest/gtest.h>

#include "file_helpers.hpp"
#include "read_helpers.hpp"
#include "storage/app_data_store.hpp"
#include "storage/project_config.hpp"
#include "storage/project_setup.hpp"
#include "temp_dir.hpp"

namespace varnolith::test {
namespace {

using test::PrintTo;

// Gives each entry as "name path", in the order loaded. If the list cannot be read, that is
// recorded as a failure and an empty list is returned.
std::vector<std::string> known_projects() {
    auto projects = load_recent_projects();
    EXPECT_TRUE(projects.has_value());
    std::vector<std::string> out;
    for (const ProjectEntry& p : projects.value_or(std::vector<ProjectEntry>{}))
        out.push_back(p.name + " " + p.path.string());
    return out;
}

struct FolderCase {
    const char* name;
    std::string_view folder;  // below the temp folder
    std::string_view project_name;
    std::string_view prefix;
};

// The prefix is the first three letters in upper case, with other characters skipped: "2024 q3
// plan" gives q, p, l and so QPL. One letter or none falls back to PQ. Letters are counted, not
// bytes, so the two-byte third letter of the UTF-8 name is kept whole and raised too. A path
// ending in .. offers no usable name and becomes New Project.
const FolderCase folder_cases[] = {
    {"plain_name", "research", "research", "RES"},
    {"one_letter", "x", "x", "PQ"},
    {"no_letters", "2024", "2024", "PQ"},
    {"digits_and_spaces", "2024 q3 plan", "2024 q3 plan", "QPL"},
    {"letters_beyond_ascii", "Zo\xC3\xAB", "Zo\xC3\xAB", "ZO\xC3\x8B"},
    {"trailing_separator", "tools/", "tools", "TOO"},
    {"ends_in_parent_component", "sub/..", "New Project", "NEW"},
};

class NewProjectFromFolder : public testing::TestWithParam<FolderCase> {};

TEST_P(NewProjectFromFolder, NamesItAfterTheFolderAndRegistersIt) {
    TempDir dir;
    const auto folder = dir / GetParam().folder;
    auto opened = new_project(folder);
    ASSERT_TRUE(opened.has_value()) << opened.error();
    EXPECT_EQ(opened->project.project.name, GetParam().project_name);
    EXPECT_EQ(opened->project.project.prefix, GetParam().prefix);
    EXPECT_EQ(opened->project.settings.default_view_mode, ViewMode::List);
    ASSERT_EQ(opened->channels.size(), 1u);
    // The path is registered as it was given, so a trailing separator or a .. component is still
    // in the entry.
    EXPECT_EQ(known_projects(), std::vector<std::string>{std::string(GetParam().project_name) +
                                                         " " + folder.string()});
}

INSTANTIATE_TEST_SUITE_P(ProjectSetup, NewProjectFromFolder, testing::ValuesIn(folder_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

TEST(NewProject, AnExistingProjectIsOpenedUnderItsOwnName) {
    TempDir dir;
    const auto folder = dir / "folder";
    // The project name differs from the folder name, so a project made anew from the folder would
    // show the prefix FOL instead of RN.
    ASSERT_TRUE(create_project_with_setup({.folder = folder,
                                           .name = "Real Name",
                                           .prefix = "RN",
                                           .add_to_gitignore = false,
                                           .archive_mode = ArchiveMode::Manual,
                                           .archive_days = 14,
                                           .default_view = ViewMode::Board})
                    .has_value());
    // Creating the project has already registered it. With the list removed, the entry found below
    // can only come from new_project.
    std::filesystem::remove(dir.home() / ".varnolith" / "projects.yaml");
    auto opened = new_project(folder);
    ASSERT_TRUE(opened.has_value()) << opened.error();
    EXPECT_EQ(opened->project.project.prefix, "RN");
    EXPECT_EQ(known_projects(), std::vector<std::string>{"Real Name " + folder.string()});
}

TEST(OpenProject, ARegistrationFailureDiscardsTheLoadedProject) {
    TempDir dir;
    ASSERT_TRUE(new_project(dir / "acme").has_value());
    // The unclosed bracket makes the list unreadable while the project itself stays intact, so the
    // error can only come from the registration step.
    write_file(dir.home() / ".varnolith" / "projects.yaml", "projects: [unclosed\n");
    auto opened = open_project(dir / "acme");
    ASSERT_FALSE(opened.has_value());
    // Twelve characters are exactly the length of "YAML error: "; the parser's own wording after
    // it is left open.
    EXPECT_EQ(opened.error().substr(0, 12), "YAML error: ");
}

TEST(CreateProjectWithSetup, AppliesTheArchiveChoiceAndTheGitignoreRequest) {
    const struct {
        const char* name;
        ArchiveMode mode;
        bool on_complete;
        // Stays unset unless the mode is AutoAfterDays, although every case passes 30 as
        // archive_days.
        std::optional<std::uint32_t> after_days;
    } cases[] = {
        {"manual", ArchiveMode::Manual, false, std::nullopt},
        {"on_completion", ArchiveMode::OnCompletion, true, std::nullopt},
        {"after_days", ArchiveMode::AutoAfterDays, false, 30u},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new temp folder for each case also means a new home, so the list of projects holds one
        // entry each time.
        TempDir dir;
        // Neither level exists yet, so the setup has to create both.
        const auto folder = dir / "new" / "deep";
        auto opened = create_project_with_setup({.folder = folder,
                                                 .name = "Deep Work",
                                                 .prefix = "DW",
                                                 .add_to_gitignore = c.mode != ArchiveMode::Manual,
                                                 .archive_mode = c.mode,
                                                 .archive_days = 30,
                                                 .default_view = ViewMode::Board});
        ASSERT_TRUE(opened.has_value()) << opened.error();
        const ProjectSettings& settings = opened->project.settings;
        EXPECT_EQ(settings.auto_archive_on_complete, c.on_complete);
        EXPECT_EQ(settings.auto_archive_after_days, c.after_days);
        EXPECT_EQ(settings.default_view_mode, ViewMode::Board);
        // Reads the file again to show that the archive choice was saved and not only set on the
        // returned value.
        EXPECT_EQ(load_project_config(folder / ".varnolith")->settings, settings);
        EXPECT_EQ(std::filesystem::exists(folder / ".gitignore"), c.mode != ArchiveMode::Manual);
        EXPECT_EQ(known_projects(), std::vector<std::string>{"Deep Work " + folder.string()});
    }
}

TEST(CreateProjectWithSetup, AFolderWithAProjectIsRefused) {
    TempDir dir;
    // An empty data folder is enough to count as an existing project; no project.yaml is needed.
    std::filesystem::create_directories(dir / "taken" / ".varnolith");
    auto opened = create_project_with_setup({.folder = dir / "taken",
                                             .name = "T",
                                             .prefix = "TT",
                                             .add_to_gitignore = true,
                                             .archive_mode = ArchiveMode::Manual,
                                             .archive_days = 14,
                                             .default_view = ViewMode::List});
    ASSERT_FALSE(opened.has_value());
    EXPECT_EQ(opened.error(), "invalid project structure: Project already exists at " +
                                  (dir / "taken" / ".varnolith").string());
    // The request asked for a .gitignore, so its absence shows that the refusal comes before
    // anything is written there.
    EXPECT_FALSE(std::filesystem::exists(dir / "taken" / ".gitignore"));
}

}  // namespace
}  // namespace varnolith::test
