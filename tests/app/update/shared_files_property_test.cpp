// Random runs of an agent and the user working on one item file at once: outside writes and
// deletes, watcher reports and refreshes, edits, saves and conflict choices in the editor. After
// every step the file must hold the newest outside value of each field unless the user replaced
// it knowingly (a save over the value the editor showed, or "Keep My Changes"), and a file deleted
// outside must stay deleted until "Keep My Changes" writes it back. Each run is seeded, so a
// failure names the seed and the steps that reproduce it.

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <sstream>

#include "app/message/external_changes.hpp"
#include "app/message/item_editor.hpp"
#include "app/message/item_status.hpp"
#include "app/state/editor_text.hpp"
#include "items_fixture.hpp"
#include "models/text_helpers.hpp"

namespace varnolith::test {
namespace {

// The order matters: name_of uses the enumerator's number as an index into its table of names.
enum class Field { Title, Description, Status, Labels };
// outside_write draws an index with random() % 4, so this array must keep four entries in step
// with that number.
constexpr Field outside_fields[] = {Field::Title, Field::Description, Field::Status, Field::Labels};

// Gives a field as text so that the model and the file can be compared with ==. A missing
// description and an empty one both come out as "". Labels are joined with a comma after each, so
// {"o3", "o7"} becomes "o3,o7," and a lost or reordered label changes the text.
std::string value_of(const Issue& issue, Field field) {
    switch (field) {
        case Field::Title:
            return issue.title;
        case Field::Description:
            return issue.description.value_or("");
        case Field::Status:
            return issue.workflow.status;
        case Field::Labels:
            break;
    }
    std::string joined;
    for (const std::string& label : issue.labels) joined += label + ",";
    return joined;
}

const char* name_of(Field field) {
    constexpr const char* names[] = {"title", "description", "status", "labels"};
    return names[static_cast<int>(field)];
}

// An unsaved edit and the value its input showed when the user began it.
struct Edit {
    // The text the input holds after the edit. When the input no longer holds it, the application
    // has refilled the input and this edit is over.
    std::string value;
    // Kept from the first keystroke on, because that is the value the user knowingly replaces when
    // saving.
    std::string shown;
};

// Runs the application beside a small model of the file. The step methods send messages or touch
// the file directly and update `exists` and `owed` by the rules the application must follow;
// fault() then compares the model with the disk. Edits and the pending save are tracked because
// they decide which values a later save or "Keep My Changes" may put into the file.
struct SharedFileRun : ItemsProject {
    std::mt19937 random;
    std::ostringstream steps;
    // Not reset between seeds, so no generated value comes up twice in the whole test and an old
    // value that returns can't pass for a new one.
    int counter = 0;
    int file_seconds = 0;  // outside writes are stamped ever later, past any write of ours
    // Set by outside writes and deletes and cleared by the report step, so several outside changes
    // in a row arrive as one report, and saves can fall between a change and its report.
    bool report_due = false;

    // What the file must hold: present or not, and each field's value where one is owed.
    bool exists = true;
    // An empty optional means nothing is owed for the field, and fault() skips it. That is the
    // state after an outside delete.
    std::map<Field, std::optional<std::string>> owed;
    std::optional<Edit> title_edit, description_edit;
    std::optional<std::pair<Field, std::string>> pending;  // the save that raised the conflict

    std::filesystem::path file() const { return issue_file("PRO-1"); }
    // The prefix tells in the log who made a value: "o4" came from outside, "u5" was typed, "s6"
    // is a picked status.
    std::string fresh(const char* prefix) { return prefix + std::to_string(++counter); }
    bool open() const { return d.app.editing_item_id.has_value(); }

    // Seeds the generator before anything draws from it, and takes the starting values as owed, so
    // even a field that no step touches is checked.
    void start(unsigned seed) {
        random.seed(seed);
        Issue& issue = add_mine();
        for (Field f : outside_fields) owed[f] = value_of(issue, f);
        d.run(msg::OpenItem{"PRO-1"});
    }

    // Gives nothing both for a missing file and for one that does not load. outside_write starts a
    // new item in either case, while fault() looks at the file's presence separately.
    std::optional<Issue> on_disk() const {
        if (!std::filesystem::exists(file())) return std::nullopt;
        auto loaded = load_issue_file(file());
        if (!loaded) return std::nullopt;
        return loaded->issue;
    }

    // Toasts are capped, so new ones are told by their ids.
    bool toast_added(std::uint64_t after_id, std::string_view text) const {
        for (const Toast& toast : d.app.toasts)
            if (toast.id > after_id && toast.text == text) return true;
        return false;
    }

