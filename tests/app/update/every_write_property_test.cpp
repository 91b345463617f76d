// Random runs of agents writing, deleting, breaking and moving item files in two channels while
// the user works on them through every action that writes an item outside the editor: row pick
// lists, board, list-group and flow drops, labels, dependencies, channel moves, completing and
// archiving.
// The watcher's report comes late or not at all. After every step each file must hold every
// field either side set last, a file deleted or broken outside must stay as the agent left it,
// and an item must never be two files. Each run is seeded, so a failure names the seed and the
// steps that reproduce it.

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <sstream>

#include "app/message/archiving.hpp"
#include "app/message/external_changes.hpp"
#include "app/message/item_editor.hpp"
#include "app/message/item_fields.hpp"
#include "app/message/item_status.hpp"
#include "channel_helpers.hpp"
#include "file_helpers.hpp"
#include "items_fixture.hpp"
#include "models/metadata.hpp"
#include "models/writers/item_writers.hpp"

namespace varnolith::test {
namespace {

// Few items and two folders, so that within fifty steps the agent and the user keep meeting on the
// same file.
const std::string run_ids[] = {"PRO-1", "PRO-2", "PRO-3", "PRO-4"};
const std::string run_folders[] = {"default", "web"};
// Indexed by the number behind Priority, so the order must stay that of the enum. Index 2, for
// example, names the group "high" and is cast to the priority the model expects.
const char* const group_priority_keys[] = {"low", "medium", "high", "critical"};

// What the model says one item's file must hold.
struct Owed {
    // Changes go one way within a run. A present item can be deleted, broken or archived, and a
    // broken one can still be deleted, but nothing leads back to Present.
    enum class State { Present, Deleted, Broken, Archived } state = State::Present;
    std::string broken_text;  // Broken: the file's exact bytes
    std::string title, description, status, channel;
    std::optional<Priority> priority;
    std::vector<std::string> labels;  // each must be among the file's labels
    bool placed = true;  // false while the agent's channel edit left the file in another folder
};

// Keeps a model of the files beside the real ones. Agent steps write to disk behind the app's
// back, user steps send messages to the app, and both note in owed what the file must now hold.
// fault() then compares owed with the disk and never with the app's own lists.
struct EveryWriteRun : ItemsProject {
    // The standard fixes this generator's output for a given seed. The choices use plain
    // remainders, not the library's distributions, whose results may differ between platforms.
    std::mt19937 random;
    std::ostringstream steps;
    std::map<std::string, Owed> owed;
    // Not reset by start(), so a value such as o12 or s13 occurs once in the whole test. An old
    // value left in a file can then not pass for the new one.
    int counter = 0;

    std::string fresh(const char* prefix) { return prefix + std::to_string(++counter); }
    const std::string& any_id() { return run_ids[random() % std::size(run_ids)]; }
    const std::string& any_folder() { return run_folders[random() % std::size(run_folders)]; }
    std::string channel_of_folder(const std::string& folder) const {
        return folder == "web" ? "web" : "default";
    }

    // Looks in both channel folders and leaves out their archives. Two results mean that a move
    // wrote the new file and left the old one behind.
    std::vector<std::filesystem::path> active_files(const std::string& id) const {
        std::vector<std::filesystem::path> found;
        for (const std::string& folder : run_folders)
            if (const auto file = data / folder / "issues" / (id + ".yaml");
                std::filesystem::exists(file))
                found.push_back(file);
        return found;
    }
    std::optional<std::filesystem::path> archived_file(const std::string& id) const {
        for (const std::string& folder : run_folders)
            if (const auto file = data / folder / "issues" / "archive" / (id + ".yaml");
                std::filesystem::exists(file))
                return file;
        return std::nullopt;
    }

    // Brings the app, the disk and the model back to the same four items. All three must be reset
    // together, or the first check would report leftovers of the previous seed.
    void start(unsigned seed) {
        random.seed(seed);
        steps.str("");
        owed.clear();
        d.app.issues.clear();
        d.app.invalid_files.clear();
        d.app.toasts.clear();
        std::filesystem::remove_all(data / "default" / "issues");
        std::filesystem::remove_all(data / "web" / "issues");
        for (std::size_t i = 0; i < std::size(run_ids); ++i) {
            Issue& issue = add<Issue>(run_ids[i], "T" + run_ids[i]);
            // Items alternate between the folders: PRO-1 and PRO-3 begin in default, PRO-2 and
            // PRO-4 in web.
            issue.relationships.channel_id = i % 2 ? "web" : "default";
            // Clears the item's path in the default folder before writing, so an item of web does
            // not start out as two files.
            std::filesystem::remove(issue_file(run_ids[i]));
            write(issue);
            // Description, priority and labels stay empty in the model, so a value that turns up
            // there without a step having set it is a fault, except for labels.
            Owed& o = owed[run_ids[i]];
            o.title = issue.title;
            o.status = issue.workflow.status;
            o.channel = *issue.relationships.channel_id;
        }
    }

