/*
 * Opens, fills, resets and reads the forms behind the flow, knowledge pack, knowledge file, note
 * and folder dialogs. Opening starts from a fresh form, so nothing typed earlier carries over, and
 * then sets the fields that the case needs. An edit form differs from a new one by its
 * `editing_id`, which later decides whether the built pack keeps its id. The note and folder
 * helpers only compute paths and names and leave the disk alone.
 */
#include "app/state/content_forms.hpp"

#include <string_view>
#include <utility>

#include "models/text_helpers.hpp"
#include "models/uuid.hpp"
#include "models/yaml/text_form.hpp"

namespace varnolith {

namespace {
// The last name of the path, also when it ends with a separator.
std::string last_component(const std::filesystem::path& path) {
    // For "notes/work/" the file name is empty, so the parent path "notes/work" supplies "work". A
    // bare root has no name and yields an empty string, as does a name that is not valid UTF-8.
    std::filesystem::path name = path.filename();
    if (name.empty()) name = path.parent_path().filename();
    std::string text = name.string();
    return yaml::is_valid_utf8(text) ? text : std::string{};
}

// The counterpart of the splitting in `knowledge_pack_from_form`: {"a", "b"} becomes "a, b" and
// splits back into the same two tags. A tag that itself contains a comma would come back as
// several.
std::string join_tags(const std::vector<std::string>& tags) {
    std::string text;
    for (const std::string& tag : tags) {
        if (!text.empty()) text += ", ";
        text += tag;
    }
    return text;
}
}  // namespace

void open_new_flow_form(FlowForm& form, std::optional<std::string> channel_id) {
    form = FlowForm{};
    form.channel_id = std::move(channel_id);
    form.visible = true;
}

void open_edit_flow_form(FlowForm& form, const Flow& flow) {
    // Members left out take their defaults, and the initialisers must keep the order in which the
    // struct declares them.
    form = FlowForm{.name = flow.name,
                    .description = flow.description.value_or(""),
                    .editing_id = flow.id,
                    .channel_id = flow.channel_id,
                    .visible = true};
}

void close_flow_form(FlowForm& form) { form = FlowForm{}; }

void open_new_knowledge_pack_form(KnowledgePackForm& form, std::optional<std::string> channel_id) {
    form = KnowledgePackForm{};
    form.channel_id = std::move(channel_id);
    form.open = true;
}

void open_edit_knowledge_pack_form(KnowledgePackForm& form, const KnowledgeManifest& manifest) {
    const KnowledgePack& pack = manifest.pack;
    form = KnowledgePackForm{.name = pack.name,
                             .description = pack.description.value_or(""),
                             .tags_text = join_tags(pack.tags),
                             .editing_id = pack.id,
                             .channel_id = pack.channel_id,
                             .open = true};
}

void reset_knowledge_pack_form(KnowledgePackForm& form) { form = KnowledgePackForm{}; }

KnowledgePack knowledge_pack_from_form(const KnowledgePackForm& form, Timestamp now) {
    KnowledgePack pack;
    pack.id = form.editing_id ? *form.editing_id : new_uuid_v4();
    pack.name = std::string(trim_unicode(form.name));
    const std::string_view description = trim_unicode(form.description);
    if (!description.empty()) pack.description = std::string(description);
    std::string_view rest = form.tags_text;
    while (true) {
        // Without a further comma `find` gives npos and `substr` takes the whole rest, so the last
        // tag is added before the loop ends. "a, ,b" gives "a" and "b"; an empty text gives no
        // tags. Repeated tags are kept.
        const std::size_t comma = rest.find(',');
        const std::string_view tag = trim_unicode(rest.substr(0, comma));
        if (!tag.empty()) pack.tags.emplace_back(tag);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    pack.channel_id = form.channel_id;
    pack.created_at = now;
    pack.updated_at = now;
    return pack;
}

void open_knowledge_file_modal(KnowledgeFileForm& form, std::string pack_id) {
    // The reset must come first, as it would wipe the pack id and the open flag.
    reset_knowledge_file_form(form);
    form.pack_id = std::move(pack_id);
    form.open = true;
}

void reset_knowledge_file_form(KnowledgeFileForm& form) { form = KnowledgeFileForm{}; }

void clear_selected_upload_file(KnowledgeFileForm& form) {
    // Path and name describe one chosen file and go together; the typed file name and content
    // stay.
    form.source_path.reset();
    form.source_name.reset();
}

bool can_add_knowledge_file(const KnowledgeFileForm& form) {
    return form.pack_id.has_value() &&
           (form.source_path.has_value() || !trim_unicode(form.file_name).empty());
}

void open_note_dialog(NoteDialogState& dialog, std::optional<std::filesystem::path> parent) {
    dialog = NoteDialogState{};
    dialog.parent = std::move(parent);
    dialog.open = true;
}

void reset_note_dialog(NoteDialogState& dialog) {
    dialog.open = false;
    dialog.name.clear();
    dialog.error.reset();
}

// "plan" becomes "plan.md" and "plan.md" stays as it is. The check is case-sensitive, so "plan.MD"
// becomes "plan.MD.md".
std::filesystem::path note_file_name(const NoteDialogState& dialog,
                                     const std::filesystem::path& notes_folder) {
    const std::filesystem::path& folder = dialog.parent ? *dialog.parent : notes_folder;
    const std::string_view name = dialog.name;
    if (name.ends_with(".md")) return folder / dialog.name;
    return folder / (dialog.name + ".md");
}

// Uses the same folder choice as `note_file_name`, but the name is taken as typed, with no suffix
// added.
std::filesystem::path note_dialog_target_path(const NoteDialogState& dialog,
                                              const std::filesystem::path& notes_folder) {
    const std::filesystem::path& folder = dialog.parent ? *dialog.parent : notes_folder;
    return folder / dialog.name;
}

void open_folder_dialog(FolderDialogState& dialog, std::filesystem::path path) {
    // Read the name before `path` is moved into the dialog, since a moved-from path no longer has
    // a dependable value.
    std::string name = last_component(path);
    dialog = FolderDialogState{};
    dialog.path = std::move(path);
    // Both fields start equal, so the name counts as unchanged until the user edits it. The copy
    // has to precede the move.
    dialog.current_name = name;
    dialog.name = std::move(name);
    dialog.open = true;
}

void reset_folder_dialog(FolderDialogState& dialog) { dialog = FolderDialogState{}; }

bool folder_name_changed(const FolderDialogState& dialog) {
    // Blanks around the typed name are ignored: " Docs " equals "Docs". A change of case alone
    // does count.
    return trim_unicode(dialog.name) != dialog.current_name;
}

}  // namespace varnolith
