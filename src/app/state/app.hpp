#pragma once

// The one application state. Only the update function changes it; views, the subscriptions and
// the window title read it. Each change that must last is written to its file when it is made,
// so nothing of `App` is ever saved whole.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "app/state/active_view.hpp"
#include "app/state/confirm_dialog.hpp"
#include "app/state/conflict_state.hpp"
#include "app/state/content_forms.hpp"
#include "app/state/dialogs.hpp"
#include "app/state/drag_state.hpp"
#include "app/state/item_forms.hpp"
#include "app/state/item_write_order.hpp"
#include "app/state/project_forms.hpp"
#include "app/state/save_order.hpp"
#include "app/state/search.hpp"
#include "app/state/sessions.hpp"
#include "app/state/settings_forms.hpp"
#include "app/state/terminal_forms.hpp"
#include "app/state/toast.hpp"
#include "app/state/work_item.hpp"
#include "models/enums.hpp"
#include "models/project/app_data.hpp"
#include "models/project/knowledge_manifest.hpp"
#include "models/project/project.hpp"
#include "models/project/project_lists.hpp"
#include "models/project/statuses.hpp"
#include "models/project/terminals.hpp"
#include "models/time.hpp"
#include "models/work_items/flow.hpp"
#include "storage/agent_task_records.hpp"
#include "storage/channel_form.hpp"
#include "storage/file_tree.hpp"
#include "storage/item_migration.hpp"
#include "storage/project_summaries.hpp"
#include "ui/editor_content.hpp"

namespace varnolith {

// Trees loaded by the files and notes views; kept whole and replaced on every reload.
struct FileNode;
struct NoteNode;
struct NotePreview;
struct CaptureSession;
class CaptureBackend;
class TerminalComponent;

// Move-only: it owns the running terminal and capture sessions, and there is one per process.
struct App {
    App();
    ~App();
    App(App&&) noexcept;
    App& operator=(App&&) noexcept;
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // --- Open project and its records (none while the welcome screen shows) ---
    std::optional<std::size_t> current_project_index;   // into `projects`
    std::optional<ProjectFile> project;                 // present exactly while a project is open
    std::optional<std::filesystem::path> project_path;  // also the key of its terminal list
    std::vector<Epic> epics;
    std::vector<Issue> issues;
    std::vector<Bug> bugs;
    std::vector<Assignee> assignees;  // effective: the global list when the project inherits
    std::vector<Label> labels;        // effective, like `assignees`
    std::vector<Sprint> sprints;
    std::vector<Channel> channels;
    std::vector<Flow> flows;
    std::vector<KnowledgeManifest> knowledge_packs;
    std::vector<InvalidItemFile> invalid_files;  // in the order the loader met them
    bool project_loading = false;                // a load started by the update function runs
    bool keep_view_on_load = false;              // the next load keeps `active_view`
    std::optional<std::string> last_error;       // written on some failures; no view reads it
    // Shared with the background saves queued from here, so none lands after a newer write.
    std::shared_ptr<ItemWriteOrder> item_write_order = std::make_shared<ItemWriteOrder>();

    // The item editor's marks: which item is open and which version of its file was loaded.
    std::optional<std::string> editing_item_id;
    std::optional<Timestamp> editor_loaded_at;  // a reload with a later `updated_at` conflicts
    std::optional<std::filesystem::path> editor_file_path;
    std::optional<std::filesystem::file_time_type> editor_file_modified;
    std::optional<ConflictState> conflict;
    // The version the editor's inputs were filled from or last saved to: what differs from it
    // is the user's unsaved edit.
    std::optional<WorkItem> editor_base;

    // --- Global lists and preferences (projects.yaml and agent_templates.yaml) ---
    std::vector<ProjectEntry> projects;  // in file order
    std::vector<Assignee> global_assignees;
    std::vector<Label> global_labels;
    // The built-in statuses until the application data has loaded.
    StatusConfig global_statuses{.varnolith = default_metadata_header(),
                                 .statuses = default_statuses(),
                                 .default_complete_status = std::nullopt};
    ThemeMode theme = ThemeMode::Light;
    TextSize text_size = TextSize::Medium;
    ItemTerminology item_terminology = ItemTerminology::Task;
    bool split_screen_enabled = false;
    OnboardingData onboarding;
    std::optional<GettingStartedState> getting_started;  // none hides the checklist
    std::vector<AgentTemplate> agent_templates;
    std::string user_name;   // sent with a feature request when not empty
    std::string user_email;  // sent with a feature request, even when empty

