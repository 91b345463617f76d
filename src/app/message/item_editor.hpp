/*
 * Declares the messages of the item editor panel and gathers them in item_editor::Any. Inputs
 * arrive in two forms: single-line fields send their text, and the larger editors send a
 * ui::EditorAction. The saves differ in what they bring: title and description carry the new
 * value, whereas additional details, environment and agent support carry only the item id, so
 * their values have to be held by the receiver. Dependencies, skills and links are added and
 * removed one at a time.
 */
#pragma once

// The item editor side panel: opening and closing it, its inputs and editors, and the saves its
// buttons start.

#include <cstddef>
#include <optional>
#include <string>
#include <variant>

#include "models/enums.hpp"
#include "ui/editor_content.hpp"

namespace varnolith::msg {

// `discard_unsaved`: the user already agreed to drop the editor's unsaved draft.
struct OpenItem {
    std::string item_id;
    // False by default, so a plain OpenItem{id} never claims that the user agreed to lose a draft.
    bool discard_unsaved = false;
    friend bool operator==(const OpenItem&, const OpenItem&) = default;
};
struct CloseItemEditor {
    bool operator==(const CloseItemEditor&) const = default;
};
// Kept apart from CloseItemEditor, so that closing and dropping the draft can be told apart
// although neither carries data.
struct DiscardItemEditor {
    bool operator==(const DiscardItemEditor&) const = default;
};
struct EditorTitleChanged {
    std::string text;
    bool operator==(const EditorTitleChanged&) const = default;
};
// An action on the editor's content and not the resulting text, so skipping one or changing the
// order would give a different text.
struct EditorDescriptionEdited {
    ui::EditorAction action;
    bool operator==(const EditorDescriptionEdited&) const = default;
};
// Self-contained: it names the item and the title, so it stays meaningful even if the panel has
// moved on to another item.
struct SaveEditorTitle {
    std::string item_id;
    std::string title;
    bool operator==(const SaveEditorTitle&) const = default;
};
// None clears the description.
struct SaveEditorDescription {
    std::string item_id;
    // An empty optional and an empty string are different values here and compare unequal; only
    // the first is the request to clear.
    std::optional<std::string> description;
    bool operator==(const SaveEditorDescription&) const = default;
};
struct EditorUserJourneysEdited {
    ui::EditorAction action;
    bool operator==(const EditorUserJourneysEdited&) const = default;
};
struct EditorKeyRequirementsEdited {
    ui::EditorAction action;
    bool operator==(const EditorKeyRequirementsEdited&) const = default;
};
struct EditorNotesEdited {
    ui::EditorAction action;
    bool operator==(const EditorNotesEdited&) const = default;
};
struct EditorCompletionRequirementsEdited {
    ui::EditorAction action;
    bool operator==(const EditorCompletionRequirementsEdited&) const = default;
};
// Saves several editors at once and brings none of their texts, only the item they belong to. The
// receiver has to make sure that the texts it holds are those of this item.
struct SaveAdditionalDetails {
    std::string item_id;
    bool operator==(const SaveAdditionalDetails&) const = default;
};
// The prompt context.
struct EditorSupportingInfoEdited {
    ui::EditorAction action;
    bool operator==(const EditorSupportingInfoEdited&) const = default;
};
// The implementation notes.
struct EditorAgentNotesEdited {
    ui::EditorAction action;
    bool operator==(const EditorAgentNotesEdited&) const = default;
};
// Only the text being typed; a skill joins the list through AddRecommendedSkill, which carries the
// skill itself.
struct EditorSkillInputChanged {
    std::string text;
    bool operator==(const EditorSkillInputChanged&) const = default;
};
struct EditorEnvOsChanged {
    std::string text;
    bool operator==(const EditorEnvOsChanged&) const = default;
};
struct EditorEnvBrowserChanged {
    std::string text;
    bool operator==(const EditorEnvBrowserChanged&) const = default;
};
struct EditorEnvDeviceChanged {
    std::string text;
    bool operator==(const EditorEnvDeviceChanged&) const = default;
};
struct EditorEnvAppVersionChanged {
    std::string text;
    bool operator==(const EditorEnvAppVersionChanged&) const = default;
};
// One save for the four environment inputs above, whose texts are not included.
struct SaveEnvironment {
    std::string item_id;
    bool operator==(const SaveEnvironment&) const = default;
};
struct AddRecommendedSkill {
    std::string skill;
    bool operator==(const AddRecommendedSkill&) const = default;
};
// Skills have no id, so the text is what identifies the one to remove.
struct RemoveRecommendedSkill {
    std::string skill;
    bool operator==(const RemoveRecommendedSkill&) const = default;
};
struct SaveAiAgentSupport {
    std::string item_id;
    bool operator==(const SaveAiAgentSupport&) const = default;
};
// Here item_id is the one that blocks other_id. AddBlockedByDependency with the two ids swapped
// describes the same relation from the other side.
struct AddBlocksDependency {
    std::string item_id;
    std::string other_id;
    bool operator==(const AddBlocksDependency&) const = default;
};
struct RemoveBlocksDependency {
    std::string item_id;
    std::string other_id;
    bool operator==(const RemoveBlocksDependency&) const = default;
};
// Here item_id is the one being blocked, by other_id. Mixing up the two ids reverses the
// dependency.
struct AddBlockedByDependency {
    std::string item_id;
    std::string other_id;
    bool operator==(const AddBlockedByDependency&) const = default;
};
struct RemoveBlockedByDependency {
    std::string item_id;
    std::string other_id;
    bool operator==(const RemoveBlockedByDependency&) const = default;
};
// Other is the type when none is given.
struct LinkTypeSelected {
    LinkType link_type = LinkType::Other;
    bool operator==(const LinkTypeSelected&) const = default;
};
struct LinkUrlChanged {
    std::string text;
    bool operator==(const LinkUrlChanged&) const = default;
};
struct LinkTitleChanged {
    std::string text;
    bool operator==(const LinkTitleChanged&) const = default;
};
// The type, URL and title are not included; they come from the three link input messages before
// it.
struct AddExternalLink {
    std::string item_id;
    bool operator==(const AddExternalLink&) const = default;
};
struct RemoveExternalLink {
    std::string item_id;
    // A link is named by its place and not by an id, so the position is valid only for the list it
    // was taken from: once an earlier link is removed, the link at 2 is at 1.
    std::size_t position = 0;
    bool operator==(const RemoveExternalLink&) const = default;
};
struct EditorHandoffNotesEdited {
    ui::EditorAction action;
    bool operator==(const EditorHandoffNotesEdited&) const = default;
};
// A bare flip without the wanted state: the outcome depends on whether the section is open now,
// and sending it twice undoes it.
struct ToggleRelationshipsSection {
    bool operator==(const ToggleRelationshipsSection&) const = default;
};
struct ToggleSupportingInfoSection {
    bool operator==(const ToggleSupportingInfoSection&) const = default;
};
struct ToggleAiAgentSection {
    bool operator==(const ToggleAiAgentSection&) const = default;
};

namespace item_editor {
using Any = std::variant<
    OpenItem, CloseItemEditor, DiscardItemEditor, EditorTitleChanged, EditorDescriptionEdited,
    SaveEditorTitle, SaveEditorDescription, EditorUserJourneysEdited, EditorKeyRequirementsEdited,
    EditorNotesEdited, EditorCompletionRequirementsEdited, SaveAdditionalDetails,
    EditorSupportingInfoEdited, EditorAgentNotesEdited, EditorSkillInputChanged, EditorEnvOsChanged,
    EditorEnvBrowserChanged, EditorEnvDeviceChanged, EditorEnvAppVersionChanged, SaveEnvironment,
    AddRecommendedSkill, RemoveRecommendedSkill, SaveAiAgentSupport, AddBlocksDependency,
    RemoveBlocksDependency, AddBlockedByDependency, RemoveBlockedByDependency, LinkTypeSelected,
    LinkUrlChanged, LinkTitleChanged, AddExternalLink, RemoveExternalLink, EditorHandoffNotesEdited,
    ToggleRelationshipsSection, ToggleSupportingInfoSection, ToggleAiAgentSection>;
}

}  // namespace varnolith::msg
