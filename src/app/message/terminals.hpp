/*
 * Messages that carry form edits, terminal choices and the results of loading, saving and copying,
 * joined in the variant terminals::Any. Edits arrive one field at a time, while the messages that
 * act on them, such as CreateTerminal and ConfirmSendToAgent, are empty, so the receiver has to
 * hold the form's state between them. Results carry their failure as text inside the message, so a
 * failed operation arrives the same way as a successful one. Some messages name a terminal by a
 * bare number and others by a TerminalKey, and the two are not interchangeable.
 */
#pragma once

// Embedded terminals of a project, the New Terminal form, the saved terminal templates and
// sending an item to an agent's terminal.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/state/sessions.hpp"
#include "base/result.hpp"
#include "models/enums.hpp"
#include "models/project/terminals.hpp"
#include "platform/terminal/terminal_event.hpp"

namespace varnolith::msg {

// A project's terminals.yaml, read when the project was loaded.
struct TerminalsLoaded {
    // Kept beside the result because a failed result holds only text and could not say which
    // project it belongs to.
    std::filesystem::path project;
    Result<ProjectTerminalsFile, std::string> result;
    bool operator==(const TerminalsLoaded&) const = default;
};
struct AgentTemplatesLoaded {
    // An empty vector is a successful load without templates, distinct from the error text. No
    // project is named here, unlike in TerminalsLoaded.
    Result<std::vector<AgentTemplate>, std::string> result;
    bool operator==(const AgentTemplatesLoaded&) const = default;
};

// An event of one running terminal: from its process side or from its widget.
struct TerminalEvent {
    TerminalKey key;
    // The qualification is needed: inside this struct the plain name means the message itself,
    // which is still incomplete and cannot be its own member.
    varnolith::TerminalEvent event;
    bool operator==(const TerminalEvent&) const = default;
};
struct ShowNewTerminalForm {
    bool operator==(const ShowNewTerminalForm&) const = default;
};
struct CloseNewTerminalForm {
    bool operator==(const CloseNewTerminalForm&) const = default;
};
struct NewTerminalNameChanged {
    std::string name;
    bool operator==(const NewTerminalNameChanged&) const = default;
};
struct NewTerminalColourSelected {
    TerminalColour colour;
    bool operator==(const NewTerminalColourSelected&) const = default;
};
struct NewTerminalIconSelected {
    TerminalIcon icon;
    bool operator==(const NewTerminalIconSelected&) const = default;
};
struct NewTerminalCommandChanged {
    std::string command;
    bool operator==(const NewTerminalCommandChanged&) const = default;
};
// None: "Custom".
struct NewTerminalTemplateSelected {
    // An empty string is still a present ID, so test the optional and not the text.
    std::optional<std::string> template_id;
    bool operator==(const NewTerminalTemplateSelected&) const = default;
};
struct CreateTerminal {
    bool operator==(const CreateTerminal&) const = default;
};
struct SelectTerminal {
    // There is no initializer, so create the message with braces: SelectTerminal{} gives 0, while
    // a plain local declaration leaves the number indeterminate.
    std::uint64_t id;
    bool operator==(const SelectTerminal&) const = default;
};
struct CloseTerminal {
    std::uint64_t id;
    bool operator==(const CloseTerminal&) const = default;
};
struct CloseAllTerminalsRequested {
    bool operator==(const CloseAllTerminalsRequested&) const = default;
};
struct CloseAllTerminalsConfirmed {
    bool operator==(const CloseAllTerminalsConfirmed&) const = default;
};
struct TerminalsSaved {
    // The optional is the only field, so its absence is the only way to report success.
    std::optional<std::string> error;
    bool operator==(const TerminalsSaved&) const = default;
};

struct CopyTerminalCommand {
    std::string command;
    std::uint64_t terminal_id;
    bool operator==(const CopyTerminalCommand&) const = default;
};
// The clipboard's answer to CopyTerminalCommand.
struct TerminalCommandCopied {
    // The request has a bare terminal number, but the answer has the full key, so whoever starts
    // the copy has to supply the key.
    TerminalKey key;
    std::optional<std::string> error;  // the notification to show instead of success
    bool operator==(const TerminalCommandCopied&) const = default;
};
struct SendToAgentRequested {
    std::string item_id;
    bool operator==(const SendToAgentRequested&) const = default;
};
struct CloseSendToAgent {
    bool operator==(const CloseSendToAgent&) const = default;
};
struct SelectSendTarget {
    std::uint64_t terminal_id;
    bool operator==(const SelectSendTarget&) const = default;
};
// Carries neither item nor target; these come earlier, in SendToAgentRequested and
// SelectSendTarget, and have to be remembered until now.
struct ConfirmSendToAgent {
    bool operator==(const ConfirmSendToAgent&) const = default;
};
struct SendToAgentBack {
    bool operator==(const SendToAgentBack&) const = default;
};
// Writes the line into the terminal's input, after its widget took the focus.
struct TypeCommandIntoTerminal {
    std::string text;
    std::uint64_t terminal_id;
    bool operator==(const TypeCommandIntoTerminal&) const = default;
};

namespace terminals {
using Any =
    std::variant<TerminalsLoaded, AgentTemplatesLoaded, TerminalEvent, ShowNewTerminalForm,
                 CloseNewTerminalForm, NewTerminalNameChanged, NewTerminalColourSelected,
                 NewTerminalIconSelected, NewTerminalCommandChanged, NewTerminalTemplateSelected,
                 CreateTerminal, SelectTerminal, CloseTerminal, CloseAllTerminalsRequested,
                 CloseAllTerminalsConfirmed, TerminalsSaved, CopyTerminalCommand,
                 TerminalCommandCopied, SendToAgentRequested, CloseSendToAgent, SelectSendTarget,
                 ConfirmSendToAgent, SendToAgentBack, TypeCommandIntoTerminal>;
}

}  // namespace varnolith::msg
