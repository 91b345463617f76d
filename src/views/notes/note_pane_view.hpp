#pragma once

// The open note beside the notes sidebar: its rendered preview, or the editor with Save, Cancel
// and Delete.

#include <filesystem>
#include <string>
#include <vector>

#include "app/message/message.hpp"
#include "app/state/app.hpp"
#include "ui/element.hpp"

namespace varnolith {

ui::Element<Message> note_pane_view(const App& app);

// One row per item: "  •  " and the item's text, at the body size.
std::vector<ui::Element<Message>> bullet_rows(const std::vector<std::string>& items, TextSize size);

// The file name without its last extension ("plan.final.md" gives "plan.final"); a name whose
// only "." leads it stays whole; "Untitled" when the name is not text.
std::string note_title(const std::filesystem::path& path);

}  // namespace varnolith
