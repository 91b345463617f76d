#pragma once

// ~/.varnolith/projects.yaml: the user's known projects, appearance, application-wide lists and
// first-run state. Unlike the project documents it has no header of its own.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "models/enums.hpp"
#include "models/project/project_lists.hpp"
#include "models/project/statuses.hpp"
#include "models/time.hpp"
#include "models/yaml/record.hpp"

namespace varnolith {

struct ProjectEntry {
    std::filesystem::path path;  // the folder that holds the project's hidden folder
    std::string name;

    bool operator==(const ProjectEntry&) const = default;
};

struct WizardResponses {
    ThemeMode theme = ThemeMode::Light;
    bool use_default_assignees = false;
    ArchiveMode archive_mode = ArchiveMode::Manual;
    std::optional<std::uint32_t> archive_days;  // meant for auto_after_days, not checked
    bool use_default_labels = false;
    bool use_gitignore = false;

    bool operator==(const WizardResponses&) const = default;
};

struct GettingStartedState {
    bool created_project = false;
    bool created_task = false;
    bool visited_board = false;
    bool visited_settings = false;
    bool dismissed = false;

    bool operator==(const GettingStartedState&) const = default;
};

struct OnboardingData {
    bool wizard_completed = false;
    std::optional<Timestamp> wizard_completed_at;
    std::optional<WizardResponses> wizard_responses;
    GettingStartedState getting_started;
    std::vector<std::string> seen_hints;

    bool operator==(const OnboardingData&) const = default;
};

// The application-wide status set of a projects.yaml without `global_statuses`: the built-in
// statuses under this program's header.
StatusConfig default_global_statuses();

struct AppDataFile {
    std::vector<ProjectEntry> projects;
    ThemeMode theme = ThemeMode::Dark;
    TextSize text_size = TextSize::Medium;
    ItemTerminology item_terminology = ItemTerminology::Task;
    std::vector<Assignee> global_assignees;
    std::vector<Label> global_labels;
    StatusConfig global_statuses = default_global_statuses();
    std::optional<std::filesystem::path> last_opened_project;
    bool split_screen_enabled = false;
    OnboardingData onboarding;
    // Sent with a feature request; empty when not given, and then not written.
    std::string user_name;
    std::string user_email;

    bool operator==(const AppDataFile&) const = default;
};

Result<AppDataFile, yaml::ReadError> deserialize_app_data_file(const yaml::Node& node);
Result<ProjectEntry, yaml::ReadError> deserialize_project_entry(const yaml::Node& node);
Result<OnboardingData, yaml::ReadError> deserialize_onboarding_data(const yaml::Node& node);
Result<WizardResponses, yaml::ReadError> deserialize_wizard_responses(const yaml::Node& node);
Result<GettingStartedState, yaml::ReadError> deserialize_getting_started_state(
    const yaml::Node& node);

const yaml::RecordReader<ProjectEntry>& project_entry_record();
const yaml::RecordReader<WizardResponses>& wizard_responses_record();
const yaml::RecordReader<GettingStartedState>& getting_started_state_record();
const yaml::RecordReader<OnboardingData>& onboarding_data_record();
const yaml::RecordReader<AppDataFile>& app_data_file_record();

}  // namespace varnolith

VARNOLITH_YAML_RECORD(varnolith::ProjectEntry, varnolith::project_entry_record);
VARNOLITH_YAML_RECORD(varnolith::WizardResponses, varnolith::wizard_responses_record);
VARNOLITH_YAML_RECORD(varnolith::GettingStartedState, varnolith::getting_started_state_record);
VARNOLITH_YAML_RECORD(varnolith::OnboardingData, varnolith::onboarding_data_record);
VARNOLITH_YAML_RECORD(varnolith::AppDataFile, varnolith::app_data_file_record);
