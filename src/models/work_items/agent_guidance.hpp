/*
 * Declares the records of agent guidance as plain values and ties each to the reader that fills it
 * from YAML. AiAgentSupport is the root that holds the complexity, context file, verification and
 * handoff blocks, while AgentActivity stands apart as a log entry with its own time. The nested
 * records are held by value, so their definitions must come before those of the records that
 * contain them. Equality goes member by member through the whole tree, kept unknown keys included.
 */
#pragma once

// Guidance for the coding agents that work on an item, and the agents' activity log. Agents
// write these blocks themselves, so keys of their own are kept rather than refused.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "models/enums.hpp"
#include "models/time.hpp"
#include "models/yaml/record.hpp"

namespace varnolith {

struct Complexity {
    // The same value is the fallback in complexity_record; keep the two in step.
    ComplexityLevel level = ComplexityLevel::Simple;
    std::optional<std::string> reasoning;
    std::optional<std::string> suggested_approach;
    // Holds the keys that the table does not name. They take part in ==, so two records that
    // differ in nothing but an extra key are unequal.
    yaml::UnknownKeys unknown_keys{};

    bool operator==(const Complexity&) const = default;
};

// A file for the agent to look at, and how much it matters.
struct ContextFile {
    std::string path;
    FileRelevance relevance = FileRelevance::Required;
    std::optional<std::string> description;
    yaml::UnknownKeys unknown_keys{};

    bool operator==(const ContextFile&) const = default;
};

struct VerificationCommand {
    std::string command;
    // Empty optional means that no output was stated, which is not the same as expecting empty
    // output.
    std::optional<std::string> expected_output;
    std::optional<std::string> description;
    yaml::UnknownKeys unknown_keys{};

    bool operator==(const VerificationCommand&) const = default;
};

struct VerificationFileCheck {
    std::string path;
    // Set to false, the entry states that the path should not exist.
    bool exists = true;
    // Stays empty when nothing is asked of the content.
    std::vector<std::string> contains;
    yaml::UnknownKeys unknown_keys{};

    bool operator==(const VerificationFileCheck&) const = default;
};

struct VerificationTest {
    std::string file;
    std::vector<std::string> names;
    // Starts as true here and in verification_test_record, so leaving it out is the strict choice.
    bool must_pass = true;
    yaml::UnknownKeys unknown_keys{};

    bool operator==(const VerificationTest&) const = default;
};

// The lists keep their order, and == compares them in that order: the same commands in another
// order make an unequal record.
struct Verification {
    std::vector<VerificationCommand> commands;
    std::vector<VerificationFileCheck> file_checks;
    std::vector<VerificationTest> tests;
    yaml::UnknownKeys unknown_keys{};

    bool operator==(const Verification&) const = default;
};

// What one agent leaves for the next.
struct Handoff {
    std::optional<std::string> previous_agent;
    std::optional<std::string> notes;
    // Empty when there were none; unlike the texts above, it does not tell "none" from "not said".
    std::vector<std::string> blockers_encountered;
    yaml::UnknownKeys unknown_keys{};

    bool operator==(const Handoff&) const = default;
};

struct AiAgentSupport {
    std::optional<std::string> prompt_context;
    std::vector<std::string> recommended_skills;
    std::optional<std::string> implementation_notes;
    std::optional<Complexity> complexity;
    std::vector<ContextFile> context_files;
    // Without a value when the block is absent. A Verification with three empty lists is a
    // different state and compares unequal to it.
    std::optional<Verification> verification;
    std::optional<Handoff> handoff;
    std::vector<std::string> knowledge_packs;
    yaml::UnknownKeys unknown_keys{};

    bool operator==(const AiAgentSupport&) const = default;
};

// One entry of an item's agent activity log.
struct AgentActivity {
    // Default-made entries carry 1970-01-01T00:00:00Z, so code that builds one must set the time
    // itself.
    Timestamp timestamp;
    std::string agent_id;
    // Started is just the value of an entry made in code; the reader requires the key.
    AgentAction action = AgentAction::Started;
    std::optional<std::string> message;
    // Optional so that an unknown duration is not mistaken for zero minutes.
    std::optional<std::int32_t> duration_minutes;
    std::vector<std::string> files_modified;
    std::vector<std::string> commits;
    yaml::UnknownKeys unknown_keys{};

    bool operator==(const AgentActivity&) const = default;
};

// Each function reads one node of its type and returns either the record or the read error, so
// test the result before using the value.
Result<AiAgentSupport, yaml::ReadError> deserialize_ai_agent_support(const yaml::Node& node);
Result<Complexity, yaml::ReadError> deserialize_complexity(const yaml::Node& node);
Result<ContextFile, yaml::ReadError> deserialize_context_file(const yaml::Node& node);
Result<Verification, yaml::ReadError> deserialize_verification(const yaml::Node& node);
Result<VerificationCommand, yaml::ReadError> deserialize_verification_command(
    const yaml::Node& node);
Result<VerificationFileCheck, yaml::ReadError> deserialize_verification_file_check(
    const yaml::Node& node);
Result<VerificationTest, yaml::ReadError> deserialize_verification_test(const yaml::Node& node);
Result<Handoff, yaml::ReadError> deserialize_handoff(const yaml::Node& node);
Result<AgentActivity, yaml::ReadError> deserialize_agent_activity(const yaml::Node& node);

// These return references to shared tables that live until the program ends; bind them by
// reference.
const yaml::RecordReader<Complexity>& complexity_record();
const yaml::RecordReader<ContextFile>& context_file_record();
const yaml::RecordReader<VerificationCommand>& verification_command_record();
const yaml::RecordReader<VerificationFileCheck>& verification_file_check_record();
const yaml::RecordReader<VerificationTest>& verification_test_record();
const yaml::RecordReader<Verification>& verification_record();
const yaml::RecordReader<Handoff>& handoff_record();
const yaml::RecordReader<AiAgentSupport>& ai_agent_support_record();
const yaml::RecordReader<AgentActivity>& agent_activity_record();

}  // namespace varnolith

// These stand outside the namespace, hence the full names. A new record type needs its struct, its
// record function and a line here.
VARNOLITH_YAML_RECORD(varnolith::Complexity, varnolith::complexity_record);
VARNOLITH_YAML_RECORD(varnolith::ContextFile, varnolith::context_file_record);
VARNOLITH_YAML_RECORD(varnolith::VerificationCommand, varnolith::verification_command_record);
VARNOLITH_YAML_RECORD(varnolith::VerificationFileCheck, varnolith::verification_file_check_record);
VARNOLITH_YAML_RECORD(varnolith::VerificationTest, varnolith::verification_test_record);
VARNOLITH_YAML_RECORD(varnolith::Verification, varnolith::verification_record);
VARNOLITH_YAML_RECORD(varnolith::Handoff, varnolith::handoff_record);
VARNOLITH_YAML_RECORD(varnolith::AiAgentSupport, varnolith::ai_agent_support_record);
VARNOLITH_YAML_RECORD(varnolith::AgentActivity, varnolith::agent_activity_record);
