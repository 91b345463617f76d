#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "app/message/window.hpp"
#include "app/runtime/sync_runner.hpp"
#include "app/update/update.hpp"

namespace varnolith::test {

// Runs a task as the runtime would and returns its one answer, checking that its work runs where
// `Kind` says (Task::Job, Task::Blocking).
template <class Kind>
Message only_answer(Task task) {
    EXPECT_NE(task.as<Kind>(), nullptr) << "the work runs in the wrong place";
    runtime::SyncRunner<Message> runner;
    auto out = runner.run(std::move(task));
    EXPECT_EQ(out.size(), 1u) << "a task answers exactly once";
    return out.empty() ? Message{msg::Noop{}} : std::move(out.front());
}

// Runs a task as the runtime would and returns its answer as the variant V; none (with a test
// failure) unless it answered exactly once, with a V.
template <class V>
std::optional<V> answer_as(Task task) {
    runtime::SyncRunner<Message> runner;
    auto out = runner.run(std::move(task));
    EXPECT_EQ(out.size(), 1u) << "a task answers exactly once";
    const V* answer = out.size() == 1 ? out[0].get_if<V>() : nullptr;
    EXPECT_NE(answer, nullptr) << "answered with another message";
    if (!answer) return std::nullopt;
    return *answer;
}

// The same for a task whose work must run where `Kind` says (Task::Job, Task::Blocking).
template <class Kind, class V>
std::optional<V> answer_from(Task task) {
    EXPECT_NE(task.as<Kind>(), nullptr) << "the work runs in the wrong place";
    return answer_as<V>(std::move(task));
}

}  // namespace varnolith::test
