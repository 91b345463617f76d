#pragma once

// Saving the user's name and e-mail address off the main thread: they change with every
// keystroke, so several saves can be on their way at once.

#include <cstdint>
#include <memory>
#include <string>

#include "app/state/save_order.hpp"
#include "app/update/update.hpp"

namespace varnolith::tasks {

// Writes both details to projects.yaml unless a later save of them was written first; answers
// msg::UserDetailsSaved.
Task save_user_details(std::string name, std::string email, std::shared_ptr<SaveOrder> order,
                       std::uint64_t ticket);

}  // namespace varnolith::tasks
