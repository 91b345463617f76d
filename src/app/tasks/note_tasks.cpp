/*
 * Wraps each note store operation in a blocking task. The inputs move into the lambda, the
 * operation runs by reference on them inside run_joined, and then the same inputs move on into the
 * answering message. Each body therefore gives up its captures and is good for one run. Errors and
 * exceptions both end as text in the message, and the operations come in through the ops table.
 */
#include "app/tasks/note_tasks.hpp"

#include <memory>
#include <optional>
#include <utility>

#include "app/message/notes.hpp"
#include "app/tasks/task_support.hpp"

namespace varnolith::tasks {
namespace {

using std::filesystem::path;

// An operation that throws with the text "disk full" is answered as "Task join error: disk full";
// an error it returns keeps its own text.
constexpr std::string_view join_prefix = "Task join error";

// Turns a result without a value into the optional error the messages carry: success gives
// nullopt, failure gives the text.
std::optional<std::string> error_of(const Result<void, std::string>& result) {
    if (result) return std::nullopt;
    return result.error();
}

}  // namespace

Task list_notes_task(path project, path notes_folder, std::uint64_t request, NoteOperations ops) {
    return Task::blocking(
        [project = std::move(project), folder = std::move(notes_folder), request, ops]() mutable {
            // The body borrows folder and ops from the lambda. That holds because run_joined calls
            // it at once and returns only when it has ended.
            auto tree = run_joined(
                [&]() -> Result<std::shared_ptr<const NoteNode>, std::string> {
                    auto listed = ops.list(folder);
                    if (!listed) return Unexpected{std::move(listed).error()};
                    // The tree goes behind a shared pointer to const, so copies of the result
                    // share one tree that nobody can change through it.
                    return std::make_shared<const NoteNode>(std::move(*listed));
                },
                join_prefix);
            return Message{msg::NotesLoaded{std::move(project), request, std::move(tree)}};
        });
}

Task read_note_task(path project, path note, std::uint64_t request, NoteOperations ops) {
    return Task::blocking(
        [project = std::move(project), note = std::move(note), request, ops]() mutable {
            auto text = run_joined([&] { return ops.read(note); }, join_prefix);
            // The note path may be moved only now that the read has finished. The request number
            // goes back unchanged, so the receiver can tell which read this answers.
            return Message{msg::NoteContentLoaded{std::move(project), std::move(note), request,
                                                  std::move(text)}};
        });
}

Task save_note_task(path project, path notes_folder, path note, std::string text,
                    std::uint64_t request, NoteOperations ops) {
    return Task::blocking([project = std::move(project), folder = std::move(notes_folder),
                           note = std::move(note), text = std::move(text), request, ops]() mutable {
        // The text is still needed for the write, so it moves into the answer only afterwards; the
        // receiver then knows exactly which text this save was given, even if the note was edited
        // meanwhile.
        auto saved = run_joined([&] { return ops.save(folder, note, text); }, join_prefix);
        return Message{msg::NoteSaved{std::move(project), std::move(note), request, std::move(text),
                                      error_of(saved)}};
    });
}

Task create_note_task(path project, path notes_folder, path note, std::string text,
                      NoteOperations ops) {
    return Task::blocking([project = std::move(project), folder = std::move(notes_folder),
                           note = std::move(note), text = std::move(text), ops]() mutable {
        auto created = run_joined([&] { return ops.create(folder, note, text); }, join_prefix);
        return Message{msg::NoteCreated{std::move(project), std::move(created)}};
    });
}

Task create_note_folder_task(path notes_folder, path folder, NoteOperations ops) {
    return Task::blocking(
        [root = std::move(notes_folder), folder = std::move(folder), ops]() mutable {
            auto created = run_joined([&] { return ops.create_folder(root, folder); }, join_prefix);
            return Message{msg::FolderCreated{std::move(created)}};
        });
}

Task rename_note_entry_task(path notes_folder, path entry, std::string new_name,
                            NoteOperations ops) {
    return Task::blocking([root = std::move(notes_folder), entry = std::move(entry),
                           name = std::move(new_name), ops]() mutable {
        auto renamed = run_joined([&] { return ops.rename(root, entry, name); }, join_prefix);
        // Pairs the path before the rename with the result, so the receiver can match the old
        // entry to its outcome.
        return Message{msg::FolderRenamed{std::move(entry), std::move(renamed)}};
    });
}

Task delete_note_entry_task(path notes_folder, path entry, NoteOperations ops) {
    return Task::blocking(
        [root = std::move(notes_folder), entry = std::move(entry), ops]() mutable {
            auto deleted = run_joined([&] { return ops.remove(root, entry); }, join_prefix);
            return Message{msg::NoteDeleted{std::move(entry), error_of(deleted)}};
        });
}

Task move_note_entry_task(path notes_folder, path source, path target_folder, NoteOperations ops) {
    return Task::blocking([root = std::move(notes_folder), source = std::move(source),
                           target = std::move(target_folder), ops]() mutable {
        auto moved = run_joined([&] { return ops.move(root, source, target); }, join_prefix);
        // The source path is the one before the move and is sent on failure too.
        return Message{msg::NoteMoved{std::move(source), std::move(moved)}};
    });
}

}  // namespace varnolith::tasks