    // --- the agent ---

    void write_at(const std::filesystem::path& file, const Issue& issue) {
        IssueFile document;
        document.varnolith = default_metadata_header();
        document.issue = issue;
        auto text = issue_file_to_yaml(document);
        ASSERT_TRUE(text.has_value());
        write_file(file, *text);
    }

    // The file as the agent finds it, when the model says it is a valid one.
    std::optional<std::pair<std::filesystem::path, Issue>> readable(const std::string& id) {
        // The agent leaves a file alone once it is deleted, broken or archived, so those states
        // keep what the model recorded for them.
        if (owed[id].state != Owed::State::Present) return std::nullopt;
        const auto files = active_files(id);
        if (files.size() != 1) return std::nullopt;
        auto loaded = load_issue_file(files[0]);
        if (!loaded) return std::nullopt;
        return std::pair{files[0], loaded->issue};
    }

    void outside_write(const std::string& id) {
        auto found = readable(id);
        if (!found) return;
        // These names refer into the optional, so the edit changes the issue just read from disk.
        // The agent thus rewrites the file with whatever the user saved before, plus its own one
        // field.
        auto& [file, issue] = *found;
        const std::string value = fresh("o");
        if (random() % 2) {
            issue.title = value;
            owed[id].title = value;
            steps << "outside " << id << " title=" << value << "\n";
        } else {
            // The line break belongs to the stored value, so file and model both carry it and can
            // be compared exactly.
            issue.description = value + "\n";
            owed[id].description = value + "\n";
            steps << "outside " << id << " description=" << value << "\n";
        }
        write_at(file, issue);
    }

    // The agent edits the channel and leaves the file where it is.
    void outside_channel_edit(const std::string& id) {
        auto found = readable(id);
        if (!found) return;
        auto& [file, issue] = *found;
        const std::string channel = channel_of_folder(any_folder());
        issue.relationships.channel_id = channel;
        owed[id].channel = channel;
        // The file may now lie in a folder that does not match its channel, so the folder check is
        // off until a user action writes the item again.
        owed[id].placed = false;
        steps << "outside " << id << " channel=" << channel << " (file stays)\n";
        write_at(file, issue);
    }

    void outside_delete(const std::string& id) {
        // A broken file can be deleted too. Deleted and archived items have no active file left to
        // remove.
        if (owed[id].state != Owed::State::Present && owed[id].state != Owed::State::Broken) return;
        for (const auto& file : active_files(id)) std::filesystem::remove(file);
        owed[id].state = Owed::State::Deleted;
        steps << "outside " << id << " deleted\n";
    }

    void outside_break(const std::string& id) {
        auto found = readable(id);
        if (!found) return;
        std::string text = file_text(found->first);
        const auto at = text.find("  workflow:\n");
        ASSERT_NE(at, std::string::npos);
        // The text searched for is 12 characters long, two spaces, "workflow:" and the line break,
        // so the new line goes in right after it as the first entry of that block.
        text.insert(at + 12, "    priority: urgent\n");  // a repeated key: the file no longer reads
        write_file(found->first, text);
        owed[id].state = Owed::State::Broken;
        // The exact bytes are kept because the app must not rewrite this file, not even in a form
        // that reads correctly.
        owed[id].broken_text = text;
        steps << "outside " << id << " broken\n";
    }

    // Sends the watcher's message by hand. It is one step among many, so user actions often run
    // while the app's copy of the item is out of date.
    void report(const std::string& id) {
        steps << "report " << id << "\n";
        d.run(msg::FilesChangedOnDisk{FileChange{file_change::IssueChanged{id}}});
    }

    // --- the user ---

    // Each active file of the item with its text.
    std::map<std::filesystem::path, std::string> written_state(const std::string& id) const {
        // Maps path to text, so a moved file shows as a difference just as changed content does.
        std::map<std::filesystem::path, std::string> state;
        for (const auto& file : active_files(id)) state[file] = file_text(file);
        return state;
    }

    bool listed(const std::string& id) const {
        return std::any_of(d.app.issues.begin(), d.app.issues.end(),
                           [&](const Issue& i) { return i.id == id; });
    }

