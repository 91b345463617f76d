/*
 * Turns the list of paths from a native dialog into one optional path and lets the caller's
 * function build the message from it.
 */
#include "app/tasks/dialogs.hpp"

#include <string>
#include <utility>
#include <vector>

namespace varnolith::tasks {
namespace {

Task ask(runtime::DialogRequest::Kind kind, std::string title, PathAnswer answer) {
    return Task::dialog(runtime::DialogRequest{.kind = kind, .title = std::move(title)},
                        [answer = std::move(answer)](std::vector<std::filesystem::path> chosen) {
                            // A cancelled dialog gives an empty list, and front() must not be
                            // called on that. If several paths arrive, only the first is used.
                            if (chosen.empty()) return answer(std::nullopt);
                            return answer(std::move(chosen.front()));
                        });
}

}  // namespace

Task pick_folder_dialog(PathAnswer answer) {
    return ask(runtime::DialogRequest::Kind::ChooseFolder, "Select Project Folder",
               std::move(answer));
}

Task pick_file_dialog(PathAnswer answer) {
    return ask(runtime::DialogRequest::Kind::OpenFile, {}, std::move(answer));
}

}  // namespace varnolith::tasks
