/*
 * Handles the messages of the item editor. Typing, toggles and the skill list change only the
 * editor's fields in `App`; the item itself is reached through the save, dependency and link
 * messages, which pass on to the item field functions. Opening another item or closing the editor
 * first checks for unsaved changes and, if there are some, asks the user. The question carries a
 * follow-up message that goes ahead without asking again.
 */
#include <algorithm>

#include "app/message/item_editor.hpp"
#include "app/state/app.hpp"
#include "app/update/area_arms.hpp"
#include "app/update/conflict_check.hpp"
#include "app/update/context.hpp"
#include "app/update/editor_draft.hpp"
#include "app/update/editor_fill.hpp"
#include "app/update/editor_marks.hpp"
#include "app/update/item_field_changes.hpp"
#include "models/text_helpers.hpp"

namespace varnolith::update {
namespace {

// This helper and the two after it change one field and return an empty task, so the handlers
// below can each be a single line.
Task apply_edit(ui::EditorContent& editor, const ui::EditorAction& action) {
    editor.apply(action);
    return Task::none();
}

Task set(std::string& field, std::string text) {
    field = std::move(text);
    return Task::none();
}

Task flip(bool& flag) {
    flag = !flag;
    return Task::none();
}

// Opening may take two passes. With unsaved changes, `OpenItem{id, false}` only raises the
// question, which holds `OpenItem{id, true}`; that second message takes the first branch and opens
// the item.
Task on(App& app, msg::OpenItem m, const UpdateContext&) {
    // Tested before the unsaved check: the other way round, the confirmed message would meet the
    // same unsaved changes and ask again without end.
    if (m.discard_unsaved) {
        drop_typed_additions(app);
    } else if (has_unsaved_editor_changes(app)) {
        // The ID is moved into the follow-up message, so this branch must return before
        // `m.item_id` is used below.
        ask_to_discard_editor_changes(app, msg::OpenItem{std::move(m.item_id), true});
        return Task::none();
    }
    open_item_in_editor(app, m.item_id);
    return Task::none();
}

// With unsaved changes the editor stays open, and closing is left to the `DiscardItemEditor`
// message in the question.
Task on(App& app, msg::CloseItemEditor, const UpdateContext&) {
    if (has_unsaved_editor_changes(app)) {
        ask_to_discard_editor_changes(app, msg::DiscardItemEditor{});
    } else {
        // Comes before the reset, while `editing_item_id` still tells which item was open.
        forget_item_deleted_outside(app);
        app.editing_item_id.reset();
    }
    return Task::none();
}

// The confirmed way out: it does not look at unsaved changes, so it must be sent only once the
// user has agreed or nothing can be lost.
Task on(App& app, msg::DiscardItemEditor, const UpdateContext&) {
    forget_item_deleted_outside(app);
    discard_item_editor(app);
    return Task::none();
}

// From here to the section toggles, input goes into the editor's fields as it was typed, without
// trimming or checks, and nothing is written to the item.
Task on(App& app, msg::EditorTitleChanged m, const UpdateContext&) {
    return set(app.editor_title, std::move(m.text));
}
Task on(App& app, msg::EditorDescriptionEdited m, const UpdateContext&) {
    return apply_edit(app.editor_description_editor, m.action);
}
Task on(App& app, msg::EditorUserJourneysEdited m, const UpdateContext&) {
    return apply_edit(app.editor_user_journeys_editor, m.action);
}
Task on(App& app, msg::EditorKeyRequirementsEdited m, const UpdateContext&) {
    return apply_edit(app.editor_key_requirements_editor, m.action);
}
Task on(App& app, msg::EditorNotesEdited m, const UpdateContext&) {
    return apply_edit(app.editor_notes_editor, m.action);
}
Task on(App& app, msg::EditorCompletionRequirementsEdited m, const UpdateContext&) {
    return apply_edit(app.editor_completion_requirements_editor, m.action);
}
Task on(App& app, msg::EditorSupportingInfoEdited m, const UpdateContext&) {
    return apply_edit(app.editor_supporting_info_editor, m.action);
}
Task on(App& app, msg::EditorAgentNotesEdited m, const UpdateContext&) {
    return apply_edit(app.editor_agent_notes_editor, m.action);
}
Task on(App& app, msg::EditorHandoffNotesEdited m, const UpdateContext&) {
    return apply_edit(app.editor_handoff_notes_editor, m.action);
}
Task on(App& app, msg::EditorSkillInputChanged m, const UpdateContext&) {
    return set(app.editor_skill_input, std::move(m.text));
}
Task on(App& app, msg::EditorEnvOsChanged m, const UpdateContext&) {
    return set(app.editor_env_os, std::move(m.text));
}
Task on(App& app, msg::EditorEnvBrowserChanged m, const UpdateContext&) {
    return set(app.editor_env_browser, std::move(m.text));
}
Task on(App& app, msg::EditorEnvDeviceChanged m, const UpdateContext&) {
    return set(app.editor_env_device, std::move(m.text));
}
Task on(App& app, msg::EditorEnvAppVersionChanged m, const UpdateContext&) {
    return set(app.editor_env_app_version, std::move(m.text));
}
Task on(App& app, msg::LinkUrlChanged m, const UpdateContext&) {
    return set(app.editor_link_url, std::move(m.text));
}
Task on(App& app, msg::LinkTitleChanged m, const UpdateContext&) {
    return set(app.editor_link_title, std::move(m.text));
}
Task on(App& app, msg::LinkTypeSelected m, const UpdateContext&) {
    app.editor_link_type = m.link_type;
    return Task::none();
}
Task on(App& app, msg::ToggleRelationshipsSection, const UpdateContext&) {
    return flip(app.editor_relationships_open);
}
Task on(App& app, msg::ToggleSupportingInfoSection, const UpdateContext&) {
    return flip(app.editor_supporting_info_open);
}
Task on(App& app, msg::ToggleAiAgentSection, const UpdateContext&) {
    return flip(app.editor_ai_agent_open);
}

// Changes the editor's list only; `SaveAiAgentSupport` is a separate message.
Task on(App& app, msg::AddRecommendedSkill m, const UpdateContext&) {
    const std::string skill(trim_unicode(m.skill));
    std::vector<std::string>& skills = app.editor_skills;
    // Blank and repeated skills are dropped silently. With "testing" listed, " testing " trims to
    // the same text and is not added, while "Testing" is, as the comparison minds case.
    if (!skill.empty() && std::find(skills.begin(), skills.end(), skill) == skills.end())
        skills.push_back(skill);
    // Cleared even when nothing was added, so the input is always ready for the next skill.
    app.editor_skill_input.clear();
    return Task::none();
}

// Matches the exact text, without trimming, so the message has to carry the skill as it is listed.
Task on(App& app, msg::RemoveRecommendedSkill m, const UpdateContext&) {
    std::erase(app.editor_skills, m.skill);
    return Task::none();
}

// Title and description travel inside the message, so what is saved is the text at the time it was
// sent.
Task on(App& app, msg::SaveEditorTitle m, const UpdateContext& ctx) {
    return save_item_title(app, ctx, m.item_id, std::move(m.title));
}
Task on(App& app, msg::SaveEditorDescription m, const UpdateContext& ctx) {
    return save_item_description(app, ctx, m.item_id, std::move(m.description));
}
// This message and the next two carry just the item's ID; the values to save come from the
// editor's fields in `App` when the message is handled.
Task on(App& app, msg::SaveAdditionalDetails m, const UpdateContext& ctx) {
    return save_additional_details(app, ctx, m.item_id);
}
Task on(App& app, msg::SaveEnvironment m, const UpdateContext& ctx) {
    return save_environment(app, ctx, m.item_id);
}
Task on(App& app, msg::SaveAiAgentSupport m, const UpdateContext& ctx) {
    return save_ai_agent_support(app, ctx, m.item_id);
}
// The four dependency messages name both items; `item_id` is passed first and the other end of the
// link second, and swapping them would reverse the relation.
Task on(App& app, msg::AddBlocksDependency m, const UpdateContext& ctx) {
    return add_blocks_dependency(app, ctx, m.item_id, m.other_id);
}
Task on(App& app, msg::RemoveBlocksDependency m, const UpdateContext& ctx) {
    return remove_blocks_dependency(app, ctx, m.item_id, m.other_id);
}
Task on(App& app, msg::AddBlockedByDependency m, const UpdateContext& ctx) {
    return add_blocked_by_dependency(app, ctx, m.item_id, m.other_id);
}
Task on(App& app, msg::RemoveBlockedByDependency m, const UpdateContext& ctx) {
    return remove_blocked_by_dependency(app, ctx, m.item_id, m.other_id);
}
// The new link's address, title and type are not in the message, but wait in the `editor_link_`
// fields filled by the handlers above.
Task on(App& app, msg::AddExternalLink m, const UpdateContext& ctx) {
    return add_external_link(app, ctx, m.item_id);
}
// A link is named by its position in the list, unlike a skill, which is removed by its text.
Task on(App& app, msg::RemoveExternalLink m, const UpdateContext& ctx) {
    return remove_external_link(app, ctx, m.item_id, m.position);
}

}  // namespace

// Entry point for this group of messages: the message's type selects the `on` overload, and moving
// it in lets handlers take over its strings without copying.
std::optional<Task> area(AreaTag<msg::item_editor::Any>, App& app, Message& message,
                         const UpdateContext& ctx) {
    return apply_arms<msg::item_editor::Any>(message,
                                             [&](auto&& m) { return on(app, std::move(m), ctx); });
}

}  // namespace varnolith::update
