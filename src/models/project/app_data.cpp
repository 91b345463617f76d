/*
 * Reads projects.yaml through a set of nested record readers, one per struct, each listing its
 * keys and what happens when a key is missing. The application file is the outermost record; it
 * holds the project entries and the onboarding block, which in turn holds the wizard's answers and
 * the getting-started flags. The deserialize functions at the end only pass a node to the matching
 * reader, so the rules for a key belong in the field lists.
 */
#include "models/project/app_data.hpp"

namespace varnolith {

StatusConfig default_global_statuses() {
    // The members are filled by position: header, statuses, and a last member left unset.
    return StatusConfig{default_metadata_header(), default_statuses(), std::nullopt};
}

const yaml::RecordReader<ProjectEntry>& project_entry_record() {
    using R = ProjectEntry;
    // The reader is built on the first call and lives until the program ends, so the returned
    // reference stays valid. The other record functions here work the same way.
    static const yaml::RecordReader<R> reader(
        "ProjectEntry", {yaml::required<&R::path>("path"), yaml::required<&R::name>("name")});
    return reader;
}

// Only `use_default_assignees` may be missing among the yes/no answers, and then reads as false;
// the other two must be written out. The number of days is not compared with the mode, so
// `archive_days: 30` beside a manual mode is kept as it is.
const yaml::RecordReader<WizardResponses>& wizard_responses_record() {
    using R = WizardResponses;
    static const yaml::RecordReader<R> reader(
        "WizardResponses", {
                               yaml::required<&R::theme>("theme"),
                               yaml::defaulted<&R::use_default_assignees>("use_default_assignees"),
                               yaml::required<&R::archive_mode>("archive_mode"),
                               yaml::optional<&R::archive_days>("archive_days"),
                               yaml::required<&R::use_default_labels>("use_default_labels"),
                               yaml::required<&R::use_gitignore>("use_gitignore"),
                           });
    return reader;
}

const yaml::RecordReader<GettingStartedState>& getting_started_state_record() {
    using R = GettingStartedState;
    static const yaml::RecordReader<R> reader(
        "GettingStartedState", {
                                   yaml::defaulted<&R::created_project>("created_project"),
                                   yaml::defaulted<&R::created_task>("created_task"),
                                   yaml::defaulted<&R::visited_board>("visited_board"),
                                   yaml::defaulted<&R::visited_settings>("visited_settings"),
                                   yaml::defaulted<&R::dismissed>("dismissed"),
                               });
    return reader;
}

// An onboarding block holding just `wizard_completed: true` gives a completed wizard with no time
// and no answers, all getting-started flags false and an empty list of hints.
const yaml::RecordReader<OnboardingData>& onboarding_data_record() {
    using R = OnboardingData;
    static const yaml::RecordReader<R> reader(
        "OnboardingData", {
                              yaml::defaulted<&R::wizard_completed>("wizard_completed"),
                              yaml::optional<&R::wizard_completed_at>("wizard_completed_at"),
                              yaml::optional<&R::wizard_responses>("wizard_responses"),
                              yaml::defaulted<&R::getting_started>("getting_started"),
                              yaml::defaulted<&R::seen_hints>("seen_hints"),
                          });
    return reader;
}

// The one key that must be present is `projects`. The defaults for theme, text size, terminology
// and statuses are repeated from the struct's member initialisers, so change both together;
// otherwise a file without the key and a freshly built AppDataFile would differ.
const yaml::RecordReader<AppDataFile>& app_data_file_record() {
    using R = AppDataFile;
    // `global_statuses` absent is the built-in set with a header; written empty it reads the
    // built-in statuses without one.
    static const yaml::RecordReader<R> reader(
        "AppDataFile",
        {
            yaml::required<&R::projects>("projects"),
            yaml::defaulted<&R::theme, ThemeMode::Dark>("theme"),
            yaml::defaulted<&R::text_size, TextSize::Medium>("text_size"),
            yaml::defaulted<&R::item_terminology, ItemTerminology::Task>("item_terminology"),
            yaml::defaulted<&R::global_assignees>("global_assignees"),
            yaml::defaulted<&R::global_labels>("global_labels"),
            yaml::defaulted<&R::global_statuses, default_global_statuses>("global_statuses"),
            yaml::optional<&R::last_opened_project>("last_opened_project"),
            yaml::defaulted<&R::split_screen_enabled>("split_screen_enabled"),
            yaml::defaulted<&R::onboarding>("onboarding"),
            yaml::defaulted<&R::user_name>("user_name"),
            yaml::defaulted<&R::user_email>("user_email"),
        });
    return reader;
}

Result<AppDataFile, yaml::ReadError> deserialize_app_data_file(const yaml::Node& node) {
    return app_data_file_record().read(node);
}

Result<ProjectEntry, yaml::ReadError> deserialize_project_entry(const yaml::Node& node) {
    return project_entry_record().read(node);
}

Result<OnboardingData, yaml::ReadError> deserialize_onboarding_data(const yaml::Node& node) {
    return onboarding_data_record().read(node);
}

Result<WizardResponses, yaml::ReadError> deserialize_wizard_responses(const yaml::Node& node) {
    return wizard_responses_record().read(node);
}

Result<GettingStartedState, yaml::ReadError> deserialize_getting_started_state(
    const yaml::Node& node) {
    return getting_started_state_record().read(node);
}

}  // namespace varnolith
