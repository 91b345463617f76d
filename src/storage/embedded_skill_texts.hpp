#pragma once

// The agent skill's texts, compiled in from src/storage/skill/ (see cmake/embed_text.cmake).

#include <string_view>

namespace varnolith::embedded {

extern const std::string_view skill_document;
extern const std::string_view claude_code_section;
extern const std::string_view codex_section;

}  // namespace varnolith::embedded
