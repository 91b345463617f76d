#include "app/update/editor_groups.hpp"

#include "app/state/app.hpp"
#include "app/state/editor_text.hpp"
#include "models/text_helpers.hpp"

namespace varnolith {
namespace {

std::optional<std::string> trimmed_or_none(std::string_view input) {
    const std::string_view trimmed = trim_unicode(input);
    if (trimmed.empty()) return std::nullopt;
    return std::string(trimmed);
}

// A block whose every field is empty is left out of the file.
template <class Block>
std::optional<Block> unless_empty(Block block) {
    if (block == Block{}) return std::nullopt;
    return block;
}

template <class Item>
void put(const App& app, EditorGroup group, Item& item) {
    switch (group) {
        case EditorGroup::Title:
            item.title = app.editor_title;
            return;
        case EditorGroup::Description:
            item.description = editor_field_value(app.editor_description_editor);
            return;
        case EditorGroup::Details:
            if constexpr (requires { item.additional_details; }) {
                AdditionalDetails details = item.additional_details.value_or(AdditionalDetails{});
                details.user_journeys = editor_field_value(app.editor_user_journeys_editor);
                details.key_requirements = editor_field_value(app.editor_key_requirements_editor);
                details.notes = editor_field_value(app.editor_notes_editor);
                item.additional_details = unless_empty(std::move(details));
            }
            // Its block sits under Additional Details, whose Save is the only one near it.
            if constexpr (requires { item.requirements; })
                item.requirements.completion_requirements =
                    editor_field_value(app.editor_completion_requirements_editor);
            return;
        case EditorGroup::Support:
            if constexpr (requires { item.ai_agent_support; }) {
                AiAgentSupport support = item.ai_agent_support.value_or(AiAgentSupport{});
                support.prompt_context = editor_field_value(app.editor_supporting_info_editor);
                support.implementation_notes = editor_field_value(app.editor_agent_notes_editor);
                support.recommended_skills = app.editor_skills;
                item.ai_agent_support = unless_empty(std::move(support));
            }
            return;
        case EditorGroup::Environment:
            if constexpr (requires { item.bug_details.environment; }) {
                Environment env = item.bug_details.environment.value_or(Environment{});
                env.os = trimmed_or_none(app.editor_env_os);
                env.browser = trimmed_or_none(app.editor_env_browser);
                env.device = trimmed_or_none(app.editor_env_device);
                env.app_version = trimmed_or_none(app.editor_env_app_version);
                item.bug_details.environment = unless_empty(std::move(env));
            }
            return;
    }
}

}  // namespace

void put_editor_group(const App& app, EditorGroup group, Issue& item) { put(app, group, item); }
void put_editor_group(const App& app, EditorGroup group, Bug& item) { put(app, group, item); }
void put_editor_group(const App& app, EditorGroup group, Epic& item) { put(app, group, item); }
void put_editor_group(const App& app, EditorGroup group, WorkItem& item) {
    std::visit([&](auto& i) { put(app, group, i); }, item);
}

bool editor_group_edited(const App& app, EditorGroup group) {
    if (!app.editor_base) return false;
    const WorkItem& base = *app.editor_base;
    switch (group) {
        case EditorGroup::Title:
            return trim_unicode(app.editor_title) != trim_unicode(work_item_title(base));
        case EditorGroup::Description: {
            const std::string saved =
                std::visit([](const auto& i) { return i.description.value_or(""); }, base);
            return without_trailing_space(editor_text(app.editor_description_editor)) !=
                   without_trailing_space(saved);
        }
        default: {
            WorkItem edited = base;
            put_editor_group(app, group, edited);
            return edited != base;
        }
    }
}

WorkItem with_editor_edits(const App& app, WorkItem item) {
    for (EditorGroup group : editor_groups)
        if (editor_group_edited(app, group)) put_editor_group(app, group, item);
    return item;
}

bool has_editor_edits(const App& app) {
    for (EditorGroup group : editor_groups)
        if (editor_group_edited(app, group)) return true;
    return false;
}

}  // namespace varnolith
