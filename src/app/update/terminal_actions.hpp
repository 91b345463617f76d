#pragma once

// The terminal routines the arms share: starting a terminal, applying a terminal's event,
// saving a project's list, and the safe form of a line typed into a terminal.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/message/terminals.hpp"
#include "app/update/context.hpp"

namespace varnolith {

Task create_terminal(App& app, const UpdateContext& ctx);
Task handle_terminal_event(App& app, const msg::TerminalEvent& event);
// None when the project has no entry.
Task save_project_terminals_task(App& app, const std::filesystem::path& project);
// Removes the terminal from the project's list and moves the active one to the first left.
void remove_listed_terminal(ProjectTerminals& entry, std::uint64_t id);

// Printable Latin-1 only (U+0020..U+007E, U+00C0..U+00FF), trimmed; empty when nothing is left.
std::string terminal_title(std::string_view raw);
// Why an item ID is not typed into a terminal, or none. Only letters, digits, "-", "_" and "."
// go in, and no leading ".", so a shell reading the line finds nothing to run but the line.
std::optional<std::string> untypable_id_reason(std::string_view id);
// Control characters (C0, DEL, C1) dropped; a trailing line feed becomes one carriage return.
std::string typed_line(std::string_view text);

}  // namespace varnolith