    void outside_write() {
        const Field field = outside_fields[random() % 4];
        // Half of the writes leave `updated_at` alone, as a script would, so the application has
        // to notice a change without help from that field.
        const bool later_updated_at = random() % 2;
        std::optional<Issue> current = on_disk();
        const bool recreated = !current;
        // Starts from what is on disk, not from the application's list, so the write changes one
        // field and carries along whatever the editor has saved since.
        Issue issue = current.value_or(Issue{});
        // A file that was deleted comes back as a new item with its own values, which the user has
        // not seen.
        if (recreated) {
            issue.id = "PRO-1";
            issue.title = "Back";
            issue.workflow.status = "backlog";
            issue.relationships.channel_id = "default";
        }
        const std::string value = fresh("o");
        switch (field) {
            case Field::Title:
                issue.title = value;
                break;
            case Field::Description:
                issue.description = value + "\n";
                break;
            case Field::Status:
                issue.workflow.status = value;
                break;
            case Field::Labels:
                // Labels pile up: after "o3" and "o7" the file owes both, so dropping the older
                // one is caught too.
                issue.labels.push_back(value);
                break;
        }
        if (later_updated_at) issue.timestamps.updated_at = d.clock.now();
        write(issue);
        // This has to follow write(), which stamps the file with the present time.
        std::filesystem::last_write_time(file(), std::filesystem::file_time_type::clock::now() +
                                                     std::chrono::seconds(1000 + ++file_seconds));
        steps << "outside " << name_of(field) << "=" << value
              << (later_updated_at ? " (later updated_at)" : "") << "\n";
        if (recreated)
            for (Field f : outside_fields) owed[f] = value_of(issue, f);
        // Read back through value_of because the stored form differs from `value`: a description
        // has a line end and labels are the whole joined list.
        owed[field] = value_of(issue, field);
        exists = true;
        report_due = true;
    }

    void outside_delete() {
        if (!exists) return;
        std::filesystem::remove(file());
        steps << "outside delete\n";
        exists = false;
        // With no file there is nothing to hold. If "Keep My Changes" writes it back later, the
        // old outside values are not demanded of it.
        for (Field f : outside_fields) owed[f].reset();
        report_due = true;
    }

    // Types into the title or the description, the two inputs tracked here. Nothing is typed while
    // a conflict waits for an answer.
    void edit(Field field) {
        if (!open() || d.app.conflict) return;
        const std::string value = fresh("u");
        std::optional<Edit>& edit = field == Field::Title ? title_edit : description_edit;
        // An input the application refilled since starts a new edit.
        if (field == Field::Title) {
            // Typing on in the same input keeps the first `shown`: from "Mine" to "u1" to "u2" it
            // stays "Mine". If the application put "o3" in between, the input no longer equals the
            // tracked value and a new edit begins with "o3" as shown. The comparison must come
            // before the message, which overwrites the input.
            if (!edit || edit->value != d.app.editor_title) edit = Edit{"", d.app.editor_title};
            d.run(msg::EditorTitleChanged{value});
            edit->value = value;
        } else {
            const auto shown = editor_field_value(d.app.editor_description_editor);
            if (!edit || edit->value != shown.value_or("")) edit = Edit{"", shown.value_or("")};
            // The range from 0 to npos replaces the whole text, so the result does not depend on
            // what stood there before.
            d.run(msg::EditorDescriptionEdited{ui::editor::Edit{0, std::string::npos, value}});
            // Tracked with the line end that the field's value has, or the comparison with
            // editor_field_value would take the user's own text for a refill.
            edit->value = value + "\n";
        }
        steps << "edit " << name_of(field) << "=" << value << "\n";
    }

    // A save the user makes; `shown` is what the editor showed of the field being replaced.
    void save(Field field, const std::string& value, const std::string& shown, Message message,
              std::string_view success) {
        // Read before the message runs, to tell a conflict raised by this save from one that was
        // already waiting.
        const bool had_conflict = d.app.conflict.has_value();
        const std::uint64_t toasts = d.app.next_toast_id;
        d.run(std::move(message));
        steps << "save " << name_of(field) << "=" << value;
        if (!had_conflict && d.app.conflict) {
            // Saving text the user did not change carries no choice of theirs, so "Keep My
            // Changes" owes nothing for it.
            if (value != shown) pending = {field, value};
            steps << " -> conflict";
        }
        steps << "\n";
        // Without the success toast the save counts as not done: the debt stays as it was and the
        // edit remains open.
        if (!toast_added(toasts, success)) return;
        // Only a value the user saw may be replaced without asking.
        if (owed[field] == shown) owed[field] = value;
        if (field == Field::Title) title_edit.reset();
        if (field == Field::Description) description_edit.reset();
    }

    void save_title() {
        if (!open() || trim_unicode(d.app.editor_title).empty()) return;
        // If the input no longer holds the tracked text, the application refilled it. The user
        // then saves what is shown, so `shown` equals the value.
        const bool edited = title_edit && title_edit->value == d.app.editor_title;
        const std::string shown = edited ? title_edit->shown : d.app.editor_title;
        save(Field::Title, d.app.editor_title, shown,
             msg::SaveEditorTitle{"PRO-1", d.app.editor_title}, "Title updated");
    }

    void save_description() {
        if (!open()) return;
        const auto value = editor_field_value(d.app.editor_description_editor);
        const bool edited = description_edit && description_edit->value == value.value_or("");
        const std::string shown = edited ? description_edit->shown : value.value_or("");
        save(Field::Description, value.value_or(""), shown,
             msg::SaveEditorDescription{"PRO-1", value}, "Description updated");
    }

