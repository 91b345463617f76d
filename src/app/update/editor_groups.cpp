/*
 * Carries the editor's inputs back into an item and decides which groups of them the user has
 * edited. put writes one group over an item; editor_group_edited lays it over a copy of the base
 * and asks group_differs whether that shows a change, while title and description are compared
 * directly. with_editor_edits uses the answer to move just the edited groups onto a given version
 * of the item. Without a base nothing counts as edited.
 */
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

// One body serves the three kinds: where a kind lacks a group's field, the requires test drops the
// code and the item stays as it was.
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
                // Starting from the item's own block keeps whatever it holds beyond these three
                // inputs.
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
                // Four inputs that are blank or hold spaces give four empty fields, so an
                // environment with nothing else in it is left out altogether.
                item.bug_details.environment = unless_empty(std::move(env));
            }
            return;
    }
}

// A multi-line text as the editor shows it: trailing white space, a blank text and no text at
// all look the same.
std::string_view shown(const std::optional<std::string>& text) {
    // The view points into the argument, which has to outlive it.
    return text ? without_trailing_space(*text) : std::string_view();
}

// A line input as it is saved: surrounding white space does not count.
std::string_view shown_line(const std::optional<std::string>& text) {
    return text ? trim_unicode(*text) : std::string_view();
}

// Whether the group's fields of two versions of one item differ as the inputs would show them.
template <class Item>
bool group_differs(EditorGroup group, const Item& a, const Item& b) {
    switch (group) {
        case EditorGroup::Title:
        case EditorGroup::Description:
            // editor_group_edited compares these two itself and does not ask here.
            return false;
        case EditorGroup::Details: {
            bool differs = false;
            if constexpr (requires { a.additional_details; }) {
                // Named copies, because shown returns views into them.
                const AdditionalDetails x = a.additional_details.value_or(AdditionalDetails{});
                const AdditionalDetails y = b.additional_details.value_or(AdditionalDetails{});
                differs = shown(x.user_journeys) != shown(y.user_journeys) ||
                          shown(x.key_requirements) != shown(y.key_requirements) ||
                          shown(x.notes) != shown(y.notes);
            }
            // Completion requirements belong to the same group, so a change there counts even when
            // the block above is equal or the kind has none.
            if constexpr (requires { a.requirements; })
                differs = differs || shown(a.requirements.completion_requirements) !=
                                         shown(b.requirements.completion_requirements);
            return differs;
        }
        case EditorGroup::Support:
            if constexpr (requires { a.ai_agent_support; }) {
                const AiAgentSupport x = a.ai_agent_support.value_or(AiAgentSupport{});
                const AiAgentSupport y = b.ai_agent_support.value_or(AiAgentSupport{});
                // The texts are compared without trailing space, the skills exactly as listed.
                return shown(x.prompt_context) != shown(y.prompt_context) ||
                       shown(x.implementation_notes) != shown(y.implementation_notes) ||
                       x.recommended_skills != y.recommended_skills;
            }
            return false;
        case EditorGroup::Environment:
            if constexpr (requires { a.bug_details.environment; }) {
                const Environment x = a.bug_details.environment.value_or(Environment{});
                const Environment y = b.bug_details.environment.value_or(Environment{});
                return shown_line(x.os) != shown_line(y.os) ||
                       shown_line(x.browser) != shown_line(y.browser) ||
                       shown_line(x.device) != shown_line(y.device) ||
                       shown_line(x.app_version) != shown_line(y.app_version);
            }
            return false;
    }
    return false;
}

}  // namespace

// Plain overloads give callers an entry for each kind, as the put template is local to this file.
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
            // "Fix " and "Fix" count as the same title, though put stores the input as typed.
            return trim_unicode(app.editor_title) != trim_unicode(work_item_title(base));
        case EditorGroup::Description: {
            // Kept in a string of its own, since the visitor returns by value and the comparison
            // below uses a view of it.
            const std::string saved =
                std::visit([](const auto& i) { return i.description.value_or(""); }, base);
            return without_trailing_space(editor_text(app.editor_description_editor)) !=
                   without_trailing_space(saved);
        }
        // Going through put cleans the inputs as a save would: with no environment in the base and
        // two spaces in the OS input, put yields no environment again and the group is unedited.
        default:
            return std::visit(
                [&](const auto& item) {
                    // A copy, since the base must stay as it was. For a kind without the group's
                    // fields it remains equal, so no edit is reported whatever the inputs hold.
                    auto edited = item;
                    put(app, group, edited);
                    return group_differs(group, edited, item);
                },
                base);
    }
}

WorkItem with_editor_edits(const App& app, WorkItem item) {
    // The test is against the base, not against the item passed in. If that item is a newer
    // version from disk, its changes in unedited groups survive, while an edited group is written
    // whole: editing the notes also writes the user journeys from the inputs.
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
