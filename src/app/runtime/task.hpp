#pragma once

// What an update asks the runtime to do, as a value tests can inspect: nothing, a ready message,
// a job for the worker pool or the blocking pool, several tasks at once or one after another, a
// widget operation, a window action, a native dialog or a read of the clipboard's picture. Every
// result comes back as a message.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "base/result.hpp"

namespace varnolith::runtime {

struct WidgetOp {
    enum class Kind { FocusNext, FocusPrevious, Focus, ScrollBy, ScrollTo, ScrollLines };
    Kind kind = Kind::FocusNext;
    std::string id{};  // Focus and scrolling: the widget's id
    // ScrollBy: logical pixels; ScrollTo: the offset from the top-left; ScrollLines: `dy` lines of
    // a text editor
    float dx = 0, dy = 0;
    friend bool operator==(const WidgetOp&, const WidgetOp&) = default;
};

enum class WindowOp { Exit };

// The system clipboard, reached by the shell on the main thread.
struct ClipboardRequest {
    enum class Kind { WriteText };
    Kind kind = Kind::WriteText;
    std::string text{};  // WriteText: what to put there
    friend bool operator==(const ClipboardRequest&, const ClipboardRequest&) = default;
};
struct ClipboardResult {
    enum class Error { None, Unavailable, NotSet };
    Error error = Error::None;  // Unavailable: no clipboard; NotSet: it did not take the text
    friend bool operator==(const ClipboardResult&, const ClipboardResult&) = default;
};

struct DialogRequest {
    enum class Kind { OpenFile, OpenFiles, ChooseFolder, SaveFile };
    Kind kind = Kind::OpenFile;
    std::string title{};
    std::filesystem::path start_folder{};
    std::vector<std::string> filters{};  // "Images (*.png *.jpg)"
    friend bool operator==(const DialogRequest&, const DialogRequest&) = default;
};

// The clipboard's picture as 8-bit RGBA, rows top to bottom; the error is worded for the user.
struct ClipboardImage {
    std::uint32_t width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    friend bool operator==(const ClipboardImage&, const ClipboardImage&) = default;
};
using ClipboardImageResult = Result<ClipboardImage, std::string>;

template <class M>
class Task {
public:
    struct None {};
    struct Ready {
        M message;
    };
    struct Job {
        std::function<M()> run;
    };  // on the worker pool
    struct Blocking {
        std::function<M()> run;
    };  // on the blocking pool (file work)
    struct Batch {
        std::vector<Task> tasks;
    };  // all at once, results in any order
    struct Sequence {
        std::vector<Task> tasks;
    };  // each starts when the one before has finished
    struct Dialog {
        DialogRequest request;
        std::function<M(std::vector<std::filesystem::path>)> on_result;  // empty when cancelled
    };
    // Read on the main thread (the clipboard lives there); `then` says what to do with it.
    struct ClipboardImageRead {
        std::function<Task(ClipboardImageResult)> then;
    };
    struct Clipboard {
        ClipboardRequest request;
        std::function<M(ClipboardResult)> on_result;
    };
    using Value = std::variant<None, Ready, Job, Blocking, Batch, Sequence, WidgetOp, WindowOp,
                               Dialog, ClipboardImageRead, Clipboard>;

    Task() : value_(None{}) {}

    static Task none() { return Task(); }
    static Task done(M message) { return Task(Ready{std::move(message)}); }
    template <class F>
    static Task perform(F job) {
        return Task(Job{std::move(job)});
    }
    template <class F>
    static Task blocking(F job) {
        return Task(Blocking{std::move(job)});
    }
    static Task batch(std::vector<Task> tasks) { return Task(Batch{std::move(tasks)}); }
    static Task sequence(std::vector<Task> tasks) { return Task(Sequence{std::move(tasks)}); }
    static Task focus_next() { return Task(WidgetOp{WidgetOp::Kind::FocusNext}); }
    static Task focus_previous() { return Task(WidgetOp{WidgetOp::Kind::FocusPrevious}); }
    static Task focus(std::string id) {
        return Task(WidgetOp{WidgetOp::Kind::Focus, std::move(id)});
    }
    static Task scroll_by(std::string id, float dx, float dy) {
        return Task(WidgetOp{WidgetOp::Kind::ScrollBy, std::move(id), dx, dy});
    }
    static Task scroll_to(std::string id, float x, float y) {
        return Task(WidgetOp{WidgetOp::Kind::ScrollTo, std::move(id), x, y});
    }
    // Moves a multi-line editor's view by whole lines (down when positive).
    static Task scroll_lines(std::string id, float lines) {
        return Task(WidgetOp{WidgetOp::Kind::ScrollLines, std::move(id), 0, lines});
    }
    static Task exit() { return Task(WindowOp::Exit); }
    template <class F>
    static Task dialog(DialogRequest request, F on_result) {
        return Task(Dialog{std::move(request), std::move(on_result)});
    }

    template <class F>
    static Task read_clipboard_image(F then) {
        return Task(ClipboardImageRead{std::move(then)});
    }

    template <class F>
    static Task clipboard(ClipboardRequest request, F on_result) {
        return Task(Clipboard{std::move(request), std::move(on_result)});
    }

    const Value& value() const& { return value_; }
    Value&& value() && { return std::move(value_); }
    bool is_none() const { return std::holds_alternative<None>(value_); }
    template <class K>
    const K* as() const {
        return std::get_if<K>(&value_);
    }

private:
    explicit Task(Value v) : value_(std::move(v)) {}
    Value value_;
};

}  // namespace varnolith::runtime
