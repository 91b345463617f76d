#pragma once

// What every background task shares: a task owns copies of its inputs, runs its body off the
// main thread and answers with exactly one message that carries the result or the error text.

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "app/update/update.hpp"
#include "base/result.hpp"

namespace varnolith::tasks {

// The one message of a follow-up that must not be applied within the current update call.
inline Task ready_task(Message message) { return Task::done(std::move(message)); }

// The text of a body that ended abnormally (an exception escaping it), as a failed join is
// reported: "<prefix>: <what>", or the description alone without a prefix.
inline std::string join_error_text(std::string_view prefix, const std::exception_ptr& error) {
    std::string what = "unknown failure";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    if (prefix.empty()) return what;
    return std::string(prefix) + ": " + what;
}

// Runs `body` (returning Result<T, std::string>) and turns an exception into the join error
// text, so a failing body still answers with its one message.
template <class F>
auto run_joined(F&& body, std::string_view prefix) -> decltype(body()) {
    try {
        return std::forward<F>(body)();
    } catch (...) {
        return Unexpected{join_error_text(prefix, std::current_exception())};
    }
}

}  // namespace varnolith::tasks
