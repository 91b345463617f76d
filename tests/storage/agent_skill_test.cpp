/*
 * Checks that the agent skill is installed correctly and that the text it teaches agrees with the
 * application's own readers and writers. The install tests put a prepared home folder in place,
 * run the install and compare the files below it byte by byte. The last test cuts the YAML
 * examples out of the skill document, picks a check by their first key, and reads and saves them
 * again. A change to a model that drops a documented key therefore fails here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string_view>

#include "file_helpers.hpp"
#include "models/project/knowledge_manifest.hpp"
#include "models/project/project.hpp"
#include "models/project/project_lists.hpp"
#include "models/project/statuses.hpp"
#include "models/work_items/bug.hpp"
#include "models/work_items/epic.hpp"
#include "models/work_items/flow.hpp"
#include "models/work_items/issue.hpp"
#include "models/writers/item_writers.hpp"
#include "models/writers/list_writers.hpp"
#include "models/writers/project_writer.hpp"
#include "models/writers/status_writer.hpp"
#include "models/yaml/read_document.hpp"
#include "models/yaml/yaml_value.hpp"
#include "storage/agent_skill.hpp"
#include "temp_dir.hpp"

namespace varnolith::test {
namespace {

namespace fs = std::filesystem;

constexpr SkillTarget targets[] = {SkillTarget::ClaudeCode, SkillTarget::Codex};

// What an install adds to the instruction file: a blank line, the section and a final newline. The
// leading newlines are there even when the file is new, as the first install test shows.
std::string appended(SkillTarget target) {
    return "\n\n" + std::string(skill_section(target)) + "\n";
}

const char* name_of(SkillTarget target) {
    return target == SkillTarget::ClaudeCode ? "claude" : "codex";
}

TEST(AgentSkill, FirstInstallCreatesTheSkillAndTheSection) {
    for (SkillTarget target : targets) {
        SCOPED_TRACE(name_of(target));
        TempDir dir;
        // The install takes no folder, yet its files are expected below dir.home(), so the TempDir
        // has to exist before the call.
        const SkillPaths paths = skill_paths(target, dir.home());
        ASSERT_TRUE(install_agent_skill(target));
        EXPECT_EQ(file_text(paths.skill_file), skill_document());
        EXPECT_EQ(file_text(paths.instruction_file), appended(target));
        // SKILL.md alone in the folder means that no backup and no temporary file is left behind.
        EXPECT_EQ(folder_names(paths.skill_folder), std::vector<std::string>{"SKILL.md"});
    }
    // The paths follow from the target and the home folder given; "/h" does not have to exist.
    EXPECT_EQ(skill_paths(SkillTarget::Codex, "/h").instruction_file, "/h/.codex/AGENTS.md");
    EXPECT_EQ(skill_paths(SkillTarget::ClaudeCode, "/h").skill_file,
              "/h/.claude/skills/varnolith-agent/SKILL.md");
}

TEST(AgentSkill, InstallingAgainChangesNothingThatIsCurrent) {
    for (SkillTarget target : targets) {
        SCOPED_TRACE(name_of(target));
        TempDir dir;
        const SkillPaths paths = skill_paths(target, dir.home());
        ASSERT_TRUE(install_agent_skill(target));
        const auto written = fs::last_write_time(paths.skill_file);
        ASSERT_TRUE(install_agent_skill(target));
        // An unchanged time shows that a current skill file is not written again, which comparing
        // the text could not tell.
        EXPECT_EQ(fs::last_write_time(paths.skill_file), written);
        EXPECT_EQ(file_text(paths.instruction_file), appended(target));
        EXPECT_EQ(folder_names(paths.skill_folder), std::vector<std::string>{"SKILL.md"});
    }
}

TEST(AgentSkill, AnEditedSkillIsKeptAtAFreeBackupName) {
    for (SkillTarget target : targets) {
        SCOPED_TRACE(name_of(target));
        TempDir dir;
        const SkillPaths paths = skill_paths(target, dir.home());
        write_file(paths.skill_file, "my edits\n");
        // The first backup name is taken, so the edited text has to go to SKILL.md.bak.2.
        // Overwriting SKILL.md.bak would lose the older backup.
        write_file(paths.skill_folder / "SKILL.md.bak", "an older backup\n");
        ASSERT_TRUE(install_agent_skill(target));
        EXPECT_EQ(file_text(paths.skill_file), skill_document());
        EXPECT_EQ(file_text(paths.skill_folder / "SKILL.md.bak"), "an older backup\n");
        EXPECT_EQ(file_text(paths.skill_folder / "SKILL.md.bak.2"), "my edits\n");
    }
}

TEST(AgentSkill, TheInstructionFileGetsTheSectionOnce) {
    // The heading counts as present wherever it stands in the text, even in the middle of a
    // sentence, and then nothing is appended. Text that is not UTF-8 hides its heading, but its
    // bytes are kept and the section goes after them.
    const struct {
        const char* name;
        std::string before;
        bool appends;
        bool appends_again;  // text that is not UTF-8 still reads as empty the next time
    } cases[] = {
        {"own_text_kept", "# My rules\nBe brief.\n", true, false},
        {"heading_inside_other_text", "see ## Varnolith Agent Integration somewhere", false, false},
        {"not_utf8_reads_as_empty", "## Varnolith Agent Integration \xff\xfe", true, true},
    };
    for (SkillTarget target : targets) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(name_of(target)) + " " + c.name);
            TempDir dir;
            const SkillPaths paths = skill_paths(target, dir.home());
            write_file(paths.instruction_file, c.before);
            ASSERT_TRUE(install_agent_skill(target));
            EXPECT_EQ(file_text(paths.instruction_file),
                      c.before + (c.appends ? appended(target) : ""));
            // The second install shows whether the first was recognised. In the last case the file
            // still holds the invalid bytes, so it ends up as the old text followed by two
            // sections.
            ASSERT_TRUE(install_agent_skill(target));
            EXPECT_EQ(file_text(paths.instruction_file),
                      c.before + (c.appends ? appended(target) : "") +
                          (c.appends_again ? appended(target) : ""));
        }
    }
}

TEST(AgentSkill, FailuresAreIoErrorsAndEarlierStepsStay) {
    TempDir dir;
    // A file where the agent folder must be: nothing can be created below it.
    write_file(dir.home() / ".codex", "in the way");
    // The file named .codex stands where a folder is needed, so the very first step fails.
    auto blocked = install_codex_skill();
    ASSERT_FALSE(blocked);
    EXPECT_EQ(blocked.error().kind, StorageError::Kind::Io);
    EXPECT_TRUE(blocked.error().display().starts_with("I/O error: ")) << blocked.error().display();

    // The instruction file is a folder: SKILL.md is written, the append fails.
    const SkillPaths paths = skill_paths(SkillTarget::ClaudeCode, dir.home());
    // A folder at this path cannot be opened for appending, while the skill folder beside it can
    // still be made.
    fs::create_directories(paths.instruction_file);
    auto append = install_claude_code_skill();
    ASSERT_FALSE(append);
    EXPECT_EQ(append.error().kind, StorageError::Kind::Io);
    // A failed append does not undo the skill file written before it.
    EXPECT_EQ(file_text(paths.skill_file), skill_document());
}

TEST(AgentSkill, SectionsAndDocumentHoldTheirFixedLines) {
    EXPECT_TRUE(skill_document().starts_with("---\nname: varnolith-agent\ndescription: "));
    // The newlines around the heading make the search match a whole line, so a mention inside a
    // sentence or a deeper heading does not count.
    for (std::string_view heading :
         {"# Varnolith Agent Skill", "## When to Use This Skill", "## Phase 1: Project Discovery",
          "## YAML Item Structure (MANDATORY)", "## Phase 2: Channel Selection (MANDATORY)",
          "## Phase 5: Validation", "## Real-Time YAML Update Protocol", "## Status Workflow"})
        EXPECT_NE(skill_document().find(std::string("\n") + std::string(heading) + "\n"),
                  std::string_view::npos)
            << heading;
    // What the readers do not use must not be taught.
    for (std::string_view dropped : {" severity:", "total_hours", " type:"})
        EXPECT_EQ(skill_document().find(dropped), std::string_view::npos) << dropped;
    // Unknown keys are kept on save, and the skill must not say otherwise.
    EXPECT_NE(skill_document().find("Keys it does not know are kept"), std::string_view::npos);
    EXPECT_EQ(skill_document().find("do not survive"), std::string_view::npos);

    const struct {
        SkillTarget target;
        const char* invoke;
        const char* assignee;
    } sections[] = {{SkillTarget::ClaudeCode, "`/varnolith-agent`", "`claude-code`"},
                    {SkillTarget::Codex, "`$varnolith-agent`", "`codex`"}};
    for (const auto& s : sections) {
        SCOPED_TRACE(name_of(s.target));
        const std::string_view text = skill_section(s.target);
        EXPECT_TRUE(text.starts_with(skill_section_heading));
        EXPECT_NE(text.find(s.invoke), std::string_view::npos);
        EXPECT_NE(text.find("auto-assigned to " + std::string(s.assignee)), std::string_view::npos);
        // The install adds the final newline itself, as appended() expects; one in the section
        // would make two.
        EXPECT_FALSE(text.ends_with('\n'));
    }
}

// The fenced YAML blocks of the skill document, in order.
std::vector<std::string> yaml_blocks(std::string_view text) {
    // For "```yaml\na: 1\n```" the opening fence is at 0, so the text starts at 8 and the closing
    // newline is at 12. The length 12 - 8 + 1 = 5 gives "a: 1\n", with its last newline kept.
    std::vector<std::string> blocks;
    constexpr std::string_view open = "```yaml\n";
    for (auto start = text.find(open); start != std::string_view::npos;
         start = text.find(open, start)) {
        start += open.size();
        const auto end = text.find("\n```", start);
        blocks.emplace_back(text.substr(start, end - start + 1));
        // Goes on from the closing fence, which cannot be taken for an opening one because it
        // lacks "yaml". Without a closing fence, `end` is npos, the block runs to the end of the
        // text and the loop stops.
        start = end;
    }
    return blocks;
}

// The first top-level key that is not the header.
std::string document_key(const std::string& block) {
    // Walks the block line by line and needs the final newline that yaml_blocks() keeps, since
    // `at` moves on from the newline it finds. With "varnolith: 1\n\nissue:\n" the header and the
    // empty line are passed over and the result is "issue".
    std::size_t at = 0;
    while (at < block.size()) {
        const auto end = block.find('\n', at);
        const std::string line = block.substr(at, end - at);
        at = end + 1;
        // An indented line belongs to a key above it, so it is not top-level.
        if (line.empty() || line[0] == ' ' || line[0] == '#') continue;
        const std::string key = line.substr(0, line.find(':'));
        if (key != "varnolith") return key;
    }
    // An empty name matches none of the checks, so such a block is treated as a fragment.
    return {};
}

// Every key path of a YAML text ("issue.workflow.status"; list items add "[]").
void collect_keys(const YamlValue& value, const std::string& at, std::set<std::string>& keys) {
    // For "issue:\n  tasks:\n    - title: x" the set becomes "issue", "issue.tasks" and
    // "issue.tasks[].title". List items share one path, so a key counts as kept when one of them
    // still has it.
    for (const YamlValue& item : value.items) collect_keys(item, at + "[]", keys);
    for (const YamlEntry& entry : value.entries) {
        const std::string path =
            at.empty() ? entry.key.characters : at + "." + entry.key.characters;
        keys.insert(path);
        collect_keys(entry.value, path, keys);
    }
}

std::set<std::string> keys_of(const std::string& text) {
    std::set<std::string> keys;
    auto value = read_yaml_document(text, yaml::read_yaml_value);
    // Text that cannot be read gives an empty set. For saved text this means that survives()
    // reports the keys of the original as dropped.
    if (value) collect_keys(*value, "", keys);
    return keys;
}

// Reads the text as the application does and gives what it would save: an error, or the keys
// of the text that the save would drop.
using Check = std::function<std::string(const std::string&)>;

template <class Reader, class Writer>
Check survives(Reader reader, Writer writer) {
    // Reader and writer are captured by value because the returned check outlives this call.
    return [reader, writer](const std::string& text) -> std::string {
        auto read = read_yaml_document(text, reader);
        if (!read) return read.error().display();
        auto written = writer(*read);
        if (!written) return "not written";
        std::string dropped;
        // The comparison goes one way and looks at key paths, not values: keys that the writer
        // adds are accepted, and a changed value goes unnoticed.
        const std::set<std::string> kept = keys_of(*written);
        for (const std::string& key : keys_of(text))
            if (!kept.contains(key)) dropped += key + " ";
        return dropped;
    };
}

template <class Reader>
Check reads(Reader reader) {
    // For a kind that is checked without a writer: it can show that the text reads, not that its
    // keys survive a save.
    return [reader](const std::string& text) -> std::string {
        auto read = read_yaml_document(text, reader);
        return read ? "" : read.error().display();
    };
}

TEST(AgentSkill, EveryYamlDocumentOfTheSkillReadsAndKeepsItsKeys) {
    // Keyed by the first top-level key after the header, as document_key() gives it.
    const std::map<std::string, Check> checks{
        {"issue", survives(deserialize_issue_file, issue_file_to_yaml)},
        {"bug", survives(deserialize_bug_file, bug_file_to_yaml)},
        {"epic", survives(deserialize_epic_file, epic_file_to_yaml)},
        {"flow", survives(deserialize_flow_file, flow_file_to_yaml)},
        {"pack", reads(deserialize_knowledge_manifest)},
        {"project", survives(deserialize_project_file, project_file_to_yaml)},
        {"channels", survives(deserialize_channels_file, channels_file_to_yaml)},
        {"statuses", survives(deserialize_status_config, status_config_to_yaml)},
    };
    std::vector<std::string> read_kinds;
    for (const std::string& block : yaml_blocks(skill_document())) {
        const auto check = checks.find(document_key(block));
        if (check == checks.end()) continue;  // a fragment of a document
        // Puts the whole block in the failure message, since the key alone would not tell which
        // example is meant.
        SCOPED_TRACE(block);
        EXPECT_EQ(check->second(block), "");
        read_kinds.push_back(check->first);
    }
    // Guards against blocks that are passed over: if an example lost its main key, the loop would
    // skip it without a failure, but it would be missing here. Order and repeats count too, so a
    // new example of a known kind has to be added to this list.
    EXPECT_EQ(read_kinds, (std::vector<std::string>{"issue", "bug", "epic", "pack", "flow"}));
}

}  // namespace
}  // namespace varnolith::test
