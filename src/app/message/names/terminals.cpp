// The names of the terminals messages, for printed views.

#include "app/message/terminals.hpp"
#include "app/message/names/naming.hpp"

namespace varnolith::names {

// Enters the terminal messages together with the types they are built from. The supporting types
// come first: the saved terminals file is opaque, an agent template goes by its id, and a
// TerminalKey shows project path and id together, so equal ids in two projects still print
// differently. The input types follow, where key presses, typed text and mouse events list
// modifiers but paste, resize and scroll do not. Among the messages, TerminalEvent pairs a key
// with its event, and the send to agent steps name first the item, then the terminal, while the
// final confirmation lists no field.
VARNOLITH_NAME_OPAQUE(ProjectTerminalsFile)
VARNOLITH_NAME_BY(AgentTemplate, id)
VARNOLITH_NAME(TerminalKey, project_path, id)
VARNOLITH_NAME(ui::Modifiers, command, shift, control, option)
VARNOLITH_NAME(TerminalOutput, bytes)
VARNOLITH_NAME(TerminalExited)
VARNOLITH_NAME(ui::terminal_input::KeyPress, key, modifiers)
VARNOLITH_NAME(ui::terminal_input::Typed, text, modifiers)
VARNOLITH_NAME(ui::terminal_input::Paste, text)
VARNOLITH_NAME(ui::terminal_input::Resize, cols, rows)
VARNOLITH_NAME(ui::terminal_input::Scroll, lines)
VARNOLITH_NAME(ui::terminal_input::Mouse, row, col, button, pressed, modifiers)

VARNOLITH_NAME(msg::TerminalsLoaded, project, result)
VARNOLITH_NAME(msg::AgentTemplatesLoaded, result)
VARNOLITH_NAME(msg::TerminalEvent, key, event)
VARNOLITH_NAME(msg::ShowNewTerminalForm)
VARNOLITH_NAME(msg::CloseNewTerminalForm)
VARNOLITH_NAME(msg::NewTerminalNameChanged, name)
VARNOLITH_NAME(msg::NewTerminalColourSelected, colour)
VARNOLITH_NAME(msg::NewTerminalIconSelected, icon)
VARNOLITH_NAME(msg::NewTerminalCommandChanged, command)
VARNOLITH_NAME(msg::NewTerminalTemplateSelected, template_id)
VARNOLITH_NAME(msg::CreateTerminal)
VARNOLITH_NAME(msg::SelectTerminal, id)
VARNOLITH_NAME(msg::CloseTerminal, id)
VARNOLITH_NAME(msg::CloseAllTerminalsRequested)
VARNOLITH_NAME(msg::CloseAllTerminalsConfirmed)
VARNOLITH_NAME(msg::TerminalsSaved, error)
VARNOLITH_NAME(msg::CopyTerminalCommand, command, terminal_id)
VARNOLITH_NAME(msg::TerminalCommandCopied, key, error)
VARNOLITH_NAME(msg::SendToAgentRequested, item_id)
VARNOLITH_NAME(msg::CloseSendToAgent)
VARNOLITH_NAME(msg::SelectSendTarget, terminal_id)
VARNOLITH_NAME(msg::ConfirmSendToAgent)
VARNOLITH_NAME(msg::SendToAgentBack)
VARNOLITH_NAME(msg::TypeCommandIntoTerminal, text, terminal_id)

VARNOLITH_NAME_AREA(msg::terminals::Any)

}  // namespace varnolith::names