    // --- View choices, filters and sorts ---
    ActiveView active_view = ActiveView::Dashboard;  // of the first pane in split screen
    ActiveView split_view = ActiveView::Dashboard;   // of the second pane
    std::optional<ActiveView> view_before_dashboard;
    std::optional<std::string> selected_channel_id;  // none: all channels
    std::string search_query;  // shared by the header search and the command palette
    std::vector<std::string> label_filters;
    std::vector<ItemType> type_filters;
    std::vector<std::string> sprint_filters;
    std::vector<std::string> epic_filters;
    std::vector<SortCriterion> sort_criteria;  // first criterion first
    CompletionFilter completion_filter = CompletionFilter::Outstanding;
    GroupBy group_by = GroupBy::Epic;
    // Epic IDs of the list groups shown open; "" is the group of items without an epic.
    std::unordered_set<std::string> expanded_list_groups;
    std::unordered_set<std::string> collapsed_flow_groups;
    bool out_of_flow_collapsed = false;
    bool flow_vertical = false;
    bool terminals_sidebar_collapsed = false;
    std::optional<DragState> drag;  // none while nothing is dragged
    bool settings_open = false;
    SettingsScope settings_scope = SettingsScope::Global;
    SettingsTab global_settings_tab = SettingsTab::General;
    SettingsTab project_settings_tab = SettingsTab::General;
    std::optional<std::string> expanded_row_item_id;
    std::uint8_t view_shortcut = 0;  // the last Ctrl+1..4; nothing reads it

    // --- Open flags of the header menus and dialogs ---
    bool project_menu_open = false;
    bool new_menu_open = false;
    bool completion_menu_open = false;
    bool group_by_menu_open = false;
    bool filter_menu_open = false;
    bool sort_menu_open = false;
    bool channel_menu_open = false;
    bool palette_open = false;
    bool create_item_open = false;
    bool new_project_open = false;
    bool assignee_dialog_open = false;
    bool label_dialog_open = false;
    bool sprint_dialog_open = false;
    bool status_dialog_open = false;
    bool global_assignee_dialog_open = false;
    bool global_label_dialog_open = false;
    bool global_status_dialog_open = false;
    bool manage_templates_open = false;
    bool invalid_files_open = false;

    // --- Forms and dialog states ---
    CreateItemForm item_form;
    ui::EditorContent new_item_description_editor;
    ui::EditorContent new_bug_steps_editor;
    ProjectModalState project_modal;
    AssigneeForm assignee_form;
    AssigneeForm global_assignee_form;
    std::optional<std::string> editing_assignee_id;  // none while creating
    std::optional<std::string> editing_global_assignee_id;
    LabelForm label_form;
    LabelForm global_label_form;
    std::optional<std::string> editing_label_id;
    std::optional<std::string> editing_global_label_id;
    SprintForm sprint_form;
    std::optional<std::string> editing_sprint_id;
    StatusForm status_form;
    StatusForm global_status_form;
    std::optional<std::string> editing_status_id;
    std::optional<std::string> editing_global_status_id;
    std::optional<GeneralSettingsForm> general_settings_form;  // none until the first edit
    ChannelForm channel_form;
    FlowForm flow_form;
    KnowledgePackForm knowledge_pack_form;
    KnowledgeFileForm knowledge_file_form;
    NoteDialogState new_note_dialog;
    NoteDialogState new_folder_dialog;
    FolderDialogState folder_dialog;
    NewTerminalForm new_terminal_form;
    TemplateForm template_form;
    SendToAgentDialog send_to_agent;
    FeatureRequestForm feature_request_form;
    ui::EditorContent feature_request_editor;
    std::uint64_t feature_request_generation = 0;  // raised by opening and by each submission
    ConfirmDialog confirm_dialog;
    ProjectNotFoundDialog project_not_found;
    InvalidFileEditor invalid_file_editor;

    // --- Item editor side panel: the inputs being edited ---
    std::string editor_title;
    std::string editor_title_loaded;        // to detect unsaved edits
    std::string editor_description_loaded;  // to detect unsaved edits
    ui::EditorContent editor_description_editor;
    ui::EditorContent editor_notes_editor;
    ui::EditorContent editor_user_journeys_editor;
    ui::EditorContent editor_key_requirements_editor;
    ui::EditorContent editor_completion_requirements_editor;  // an issue's; a bug has none
    ui::EditorContent editor_supporting_info_editor;          // the prompt context
    ui::EditorContent editor_agent_notes_editor;              // the implementation notes
    ui::EditorContent editor_handoff_notes_editor;            // neither loaded nor saved
    std::vector<std::string> editor_skills;
    std::string editor_skill_input;
    std::string editor_env_os;
    std::string editor_env_browser;
    std::string editor_env_device;
    std::string editor_env_app_version;
    std::string editor_link_url;
    std::string editor_link_title;
    LinkType editor_link_type = LinkType::Other;
    bool editor_relationships_open = false;
    bool editor_supporting_info_open = true;
    bool editor_ai_agent_open = false;

