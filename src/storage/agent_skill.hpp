#pragma once

// Installing the agent skill into the user's home folder for one coding agent: the skill document
// in the agent's skills folder, and the integration section appended once to the agent's global
// instruction file. An edited skill document is never lost: it is kept beside the new one.

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "base/result.hpp"
#include "storage/storage_error.hpp"

namespace varnolith {

enum class SkillTarget : std::uint8_t { ClaudeCode, Codex };

// The heading every integration section begins with; its presence anywhere in the instruction
// file means the section is there.
inline constexpr std::string_view skill_section_heading = "## Varnolith Agent Integration";

struct SkillPaths {
    std::filesystem::path agent_folder;      // ~/.claude
    std::filesystem::path skill_folder;      // ~/.claude/skills/varnolith-agent
    std::filesystem::path skill_file;        // .../SKILL.md
    std::filesystem::path instruction_file;  // ~/.claude/CLAUDE.md
};

SkillPaths skill_paths(SkillTarget target, const std::filesystem::path& home);

// The compiled-in texts: the skill document (the same for both agents) and each agent's section.
std::string_view skill_document();
std::string_view skill_section(SkillTarget target);

// A differing SKILL.md is first copied to the first free name of SKILL.md.bak, SKILL.md.bak.2 ...;
// an identical one is left alone. Stops at the first failure; steps already done stay done.
Result<void, StorageError> install_agent_skill(SkillTarget target);
Result<void, StorageError> install_claude_code_skill();
Result<void, StorageError> install_codex_skill();

}  // namespace varnolith
