/*
 * Lays out the application-wide settings as YAML, with one table per struct and the keys in
 * written order. Entries marked always appear even without a value, while omitted entries are left
 * out when absent. The top table holds the project entries and the onboarding data, whose own
 * tables give their layout, and app_data_to_yaml turns the whole into text.
 */
#include "models/writers/app_data_writer.hpp"

#include "models/writers/list_writers.hpp"
#include "models/writers/status_writer.hpp"

namespace varnolith {

const yaml::RecordWriter<ProjectEntry>& project_entry_writer() {
    static const yaml::RecordWriter<ProjectEntry> writer({
        yaml::always<&ProjectEntry::path>("path"),
        yaml::always<&ProjectEntry::name>("name"),
    });
    return writer;
}

// The key archive_days is the one that can be missing; the other five are written each time.
const yaml::RecordWriter<WizardResponses>& wizard_responses_writer() {
    using W = WizardResponses;
    static const yaml::RecordWriter<W> writer({
        yaml::always<&W::theme>("theme"),
        yaml::always<&W::use_default_assignees>("use_default_assignees"),
        yaml::always<&W::archive_mode>("archive_mode"),
        yaml::omitted<&W::archive_days>("archive_days"),
        yaml::always<&W::use_default_labels>("use_default_labels"),
        yaml::always<&W::use_gitignore>("use_gitignore"),
    });
    return writer;
}

// All five steps are written whatever their state, so the block keeps the same shape.
const yaml::RecordWriter<GettingStartedState>& getting_started_state_writer() {
    using G = GettingStartedState;
    static const yaml::RecordWriter<G> writer({
        yaml::always<&G::created_project>("created_project"),
        yaml::always<&G::created_task>("created_task"),
        yaml::always<&G::visited_board>("visited_board"),
        yaml::always<&G::visited_settings>("visited_settings"),
        yaml::always<&G::dismissed>("dismissed"),
    });
    return writer;
}

// With no completion time and no responses the block has three keys: wizard_completed,
// getting_started and seen_hints.
const yaml::RecordWriter<OnboardingData>& onboarding_data_writer() {
    using O = OnboardingData;
    static const yaml::RecordWriter<O> writer({
        yaml::always<&O::wizard_completed>("wizard_completed"),
        yaml::omitted<&O::wizard_completed_at>("wizard_completed_at"),
        yaml::omitted<&O::wizard_responses>("wizard_responses"),
        yaml::always<&O::getting_started>("getting_started"),
        yaml::always<&O::seen_hints>("seen_hints"),
    });
    return writer;
}

// Nine keys are written each time; with last_opened_project, user_name and user_email set there
// are twelve.
const yaml::RecordWriter<AppDataFile>& app_data_file_writer() {
    using A = AppDataFile;
    static const yaml::RecordWriter<A> writer({
        yaml::always<&A::projects>("projects"),
        yaml::always<&A::theme>("theme"),
        yaml::always<&A::text_size>("text_size"),
        yaml::always<&A::item_terminology>("item_terminology"),
        yaml::always<&A::global_assignees>("global_assignees"),
        yaml::always<&A::global_labels>("global_labels"),
        yaml::always<&A::global_statuses>("global_statuses"),
        yaml::omitted<&A::last_opened_project>("last_opened_project"),
        yaml::always<&A::split_screen_enabled>("split_screen_enabled"),
        yaml::always<&A::onboarding>("onboarding"),
        yaml::omitted<&A::user_name>("user_name"),
        yaml::omitted<&A::user_email>("user_email"),
    });
    return writer;
}

// Builds the text in memory and touches no file; check the result for failure before storing it.
yaml::YamlText app_data_to_yaml(const AppDataFile& file) { return yaml::to_yaml_text(file); }

}  // namespace varnolith
