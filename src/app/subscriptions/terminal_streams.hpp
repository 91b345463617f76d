#pragma once

// One stream per running terminal, of any project: its process side's events become
// msg::TerminalEvent with the terminal's key. The identity is the key, so a stream starts with
// its session and stops when the session is removed.

#include <vector>

#include "app/message/message.hpp"
#include "app/runtime/subscription.hpp"

namespace varnolith {

struct App;
struct TerminalKey;

std::string terminal_stream_identity(const TerminalKey& key);
std::vector<runtime::Subscription<Message>> terminal_subscriptions(const App& app);

}  // namespace varnolith
