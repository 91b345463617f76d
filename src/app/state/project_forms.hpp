#pragma once

// The New Project dialog's form and the first-run wizard's answers.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "models/enums.hpp"
#include "storage/project_creation.hpp"  // suggest_id_prefix, shared with project creation

namespace varnolith {

struct ProjectModalState {
    std::string name;       // as typed
    std::string id_prefix;  // always upper case
    // The project's hidden folder is created directly inside it.
    std::optional<std::filesystem::path> folder;
    bool folder_is_git_repo = false;
    bool add_to_gitignore = true;
    bool folder_has_project = false;
    // Set by the wizard, not edited in the dialog.
    ArchiveMode archive_mode = ArchiveMode::Manual;
    std::uint32_t archive_days = 14;
    ViewMode default_view = ViewMode::List;

    bool operator==(const ProjectModalState&) const = default;
};

struct OnboardingData;

// A fresh form. The .gitignore box starts at the answer the onboarding recorded, ticked when
// none was recorded.
void reset_project_modal(ProjectModalState& form, const OnboardingData& onboarding);
// Without a recorded answer the box follows whether the picked folder is a git repository; with
// one, the folder only decides whether the box is shown.
void follow_picked_folder(ProjectModalState& form, const OnboardingData& onboarding);
// The prefix the project is created with: the typed one, else the name's suggestion.
std::string creation_prefix(const ProjectModalState& form);
// Item IDs become file names, so an ID made with the prefix must be a plain file name.
bool creation_prefix_is_usable(const ProjectModalState& form);
// A name, a folder, no project in that folder yet, and a prefix usable in file names.
bool can_create_project(const ProjectModalState& form);

inline constexpr std::uint8_t wizard_last_step = 5;

// The onboarding wizard's answers while it is open; the defaults are what it opens with.
struct WizardState {
    std::uint8_t step = 1;  // 1 theme, 2 default assignees, 3 archive mode, 4 labels, 5 git
    ThemeMode theme = ThemeMode::Light;
    bool use_default_assignees = true;
    ArchiveMode archive_mode = ArchiveMode::Manual;
    std::uint32_t archive_days = 14;
    bool use_default_labels = true;
    bool use_gitignore = true;

    bool operator==(const WizardState&) const = default;
};

}  // namespace varnolith
