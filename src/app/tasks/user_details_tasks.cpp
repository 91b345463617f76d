/*
 * Saves the user's name and e-mail address through a shared SaveOrder, keyed by the path of the
 * application data file. If that path cannot be determined, nothing is written and the answer
 * carries the error.
 */
#include "app/tasks/user_details_tasks.hpp"

#include <optional>
#include <utility>

#include "app/message/global_settings.hpp"
#include "storage/app_data_store.hpp"

namespace varnolith::tasks {

Task save_user_details(std::string name, std::string email, std::shared_ptr<SaveOrder> order,
                       std::uint64_t ticket) {
    return Task::blocking(
        [name = std::move(name), email = std::move(email), order = std::move(order), ticket] {
            // Also stays empty when a later save made this one unnecessary, so that case is
            // answered as success.
            std::optional<std::string> error;
            auto file = app_data_path();
            if (!file) {
                error = file.error().display();
            } else {
                order->write_in_order(*file, ticket, [&] {
                    auto saved = set_user_details(name, email);
                    if (!saved) error = saved.error().display();
                });
            }
            return Message{msg::UserDetailsSaved{std::move(error)}};
        });
}

}  // namespace varnolith::tasks
