#pragma once

// Background work of the files view. Each answer names the path and the request generation it
// answers, so the update function can drop answers that were overtaken.

#include <cstdint>
#include <filesystem>
#include <string>

#include "app/tasks/task_support.hpp"
#include "app/update/update.hpp"
#include "storage/file_tree.hpp"

namespace varnolith::tasks {

// The shape of every task here: `work` (returning Result<T, std::string>) runs on the blocking
// pool, and `answer` makes the one message of its result. A job that ends abnormally answers
// with the runtime's description of the failure alone.
template <class Work, class Answer>
Task file_job(Work work, Answer answer) {
    return Task::blocking([work = std::move(work), answer = std::move(answer)]() mutable {
        return Message{answer(run_joined(work, ""))};
    });
}

// Answers msg::FileTreeLoaded.
Task load_file_tree_task(std::filesystem::path project, std::uint64_t generation,
                         FileTreeLimits limits = {});
// Reads a text file of at most the viewer's limit (msg::FileContentLoaded); anything else
// answers its details (msg::FileDetailsLoaded).
Task open_file_task(std::filesystem::path path, std::uint64_t generation);
// Answers msg::FileSaved with the text it wrote.
Task write_file_task(std::filesystem::path project, std::filesystem::path path, std::string text,
                     std::uint64_t generation);

}  // namespace varnolith::tasks
