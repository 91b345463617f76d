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

// `discard_unsaved`: the user already agreed to drop unsaved title or description edits.
struct OpenItem {
    std::string item_id;
    bool discard_unsaved = false;
    friend bool operator==(const OpenItem&, const OpenItem&) = default;
};
struct CloseItemEditor {};
struct DiscardItemEditor {};
struct EditorTitleChanged {
    std::string text;
};
struct EditorDescriptionEdited {
    ui::EditorAction action;
};
struct SaveEditorTitle {
    std::string item_id;
    std::string title;
};
// None clears the description.
struct SaveEditorDescription {
    std::string item_id;
    std::optional<std::string> description;
};
struct EditorUserJourneysEdited {
    ui::EditorAction action;
};
struct EditorKeyRequirementsEdited {
    ui::EditorAction action;
};
struct EditorNotesEdited {
    ui::EditorAction action;
};
struct EditorCompletionRequirementsEdited {
    ui::EditorAction action;
};
struct SaveAdditionalDetails {
    std::string item_id;
};
// The prompt context.
struct EditorSupportingInfoEdited {
    ui::EditorAction action;
};
// The implementation notes.
struct EditorAgentNotesEdited {
    ui::EditorAction action;
};
struct EditorSkillInputChanged {
    std::string text;
};
struct EditorEnvOsChanged {
    std::string text;
};
struct EditorEnvBrowserChanged {
    std::string text;
};
struct EditorEnvDeviceChanged {
    std::string text;
};
struct EditorEnvAppVersionChanged {
    std::string text;
};
struct SaveEnvironment {
    std::string item_id;
};
struct AddRecommendedSkill {
    std::string skill;
};
struct RemoveRecommendedSkill {
    std::string skill;
};
struct SaveAiAgentSupport {
    std::string item_id;
};
struct AddBlocksDependency {
    std::string item_id;
    std::string other_id;
};
struct RemoveBlocksDependency {
    std::string item_id;
    std::string other_id;
};
struct AddBlockedByDependency {
    std::string item_id;
    std::string other_id;
};
struct RemoveBlockedByDependency {
    std::string item_id;
    std::string other_id;
};
struct LinkTypeSelected {
    LinkType link_type = LinkType::Other;
};
struct LinkUrlChanged {
    std::string text;
};
struct LinkTitleChanged {
    std::string text;
};
struct AddExternalLink {
    std::string item_id;
};
struct RemoveExternalLink {
    std::string item_id;
    std::size_t position = 0;
};
struct EditorHandoffNotesEdited {
    ui::EditorAction action;
};
struct ToggleRelationshipsSection {};
struct ToggleSupportingInfoSection {};
struct ToggleAiAgentSection {};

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
