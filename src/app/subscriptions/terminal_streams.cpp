/*
 * Makes an event stream for each live session in `app.terminal_sessions` and wraps what the
 * session reports into messages that carry the terminal's key. ID and project path together form
 * the identity, so the same ID in two projects gives two streams.
 */
#include "app/subscriptions/terminal_streams.hpp"

#include <utility>

#include "app/message/terminals.hpp"
#include "app/state/app.hpp"
#include "platform/terminal/terminal_session.hpp"

namespace varnolith {

std::string terminal_stream_identity(const TerminalKey& key) {
    // ID 3 gives a text starting with `terminal/3/`; the slash after the number keeps it from
    // running into the path.
    return "terminal/" + std::to_string(key.id) + "/" + key.project_path.string();
}

std::vector<runtime::Subscription<Message>> terminal_subscriptions(const App& app) {
    std::vector<runtime::Subscription<Message>> streams;
    for (const auto& [key, session] : app.terminal_sessions) {
        // A key may be in the map with no session behind it, and then it gets no stream.
        if (!session) continue;
        // The body takes copies of the key and the session handle, because the loop's references
        // into the map are gone by the time it runs.
        streams.push_back(runtime::Subscription<Message>::run(
            terminal_stream_identity(key),
            [key = key, session = session](runtime::StreamSink<Message>& sink) {
                session->read_events(sink.stop_token(), [&](TerminalEvent event) {
                    return sink.send(Message{msg::TerminalEvent{key, std::move(event)}});
                });
            }));
    }
    return streams;
}

}  // namespace varnolith