    void pick_status() {
        if (!open()) return;
        const auto listed = find_work_item(d.app, "PRO-1");
        if (!listed) return;
        // A pick has no unsaved stage, so what the user saw is the status in the application's
        // list, which may lag behind the file.
        const std::string shown = std::get<Issue>(*listed).workflow.status;
        const std::string value = fresh("s");
        save(Field::Status, value, shown, msg::ChangeItemStatus{"PRO-1", value}, "Status updated");
    }

    void keep_mine() {
        if (!d.app.conflict) return;
        const std::uint64_t toasts = d.app.next_toast_id;
        d.run(msg::ConflictKeepMine{});
        steps << "keep mine\n";
        if (toast_added(toasts, "Your changes have been saved.")) {
            // A file written back is held only to the user's own values; the other fields stay
            // unowed until an outside write sets them.
            if (!exists)
                for (Field f : outside_fields) owed[f].reset();
            exists = true;
            if (title_edit) owed[Field::Title] = title_edit->value;
            if (description_edit) owed[Field::Description] = description_edit->value;
            // Needed for a picked status, which has no Edit of its own. It comes last, so the
            // value that was being saved wins over a tracked edit of the same field.
            if (pending) owed[pending->first] = pending->second;
        }
        forget_edits();
    }

    void forget_edits() {
        title_edit.reset();
        description_edit.reset();
        pending.reset();
    }

    void step() {
        // Moves the clock a second per step, so an `updated_at` taken from it is later than one
        // from an earlier step.
        d.at(d.clock.now().seconds + 1);
        // Outside writes and reports get two numbers of the fifteen each, the other actions one.
        // An action that does not apply in the present state does nothing but still uses up its
        // step.
        switch (random() % 15) {
            case 0:
            case 1:
                return outside_write();
            case 2:
                return outside_delete();
            case 3:
            case 4:
                if (!report_due) return;
                report_due = false;
                steps << "report\n";
                return d.run(
                    msg::FilesChangedOnDisk{FileChange{file_change::IssueChanged{"PRO-1"}}});
            case 5:
                steps << "refresh\n";
                // Leaves report_due set, so the watcher's report can still arrive for a change the
                // refresh has already read.
                return d.run(msg::ReloadProject{});
            case 6:
                return edit(Field::Title);
            case 7:
                return edit(Field::Description);
            case 8:
                return save_title();
            case 9:
                return save_description();
            case 10:
                return pick_status();
            case 11:
                return keep_mine();
            case 12:
                if (!d.app.conflict) return;
                steps << "use external\n";
                d.run(msg::ConflictUseExternal{});
                return forget_edits();
            case 13:
                if (!d.app.conflict) return;
                steps << "dismiss\n";
                d.run(msg::ConflictDismiss{});
                // Only the refused save is forgotten. Typed text is still in the editor after a
                // dismissal, so its edits stay tracked.
                pending.reset();
                return;
            default:
                if (d.app.conflict) return;
                if (open()) {
                    steps << "close\n";
                    d.run(msg::CloseItemEditor{});
                    // Closing with unsaved edits asks first; the run answers by discarding them,
                    // so no edit is left to track.
                    if (d.app.confirm_dialog.visible) d.run(msg::DiscardItemEditor{});
                } else {
                    steps << "open\n";
                    d.run(msg::OpenItem{"PRO-1"});
                }
                return forget_edits();
        }
    }

    // Empty when the file is as owed.
    std::string fault() const {
        // Presence is compared first, since a deleted file that came back is wrong whatever it
        // holds. With the file rightly gone there are no fields to compare.
        const std::optional<Issue> disk = on_disk();
        const bool present = std::filesystem::exists(file());
        if (present && !exists) return "a file deleted outside was written again";
        if (!present && exists) return "the file is gone";
        if (!disk) return "";
        for (const auto& [field, value] : owed)
            if (value && value_of(*disk, field) != *value)
                return std::string(name_of(field)) + " is \"" + value_of(*disk, field) +
                       "\", owed \"" + *value + "\"";
        return "";
    }
};

TEST_F(SharedFileRun, NoRunLosesAChangeOrBringsBackADeletedFile) {
    for (unsigned seed = 1; seed <= 80; ++seed) {
        // All seeds share one fixture, so the editor, list, toasts, file and model are cleared
        // here. start() then sets the debt of all four fields again.
        d.run(msg::DiscardItemEditor{});
        d.app.issues.clear();
        d.app.toasts.clear();
        std::filesystem::remove(file());
        steps.str("");
        exists = true;
        report_due = false;
        forget_edits();
        start(seed);
        for (int i = 0; i < 40; ++i) {
            step();
            // Checked after every step, so the last line of the log is the step that broke the
            // rule.
            const std::string why = fault();
            if (!why.empty()) {
                ADD_FAILURE() << "seed " << seed << ": " << why << " after\n" << steps.str();
                // Ends this seed only. Model and file disagree from here on, so further steps
                // would just repeat the failure.
                break;
            }
        }
    }
}

}  // namespace
}  // namespace varnolith::test
