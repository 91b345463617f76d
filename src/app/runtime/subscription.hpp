#pragma once

// Descriptors of what should keep running while the state asks for it: periodic timers, streams
// (watchers, terminal output) and filters of window and input events. Each has an identity; the
// runtime keeps a running subscription as long as a descriptor with its identity is wanted.

#include <chrono>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <utility>
#include <variant>

#include "app/runtime/clock.hpp"
#include "app/runtime/stream_sink.hpp"
#include "ui/event.hpp"

namespace varnolith::runtime {

template <class M>
class Subscription {
public:
    struct Timer {
        Duration period;
        M message;
    };
    struct Stream {
        std::function<void(StreamSink<M>&)> run;
    };  // runs on its own thread
    struct Filter {
        std::function<std::optional<M>(const ui::Event&, ui::EventStatus)> map;
    };
    using Value = std::variant<Timer, Stream, Filter>;

    // A message every `period`. Two timers differ when their period or their name differs.
    static Subscription every(Duration period, std::string name, M message) {
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(period).count();
        return {"timer/" + std::to_string(ms) + "/" + name, Timer{period, std::move(message)}};
    }
    template <class F>
    static Subscription run(std::string identity, F stream) {
        return {std::move(identity), Stream{std::move(stream)}};
    }
    // Every window and input event, whether a widget used it or not.
    template <class F>
    static Subscription on_event(std::string identity, F map) {
        return {std::move(identity), Filter{std::move(map)}};
    }
    // Key presses that no widget consumed.
    template <class F>
    static Subscription on_key_press(std::string identity, F map) {
        return on_event(
            std::move(identity),
            [map = std::move(map)](const ui::Event& e, ui::EventStatus status) -> std::optional<M> {
                const auto* press = std::get_if<ui::event::KeyPressed>(&e);
                if (!press || status == ui::EventStatus::Captured) return std::nullopt;
                return map(press->key, press->modifiers);
            });
    }

    const std::string& identity() const { return identity_; }
    const Value& value() const& { return value_; }
    Value&& value() && { return std::move(value_); }

private:
    Subscription(std::string identity, Value value)
        : identity_(std::move(identity)), value_(std::move(value)) {}
    std::string identity_;
    Value value_;
};

}  // namespace varnolith::runtime
