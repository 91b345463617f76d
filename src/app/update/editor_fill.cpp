#include "app/update/editor_fill.hpp"

#include <system_error>

#include "app/state/app.hpp"
#include "app/state/editor_text.hpp"
#include "app/update/item_changes.hpp"
#include "app/update/item_locate.hpp"
#include "models/text_helpers.hpp"

namespace varnolith {
namespace {

ui::EditorContent editor_of(const std::optional<std::string>& text) {
    return ui::EditorContent(text.value_or(""));
}

std::string_view without_trailing_space(std::string_view text) {
    const std::string_view trimmed = trim_unicode(text);
    if (trimmed.empty()) return trimmed;
    return text.substr(0, static_cast<std::size_t>(trimmed.data() - text.data()) + trimmed.size());
}

void find_editor_file(App& app, const WorkItem& item) {
    const auto data = open_data_folder(app);
    if (!data) return;
    const std::string_view folder = with_item_kind(work_item_type(item), [](auto type) {
        return ItemKind<typename decltype(type)::type>::folder;
    });
    const auto file = locate_item_file(*data, folder, work_item_id(item));
    if (!file) return;
    std::error_code ec;
    const auto modified = std::filesystem::last_write_time(*file, ec);
    if (ec) return;
    app.editor_file_path = *file;
    app.editor_file_modified = modified;
}

}  // namespace

void restore_external_version(App& app, const WorkItem& item) {
    std::visit(
        [&](const auto& i) {
            app.editor_title = i.title;
            app.editor_title_loaded = i.title;
            app.editor_description_loaded = i.description.value_or("");
            app.editor_description_editor = editor_of(i.description);
            AdditionalDetails details;
            AiAgentSupport support;
            Environment environment;
            std::optional<std::string> completion_requirements;
            if constexpr (requires { i.requirements; })
                completion_requirements = i.requirements.completion_requirements;
            if constexpr (requires { i.ai_agent_support; }) {
                details = i.additional_details.value_or(AdditionalDetails{});
                support = i.ai_agent_support.value_or(AiAgentSupport{});
            }
            if constexpr (requires { i.bug_details; })
                environment = i.bug_details.environment.value_or(Environment{});
            app.editor_user_journeys_editor = editor_of(details.user_journeys);
            app.editor_key_requirements_editor = editor_of(details.key_requirements);
            app.editor_notes_editor = editor_of(details.notes);
            app.editor_completion_requirements_editor = editor_of(completion_requirements);
            app.editor_supporting_info_editor = editor_of(support.prompt_context);
            app.editor_agent_notes_editor = editor_of(support.implementation_notes);
            app.editor_skills = support.recommended_skills;
            app.editor_env_os = environment.os.value_or("");
            app.editor_env_browser = environment.browser.value_or("");
            app.editor_env_device = environment.device.value_or("");
            app.editor_env_app_version = environment.app_version.value_or("");
        },
        item);
    app.editor_skill_input.clear();
}

void open_item_in_editor(App& app, std::string_view id) {
    if (const std::optional<WorkItem> item = find_work_item(app, id)) {
        restore_external_version(app, *item);
        app.editor_loaded_at =
            std::visit([](const auto& i) { return i.timestamps.updated_at; }, *item);
        app.conflict.reset();
        app.editor_file_modified.reset();
        app.editor_file_path.reset();
        find_editor_file(app, *item);
    }
    app.editing_item_id = std::string(id);
    app.expanded_row_item_id.reset();  // the row's menu closes with it
}

bool has_unsaved_editor_changes(const App& app) {
    if (trim_unicode(app.editor_title) != trim_unicode(app.editor_title_loaded)) return true;
    return without_trailing_space(editor_text(app.editor_description_editor)) !=
           without_trailing_space(app.editor_description_loaded);
}

}  // namespace varnolith
