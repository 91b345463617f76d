/*
 * Moves, rewrites or removes one file of the data folder and answers with its path or an error
 * text. Each public function hands a body and a message type to file_task, which owns the path,
 * runs the body and builds the answer. Saving and removing first need the path relative to the
 * data folder and refuse to go on without it, while moving gives the full path to storage.
 */
#include "app/tasks/file_tasks.hpp"

#include <optional>
#include <system_error>
#include <utility>

#include "app/message/invalid_files.hpp"
#include "app/tasks/task_support.hpp"
#include "storage/beneath.hpp"
#include "storage/move_aside.hpp"
#include "storage/storage_error.hpp"

namespace varnolith::tasks {
namespace {

using FileResult = msg::FileResult;
// The error text of a body, none when it succeeded.
using Outcome = std::optional<std::string>;

// Runs `body` (answering the error text or nothing) and answers `Answer` with the file's path
// or that text.
template <class Answer, class Body>
Task file_task(std::filesystem::path file, Body body) {
    return Task::perform([file = std::move(file), body = std::move(body)]() mutable {
        FileResult result = run_joined(
            [&]() -> FileResult {
                // The body's answer reads the other way round from a Result: a value is the error
                // text, and none means success.
                if (auto error = body(file)) return Unexpected{std::move(*error)};
                // This is the path as the task received it, so after a move it still names the old
                // place and the receiver can match it to its entry.
                return file;
            },
            "Task error");
        return Message{Answer{std::move(result)}};
    });
}

// Builds the refusal for a path that has no relative form below the data folder. Callers return it
// before they touch the disk.
Outcome outside(const std::filesystem::path& path) {
    return "Path " + display_path(path) + " is not inside the project's data folder";
}

}  // namespace

Task move_file_task(std::filesystem::path data, std::filesystem::path file,
                    std::filesystem::path target_folder) {
    return file_task<msg::InvalidFileArchived>(
        std::move(file),
        [data = std::move(data),
         target_folder = std::move(target_folder)](const auto& path) -> Outcome {
            auto moved = move_file_into_folder(data, path, target_folder);
            if (!moved) return std::move(moved).error();
            return std::nullopt;
        });
}

Task save_file_contents_task(std::filesystem::path data, std::filesystem::path file,
                             std::string text) {
    auto write = [data = std::move(data), text = std::move(text)](const auto& path) -> Outcome {
        const auto relative = relative_below(data, path);
        if (!relative) return outside(path);
        // Replace allows writing over the existing file. With MissingFolders::Fail a save does not
        // bring back a folder that has gone in the meantime; it answers with the error instead.
        auto written =
            write_file_beneath(data, *relative, text, WriteMode::Replace, MissingFolders::Fail);
        if (!written) return written.error().display();
        return std::nullopt;
    };
    return file_task<msg::InvalidFileSaved>(std::move(file), std::move(write));
}

Task remove_file_task(std::filesystem::path data, std::filesystem::path file) {
    return file_task<msg::InvalidFileDeleted>(
        std::move(file), [data = std::move(data)](const auto& path) -> Outcome {
            const auto relative = relative_below(data, path);
            if (!relative) return outside(path);
            // A file only: a folder given by mistake must not vanish.
            auto removed = remove_file_beneath(data, *relative);
            if (!removed) return removed.error().display();
            return std::nullopt;
        });
}

}  // namespace varnolith::tasks
