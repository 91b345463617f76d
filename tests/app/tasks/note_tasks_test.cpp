/*
 * Checks that note tasks answer exactly once, even when the operation they run throws, and that
 * answers name the request they belong to. The store is reached through the functions in
 * NoteOperations, which lets `throwing` replace every one of them, while a default NoteOperations
 * uses the real store. `error_in` brings the different answer types down to one optional error, so
 * a single loop can check every task.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "app/message/notes.hpp"
#include "app/tasks/note_tasks.hpp"
#include "task_answer.hpp"
#include "temp_dir.hpp"

namespace varnolith::tasks {
namespace {

using test::only_answer;
namespace fs = std::filesystem;

// As it never returns, the lambdas below can declare a Result without having a return statement.
[[noreturn]] void boom() { throw std::runtime_error("boom"); }

// Every operation throws, as a job that cannot be joined would end.
NoteOperations throwing() {
    NoteOperations ops;
    ops.list = [](const fs::path&) -> Result<NoteNode, std::string> { boom(); };
    ops.read = [](const fs::path&) -> Result<std::string, std::string> { boom(); };
    ops.save = [](const fs::path&, const fs::path&, std::string_view) -> Result<void, std::string> {
        boom();
    };
    ops.create = [](const fs::path&, const fs::path&,
                    std::string_view) -> Result<fs::path, std::string> { boom(); };
    ops.create_folder = [](const fs::path&, const fs::path&) -> Result<fs::path, std::string> {
        boom();
    };
    ops.remove = [](const fs::path&, const fs::path&) -> Result<void, std::string> { boom(); };
    ops.move = [](const fs::path&, const fs::path&,
                  const fs::path&) -> Result<fs::path, std::string> { boom(); };
    ops.rename = [](const fs::path&, const fs::path&,
                    std::string_view) -> Result<fs::path, std::string> { boom(); };
    return ops;
}

// The error a notes answer carries, whatever its shape.
std::optional<std::string> error_in(const Message& m) {
    // Generic because the results hold different values, such as a path or a text, but all have a
    // string as their error.
    auto of = [](const auto& result) -> std::optional<std::string> {
        if (result) return std::nullopt;
        return result.error();
    };
    if (auto* a = m.get_if<msg::NotesLoaded>()) return of(a->result);
    if (auto* a = m.get_if<msg::NoteContentLoaded>()) return of(a->result);
    // Saving and deleting yield no value, so their answers carry the optional error directly.
    if (auto* a = m.get_if<msg::NoteSaved>()) return a->error;
    if (auto* a = m.get_if<msg::NoteCreated>()) return of(a->result);
    if (auto* a = m.get_if<msg::FolderCreated>()) return of(a->result);
    if (auto* a = m.get_if<msg::FolderRenamed>()) return of(a->result);
    if (auto* a = m.get_if<msg::NoteDeleted>()) return a->error;
    if (auto* a = m.get_if<msg::NoteMoved>()) return of(a->result);
    // A bare nullopt would look like success, so an unknown message has to fail the test here.
    ADD_FAILURE() << "not a notes answer";
    return std::nullopt;
}

TEST(NoteTasks, EveryTaskAnswersOnceAlsoWhenItsJobThrows) {
    test::TempDir dir;
    // None of these folders is created, so the real store works on a project that is not there.
    const fs::path p = dir / "missing", n = p / ".varnolith" / "default" / "notes";
    const struct {
        const char* name;
        // A maker and not a finished task, because each case is run twice with different
        // operations. The lambdas refer to `p` and `n`, which live as long as the array.
        std::function<Task(NoteOperations)> make;
    } cases[] = {
        {"list", [&](NoteOperations ops) { return list_notes_task(p, n, 1, ops); }},
        {"read", [&](NoteOperations ops) { return read_note_task(p, n / "a.md", 1, ops); }},
        {"save", [&](NoteOperations ops) { return save_note_task(p, n, n / "a.md", "t", 1, ops); }},
        {"create",
         [&](NoteOperations ops) { return create_note_task(p, n, n / "a.md", "t", ops); }},
        {"create_folder",
         [&](NoteOperations ops) { return create_note_folder_task(n, n / "f", ops); }},
        {"rename",
         [&](NoteOperations ops) { return rename_note_entry_task(n, n / "f", "g", ops); }},
        {"delete", [&](NoteOperations ops) { return delete_note_entry_task(n, n / "f", ops); }},
        {"move",
         [&](NoteOperations ops) { return move_note_entry_task(n, n / "a.md", n / "f", ops); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Message answer = only_answer<Task::Blocking>(c.make(throwing()));
        // The text after the prefix is what the exception said.
        EXPECT_EQ(error_in(answer), "Task join error: boom");
        // The real store answers once too, whether the operation works or fails.
        const auto error = error_in(only_answer<Task::Blocking>(c.make(NoteOperations{})));
        // Success and the store's own errors both pass; only the join text, which would mean that
        // an exception escaped the operation, fails.
        EXPECT_FALSE(error && error->starts_with("Task join error")) << error.value_or("");
    }
}

TEST(NoteTasks, AnswersNameTheirRequest) {
    // With throwing operations the paths need not exist, and the answer has to name its project,
    // path and request even on failure.
    auto saved = test::answer_as<msg::NoteSaved>(
        save_note_task("/p", "/n", "/n/x.md", "text", 7, throwing()));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->project, "/p");
    EXPECT_EQ(saved->path, "/n/x.md");
    EXPECT_EQ(saved->request, 7u);
    // The text that was to be saved comes back too, although the save failed.
    EXPECT_EQ(saved->text, "text");

    auto read =
        test::answer_as<msg::NoteContentLoaded>(read_note_task("/p", "/n/x.md", 3, throwing()));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->path, "/n/x.md");
    EXPECT_EQ(read->request, 3u);
}

}  // namespace
}  // namespace varnolith::tasks