    // --- Command palette and notifications ---
    std::size_t palette_selection = 0;
    std::vector<SearchResult> palette_results;  // best first
    std::vector<RecentItem> recent_items;       // newest first, at most 10
    std::vector<Toast> toasts;                  // oldest first
    std::uint64_t next_toast_id = 0;            // the last id handed out

    // --- Files view ---
    std::string file_filter;
    std::shared_ptr<const FileTree> file_tree;  // loaded on the first visit
    std::unordered_set<std::filesystem::path> expanded_file_folders;
    std::optional<std::filesystem::path> open_file_path;
    ui::EditorContent file_editor;
    std::optional<std::string> file_saved_text;  // to detect unsaved edits
    std::optional<std::string> file_tree_error;
    std::optional<std::string> file_read_error;
    bool file_tree_loading = false;
    bool file_loading = false;
    bool file_saving = false;
    std::optional<FileDetails> file_details;  // of the open path when it is not shown as text
    // The latest tree load and file opening: an answer to an older request is dropped.
    std::uint64_t file_tree_generation = 0;
    std::uint64_t file_open_generation = 0;

    // --- Notes view ---
    std::string notes_filter;
    std::shared_ptr<const NoteNode> notes_tree;
    std::unordered_set<std::filesystem::path> expanded_note_folders;
    std::optional<std::filesystem::path> open_note_path;
    ui::EditorContent note_editor;
    std::optional<std::string> note_text;        // follows every edit
    std::optional<std::string> note_saved_text;  // as last read or saved
    std::optional<std::string> notes_error;
    std::optional<std::string> note_read_error;
    bool notes_loading = false;
    bool note_loading = false;
    bool note_saving = false;
    bool note_edit_mode = false;
    std::optional<std::filesystem::path> dragged_note;
    std::optional<std::filesystem::path> note_drop_target;
    // The number of the latest listing, read and save: an answer carrying another is stale.
    std::uint64_t notes_list_request = 0;
    std::uint64_t note_read_request = 0;
    std::uint64_t note_save_request = 0;
    std::uint64_t note_text_generation = 0;           // goes up with every change of `note_text`
    std::shared_ptr<const NotePreview> note_preview;  // of `note_text`, built outside edit mode

    // --- Knowledge and agent-task views ---
    std::optional<std::string> selected_knowledge_pack;
    std::uint64_t knowledge_list_generation = 0;  // the latest listing asked for
    // Held by every pack change and listing, so one project's packs change one at a time.
    std::shared_ptr<std::mutex> knowledge_lock = std::make_shared<std::mutex>();
    std::vector<AgentTaskProject> agent_task_lists;
    std::optional<std::filesystem::path> open_agent_task_list;
    std::vector<AgentTask> agent_tasks;
    std::optional<std::string> agent_tasks_error;
    std::optional<std::string> agent_task_list_error;
    bool agent_tasks_loading = false;

    // --- Dashboard: counts of every known project that loaded, errors of those that failed ---
    std::unordered_map<std::filesystem::path, ProjectSummary> dashboard_stats;
    std::unordered_map<std::filesystem::path, std::string> dashboard_errors;
    std::unordered_set<std::filesystem::path> dashboard_expanded;
    std::optional<Timestamp> dashboard_refreshed_at;  // when every project last answered
    bool dashboard_loading = false;
    // Each load of all projects has its own number; answers of an earlier one are dropped.
    std::uint64_t dashboard_generation = 0;
    std::unordered_set<std::filesystem::path> dashboard_pending;  // paths yet to answer

    // --- Terminals and capture ---
    std::unordered_map<std::filesystem::path, ProjectTerminals> project_terminals;
    std::unordered_map<TerminalKey, std::shared_ptr<TerminalSession>, TerminalKeyHash>
        terminal_sessions;
    std::shared_ptr<TerminalComponent>
        terminal_component;  // none: the pty one, made when first used
    // Background saves of the terminal lists and of the user's details, kept in order per file.
    std::shared_ptr<SaveOrder> save_order = std::make_shared<SaveOrder>();
    std::unique_ptr<CaptureSession> capture;  // none: no capture is open
    std::optional<std::string> capture_picker_item;
    std::optional<CaptureCountdown> capture_countdown;
    std::shared_ptr<const CaptureBackend> capture_backend;  // lists and takes the pictures
    std::uint64_t capture_sessions_opened = 0;

    // --- Onboarding and window ---
    std::optional<WizardState> onboarding_wizard;  // when present, the window's top layer
    // Logical pixels; views use their narrow layouts below 1000 (half of it in split screen).
    float window_width = 1200.0f;
    float pulse_phase = 0.0f;  // in [0, 1)
};

// The value start-up builds before the first frame: no project, the welcome screen.
App initial_app();

}  // namespace varnolith
