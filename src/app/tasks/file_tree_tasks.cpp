/*
 * Loads the project tree, opens a file for viewing and writes a file back, all through file_job.
 * The work half returns a Result, and the answer half turns it into a message together with the
 * path and generation of the request. Opening can succeed in two ways, with text or with details,
 * and each has its own message.
 */
#include "app/tasks/file_tree_tasks.hpp"

#include <memory>
#include <optional>
#include <utility>
#include <variant>

#include "app/message/files.hpp"

namespace varnolith::tasks {

Task load_file_tree_task(std::filesystem::path project, std::uint64_t generation,
                         FileTreeLimits limits) {
    return file_job(
        [project, limits]() -> Result<std::shared_ptr<const FileTree>, std::string> {
            auto built = build_file_tree(project, limits);
            if (!built) return Unexpected{std::move(built).error()};
            return std::make_shared<const FileTree>(std::move(*built));
        },
        [project, generation](Result<std::shared_ptr<const FileTree>, std::string> tree) {
            return msg::FileTreeLoaded{std::move(tree), project, generation};
        });
}

// Either the text or the details; a failure is a failed read.
using Opened = std::variant<std::string, FileDetails>;

Task open_file_task(std::filesystem::path path, std::uint64_t generation) {
    return file_job(
        [path]() -> Result<Opened, std::string> {
            // The details come first because the choice below needs the kind and size before any
            // content is read.
            const FileDetails details = read_file_details(path);
            // Pipes and devices have no size to trust, and reading one may never end.
            if (!is_text_file(path) || !details.is_regular || details.size > max_viewed_text_bytes)
                return Opened{details};
            // Only a regular text file within the limit gets here. A file of exactly
            // max_viewed_text_bytes is still read, and one byte more answers with details.
            auto text = read_text_file(path);
            if (!text) return Unexpected{std::move(text).error()};
            return Opened{std::move(*text)};
        },
        [path, generation](Result<Opened, std::string> opened) -> Message {
            // The test of opened must come first, since a failed result holds no variant to look
            // into.
            if (opened && std::holds_alternative<FileDetails>(*opened))
                return msg::FileDetailsLoaded{path, generation, std::get<FileDetails>(*opened)};
            // What is left is text or an error, and both leave as FileContentLoaded, so a failed
            // read reaches the receiver as an error and not as details.
            Result<std::string, std::string> text =
                opened ? Result<std::string, std::string>(std::get<std::string>(std::move(*opened)))
                       : Result<std::string, std::string>(Unexpected{std::move(opened).error()});
            return msg::FileContentLoaded{path, generation, std::move(text)};
        });
}

Task write_file_task(std::filesystem::path project, std::filesystem::path path, std::string text,
                     std::uint64_t generation) {
    // Path and text are copied into both lambdas, not moved, because the work and the answer each
    // need their own.
    return file_job(
        [project, path, text]() -> Result<void, std::string> {
            return write_text_file(project, path, text);
        },
        [path, text, generation](Result<void, std::string> written) {
            std::optional<std::string> error;
            if (!written) error = written.error();
            return msg::FileSaved{path, generation, text, std::move(error)};
        });
}

}  // namespace varnolith::tasks
