#pragma once

// Runs tasks synchronously for tests: jobs run inline, their messages are fed back into the
// update function until nothing is left, and widget, window and dialog actions are recorded.

#include <deque>
#include <filesystem>
#include <functional>
#include <utility>
#include <variant>
#include <vector>

#include "app/runtime/task.hpp"

namespace varnolith::runtime {

// A read of the clipboard's picture, recorded as it was asked for.
struct ClipboardImageRequest {
    friend bool operator==(ClipboardImageRequest, ClipboardImageRequest) { return true; }
};
using Effect =
    std::variant<WidgetOp, WindowOp, DialogRequest, ClipboardImageRequest, ClipboardRequest>;

template <class M>
class SyncRunner {
public:
    using DialogAnswer = std::function<std::vector<std::filesystem::path>(const DialogRequest&)>;

    using ClipboardAnswer = std::function<ClipboardResult(const ClipboardRequest&)>;

    // Without an answer every dialog is cancelled.
    void answer_dialogs(DialogAnswer answer) { answer_ = std::move(answer); }
    // What the clipboard holds; without one it holds no picture.
    void set_clipboard_image(ClipboardImageResult image) { clipboard_image_ = std::move(image); }
    // Without an answer the clipboard takes every request.
    void answer_clipboard(ClipboardAnswer answer) { clipboard_ = std::move(answer); }

    // The messages the task produces, in order.
    std::vector<M> run(Task<M> task) {
        std::vector<M> out;
        run_into(std::move(task), out);
        return out;
    }

    // Applies `first` and every message its tasks produce, depth of arrival order preserved.
    template <class State, class Update>
    void run_until_idle(State& state, M first, Update&& update) {
        std::deque<M> pending;
        pending.push_back(std::move(first));
        while (!pending.empty()) {
            M m = std::move(pending.front());
            pending.pop_front();
            applied_.push_back(m);
            for (auto& next : run(update(state, std::move(m)))) pending.push_back(std::move(next));
        }
    }

    const std::vector<Effect>& effects() const { return effects_; }
    const std::vector<M>& applied() const { return applied_; }

private:
    void run_into(Task<M> task, std::vector<M>& out) {
        using T = Task<M>;
        std::visit(
            [&](auto&& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, typename T::None>) {
                } else if constexpr (std::is_same_v<V, typename T::Ready>) {
                    out.push_back(std::move(v.message));
                } else if constexpr (std::is_same_v<V, typename T::Job> ||
                                     std::is_same_v<V, typename T::Blocking>) {
                    out.push_back(v.run());
                } else if constexpr (std::is_same_v<V, typename T::Batch> ||
                                     std::is_same_v<V, typename T::Sequence>) {
                    for (auto& t : v.tasks) run_into(std::move(t), out);
                } else if constexpr (std::is_same_v<V, typename T::Dialog>) {
                    effects_.push_back(v.request);
                    out.push_back(v.on_result(answer_ ? answer_(v.request)
                                                      : std::vector<std::filesystem::path>{}));
                } else if constexpr (std::is_same_v<V, typename T::ClipboardImageRead>) {
                    effects_.push_back(ClipboardImageRequest{});
                    run_into(v.then(clipboard_image_), out);
                } else if constexpr (std::is_same_v<V, typename T::Clipboard>) {
                    effects_.push_back(v.request);
                    out.push_back(
                        v.on_result(clipboard_ ? clipboard_(v.request) : ClipboardResult{}));
                } else {
                    effects_.push_back(std::move(v));
                }
            },
            std::move(task).value());
    }

    DialogAnswer answer_;
    ClipboardImageResult clipboard_image_ = Unexpected{std::string("No image in clipboard")};
    ClipboardAnswer clipboard_;
    std::vector<Effect> effects_;
    std::vector<M> applied_;
};

}  // namespace varnolith::runtime
