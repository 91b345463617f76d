#pragma once

// ~/.varnolith/projects.yaml. It has no header.

#include "models/project/app_data.hpp"
#include "models/yaml/write.hpp"

namespace varnolith {

const yaml::RecordWriter<ProjectEntry>& project_entry_writer();
const yaml::RecordWriter<WizardResponses>& wizard_responses_writer();
const yaml::RecordWriter<GettingStartedState>& getting_started_state_writer();
const yaml::RecordWriter<OnboardingData>& onboarding_data_writer();
const yaml::RecordWriter<AppDataFile>& app_data_file_writer();

// A project path that is not UTF-8 fails the whole text with "path contains invalid UTF-8
// characters", so nothing is written.
yaml::YamlText app_data_to_yaml(const AppDataFile& file);

}  // namespace varnolith

VARNOLITH_YAML_WRITER(varnolith::ProjectEntry, varnolith::project_entry_writer);
VARNOLITH_YAML_WRITER(varnolith::WizardResponses, varnolith::wizard_responses_writer);
VARNOLITH_YAML_WRITER(varnolith::GettingStartedState, varnolith::getting_started_state_writer);
VARNOLITH_YAML_WRITER(varnolith::OnboardingData, varnolith::onboarding_data_writer);
VARNOLITH_YAML_WRITER(varnolith::AppDataFile, varnolith::app_data_file_writer);
