/*
 * Terminal sessions and the component that starts them, with no shell and no reading thread behind
 * them. A started session goes both to the caller and into `sessions`, so a test can inspect the
 * same object that the code it exercises holds. Each outcome depends only on the event handed in.
 * The flags `ended` and `fail` are for the test to set; nothing here changes them.
 */
#pragma once

// A terminal component without a process: sessions record what they were given and answer
// events as a test tells them.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "models/project/terminals.hpp"
#include "platform/terminal/terminal_session.hpp"

namespace varnolith::test {

// A listed terminal with only its id and name set.
inline TerminalMeta listed_terminal(std::uint64_t id, std::string name,
                                    TerminalColour colour = TerminalColour::Blue,
                                    TerminalIcon icon = TerminalIcon::Coding) {
    TerminalMeta meta;
    meta.id = id;
    meta.name = std::move(name);
    meta.colour = colour;
    meta.icon = icon;
    return meta;
}

class FakeTerminalSession final : public TerminalSession {
public:
    explicit FakeTerminalSession(std::uint64_t widget) : widget_(widget) {}

    TerminalOutcome handle(const TerminalEvent& event) override {
        handled.push_back(event);
        // An exit reports ShellEnded but leaves `ended` alone, so paste() goes on accepting text
        // until the test sets that flag.
        if (std::holds_alternative<TerminalExited>(event))
            return {TerminalOutcome::Kind::ShellEnded, {}};
        // Output "title:build" gives TitleChanged with "build"; the prefix is six characters and
        // must open the bytes.
        if (const auto* out = std::get_if<TerminalOutput>(&event);
            out && out->bytes.starts_with("title:"))
            return {TerminalOutcome::Kind::TitleChanged, out->bytes.substr(6)};
        return {};
    }
    // Returns at once without calling back, so a test delivers events through handle() itself.
    void read_events(std::stop_token, const std::function<bool(TerminalEvent)>&) override {}
    bool paste(std::string_view text) override {
        // A refused paste is not recorded in `pasted`.
        if (ended) return false;
        pasted.emplace_back(text);
        return true;
    }
    std::uint64_t widget_number() const override { return widget_; }

    int rows() const override { return 24; }
    int cols() const override { return 80; }
    ui::TerminalCell cell(int, int) const override { return {}; }
    bool cursor_at(int&, int&) const override { return false; }
    ui::Color background() const override { return ui::Color::black(); }
    std::string text(int, int, int, int) const override { return {}; }
    void set_damage_listener(const void*, std::function<void()>) override {}
    void clear_damage_listener(const void*) override {}

    std::vector<TerminalEvent> handled;
    std::vector<std::string> pasted;
    bool ended = false;

private:
    std::uint64_t widget_;
};

class FakeTerminalComponent final : public TerminalComponent {
public:
    Result<std::shared_ptr<TerminalSession>, std::string> start(const TerminalStart& s) override {
        // Recorded before the failure check: a refused start still appears in `starts`, while
        // `sessions` and `next_widget` stay as they were.
        starts.push_back(s);
        if (fail) return Unexpected{std::string("no pty")};
        auto session = std::make_shared<FakeTerminalSession>(next_widget++);
        sessions.push_back(session);
        return std::shared_ptr<TerminalSession>(session);
    }
    std::string shell() const override { return "/bin/fake-sh"; }

    std::vector<TerminalStart> starts;
    std::vector<std::shared_ptr<FakeTerminalSession>> sessions;
    std::uint64_t next_widget = 40;
    bool fail = false;
};

}  // namespace varnolith::test