    // Runs the action; the model owes its change when the app listed the item and the file was
    // there to take it.
    template <class Owe>
    void user(const std::string& id, const std::string& what, const std::function<void()>& act,
              Owe&& owe) {
        // Worked out before the action runs, because an action such as archiving can take the item
        // off the list.
        const bool takes = listed(id) && owed[id].state == Owed::State::Present;
        steps << "user " << id << " " << what << "\n";
        const auto before = written_state(id);
        act();
        // The action has run even if the item was unlisted, deleted or broken. The model then
        // expects no change, and the next check shows whether the app wrote a file it should have
        // left alone.
        if (!takes) return;
        owe(owed[id]);
        // Every write puts the file in its channel's folder; an action that changed nothing
        // (a drop onto its own place) wrote nothing.
        if (written_state(id) != before) owed[id].placed = true;
    }

    // A drop takes three messages in this order: the start names the item, the hover sets the
    // target, and the release applies it. The kind of target decides which field changes.
    void drop(const std::string& id, Message over) {
        d.run(msg::DragStart{id, "test", 0});
        d.run(std::move(over));
        d.run(msg::DragDrop{});
    }

    void user_step(const std::string& id) {
        // Ten outcomes of equal chance, numbers 0 to 8 and the default for 9. Several set the same
        // field by different routes, since each route has to keep the agent's edits.
        switch (random() % 10) {
            case 0: {
                const auto p = static_cast<Priority>(random() % 4);
                return user(
                    id, std::string("priority ") + group_priority_keys[static_cast<int>(p)],
                    [&] {
                        d.run(msg::ChangeItemPriority{id, p});
                    },
                    [&](Owed& o) { o.priority = p; });
            }
            case 1: {
                const std::string status = fresh("s");
                return user(
                    id, "row status " + status,
                    [&] {
                        d.run(msg::SetItemStatus{id, status});
                    },
                    [&](Owed& o) { o.status = status; });
            }
            case 2: {
                const std::string status = fresh("s");
                return user(
                    id, "board drop " + status, [&] { drop(id, msg::DragOverColumn{status}); },
                    [&](Owed& o) { o.status = status; });
            }
            case 3: {
                // The same number picks the group's key and the expected priority, which ties the
                // group drop to the direct change in case 0.
                const int p = static_cast<int>(random() % 4);
                return user(
                    id, std::string("group drop ") + group_priority_keys[p],
                    [&] {
                        drop(id, msg::DragOverListGroup{group_priority_keys[p],
                                                        GroupDropField::Priority});
                    },
                    [&](Owed& o) { o.priority = static_cast<Priority>(p); });
            }
            case 4: {
                // May turn out to be the dragged item itself. The model does not follow places in
                // the flow and owes nothing here, but the fields it does follow must survive the
                // write.
                const std::string after = any_id();
                return user(
                    id, "flow drop after " + after,
                    [&] {
                        drop(id, msg::DragOverFlow{FlowDropTarget{after, std::nullopt, false}});
                    },
                    [](Owed&) {});
            }
            case 5: {
                const std::string label = fresh("l");
                return user(
                    id, "label " + label,
                    [&] {
                        d.run(msg::AddItemLabel{id, label});
                    },
                    [&](Owed& o) { o.labels.push_back(label); });
            }
            case 6: {
                // As with the flow drop, the other item may be the same one, and the link itself
                // is not checked.
                const std::string other = any_id();
                return user(
                    id, "blocks " + other,
                    [&] {
                        d.run(msg::AddBlocksDependency{id, other});
                    },
                    [](Owed&) {});
            }
            case 7: {
                // Half the time this is the channel the item is already in, so a move that changes
                // nothing is covered as well.
                const std::string channel = channel_of_folder(any_folder());
                return user(
                    id, "move to " + channel,
                    [&] {
                        d.run(msg::MoveItemToChannel{id, channel});
                    },
                    [&](Owed& o) { o.channel = channel; });
            }
            case 8:
                return user(
                    id, "mark complete", [&] { d.run(msg::MarkCompleteConfirmed{id}); },
                    [](Owed& o) { o.status = "done"; });
            // Ends the item's part in the run: later user steps on it owe nothing, and the agent
            // passes it over.
            default:
                return user(
                    id, "archive", [&] { d.run(msg::ArchiveItemConfirmed{id}); },
                    [](Owed& o) { o.state = Owed::State::Archived; });
        }
    }

