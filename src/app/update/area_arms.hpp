#pragma once

// How an area's file hands a message to the `on` arm of its variant struct. The area's variant
// only lists the structs: it is never built, so the dispatch costs one comparison per struct
// and compiles fast.

#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include "app/message/message.hpp"
#include "app/update/update.hpp"

namespace varnolith::update {

// Names an area in the declarations of its arms (app/update/areas.hpp).
template <class Area>
struct AreaTag {};

// Calls `arm` with the struct `message` holds when `Area` lists it; nothing when it does not.
// Every struct of the area needs an arm: a missing one fails to compile.
template <class Area, class Arm>
std::optional<Task> apply_arms(Message& message, Arm&& arm) {
    return [&]<class... Vs>(std::type_identity<std::variant<Vs...>>) {
        std::optional<Task> task;
        (void)((message.get_if<Vs>() &&
                (task.emplace(arm(std::move(message).template take<Vs>())), true)) ||
               ...);
        return task;
    }(std::type_identity<Area>{});
}

}  // namespace varnolith::update