    void step() {
        // Each step gets its own second, so writes in different steps carry different times.
        d.at(d.clock.now().seconds + 1);
        const std::string& id = any_id();
        // Of twelve outcomes, two are plain agent writes, one each a channel edit, a deletion, a
        // break and a report, and the remaining six are user actions.
        switch (random() % 12) {
            case 0:
            case 1:
                return outside_write(id);
            case 2:
                return outside_channel_edit(id);
            case 3:
                return outside_delete(id);
            case 4:
                return outside_break(id);
            case 5:
                return report(id);
            default:
                return user_step(id);
        }
    }

    // --- the check ---

    std::string fault_of(const std::string& id, const Owed& o) const {
        const auto files = active_files(id);
        switch (o.state) {
            case Owed::State::Deleted:
                if (!files.empty()) return "a file deleted outside was written again";
                return "";
            // One file with the very same bytes must remain, so neither moving nor repairing it is
            // allowed.
            case Owed::State::Broken:
                if (files.size() != 1) return "the broken file was moved or removed";
                if (file_text(files[0]) != o.broken_text) return "the broken file was written";
                return "";
            // The item must have left the active folders and exist in an archive, with every owed
            // field still in it. An agent's edit made shortly before archiving must not be lost on
            // the way.
            case Owed::State::Archived:
                if (!files.empty()) return "an archived item still has an active file";
                if (!archived_file(id)) return "the archived file is missing";
                return fields_fault(load_issue_file(*archived_file(id))->issue, o);
            case Owed::State::Present:
                break;
        }
        // No file means the item was lost, and two mean it was split between folders. Both are
        // reported by their count.
        if (files.size() != 1) return std::to_string(files.size()) + " active files";
        auto loaded = load_issue_file(files[0]);
        if (!loaded) return "the file does not read: " + loaded.error().display();
        // Two steps up from web/issues/PRO-2.yaml is the folder web. It can be compared with the
        // channel directly because both channels here have folders named like their ids.
        if (o.placed && files[0].parent_path().parent_path().filename() != o.channel)
            return "the file is not in its channel's folder";
        return fields_fault(loaded->issue, o);
    }

    static std::string fields_fault(const Issue& issue, const Owed& o) {
        const auto owed_text = [](const char* field, const std::string& is,
                                  const std::string& owe) {
            return std::string(field) + " is \"" + is + "\", owed \"" + owe + "\"";
        };
        if (issue.title != o.title) return owed_text("title", issue.title, o.title);
        // A missing description counts as an empty one, since the model starts from an empty text.
        // A missing channel is read as "default" below in the same way.
        if (issue.description.value_or("") != o.description)
            return owed_text("description", issue.description.value_or(""), o.description);
        if (issue.workflow.status != o.status)
            return owed_text("status", issue.workflow.status, o.status);
        if (issue.workflow.priority != o.priority) return "priority differs";
        if (issue.relationships.channel_id.value_or("default") != o.channel)
            return owed_text("channel", issue.relationships.channel_id.value_or(""), o.channel);
        // Each label a user step added must be there; further labels in the file are not a fault.
        for (const std::string& label : o.labels)
            if (std::find(issue.labels.begin(), issue.labels.end(), label) == issue.labels.end())
                return "label " + label + " is gone";
        return "";
    }

    std::string fault() const {
        // Goes through the items in order of id and stops at the first fault, so a report names
        // one item even when a step damaged several.
        for (const auto& [id, o] : owed)
            if (std::string why = fault_of(id, o); !why.empty()) return id + ": " + why;
        return "";
    }
};

TEST_F(EveryWriteRun, NoRunLosesAChangeBringsBackAFileOrSplitsAnItem) {
    // The web channel has to be known to the app and saved in the channels file, since moves and
    // drops into it rely on it throughout the runs.
    d.app.channels.push_back(channel("web", "web"));
    ASSERT_TRUE(save_channels(project, d.app.channels));
    // Forty runs of up to fifty steps, 2000 at the most. A fault always appears under the same
    // seed.
    for (unsigned seed = 1; seed <= 40; ++seed) {
        start(seed);
        for (int i = 0; i < 50; ++i) {
            step();
            // Checked after each step and not just at the end of a run, so the last line of the
            // printed steps is the one that caused the fault.
            const std::string why = fault();
            if (!why.empty()) {
                ADD_FAILURE() << "seed " << seed << ": " << why << " after\n" << steps.str();
                // Leaves this seed only. The files no longer match the model, so further steps
                // would report the same damage again, while the next seed starts from new files.
                break;
            }
        }
    }
}

}  // namespace
}  // namespace varnolith::test
