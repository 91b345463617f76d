/*
 * Maps the YAML keys of the agent guidance records to the members they fill, with one table per
 * type. Each table sits in a function-local static that is built on the first call and shared from
 * then on, so readers in different source files do not depend on start-up order. The deserialize
 * functions hand a node to the table of their type and return its result as it is, errors
 * included. The tables name only the type's own keys; nested types such as Verification have
 * tables of their own, tied to them at the end of the header.
 */
#include "models/work_items/agent_guidance.hpp"

namespace varnolith {

// The string is the key in the file and the member pointer is where its value goes, so renaming a
// member leaves the file format alone while changing a string does not.
const yaml::RecordReader<Complexity>& complexity_record() {
    using R = Complexity;
    // Initialised once even when several threads make the first call together; the reference stays
    // good until the program ends.
    static const yaml::RecordReader<R> reader(
        "Complexity", {
                          yaml::defaulted<&R::level, ComplexityLevel::Simple>("level"),
                          yaml::optional<&R::reasoning>("reasoning"),
                          yaml::optional<&R::suggested_approach>("suggested_approach"),
                      });
    return reader;
}

// A context file needs its path. The fallback for relevance repeats the initialiser in the struct,
// so change both together, or a record read from YAML and one built in code will differ.
const yaml::RecordReader<ContextFile>& context_file_record() {
    using R = ContextFile;
    static const yaml::RecordReader<R> reader(
        "ContextFile", {
                           yaml::required<&R::path>("path"),
                           yaml::defaulted<&R::relevance, FileRelevance::Required>("relevance"),
                           yaml::optional<&R::description>("description"),
                       });
    return reader;
}

// Just the command is required. An absent expected output is kept apart from an empty one, since
// the member is an optional string.
const yaml::RecordReader<VerificationCommand>& verification_command_record() {
    using R = VerificationCommand;
    static const yaml::RecordReader<R> reader(
        "VerificationCommand", {
                                   yaml::required<&R::command>("command"),
                                   yaml::optional<&R::expected_output>("expected_output"),
                                   yaml::optional<&R::description>("description"),
                               });
    return reader;
}

// The fallback for exists is spelled out as true, as in the struct, so an entry with nothing but a
// path expects the file to be there.
const yaml::RecordReader<VerificationFileCheck>& verification_file_check_record() {
    using R = VerificationFileCheck;
    static const yaml::RecordReader<R> reader("VerificationFileCheck",
                                              {
                                                  yaml::required<&R::path>("path"),
                                                  yaml::defaulted<&R::exists, true>("exists"),
                                                  yaml::defaulted<&R::contains>("contains"),
                                              });
    return reader;
}

// As with the file checks, a bare entry takes the strict reading: must_pass falls back to true,
// and names starts as an empty list.
const yaml::RecordReader<VerificationTest>& verification_test_record() {
    using R = VerificationTest;
    static const yaml::RecordReader<R> reader("VerificationTest",
                                              {
                                                  yaml::required<&R::file>("file"),
                                                  yaml::defaulted<&R::names>("names"),
                                                  yaml::defaulted<&R::must_pass, true>("must_pass"),
                                              });
    return reader;
}

// None of the three lists is required, so a block that gives only tests is accepted.
const yaml::RecordReader<Verification>& verification_record() {
    using R = Verification;
    static const yaml::RecordReader<R> reader("Verification",
                                              {
                                                  yaml::defaulted<&R::commands>("commands"),
                                                  yaml::defaulted<&R::file_checks>("file_checks"),
                                                  yaml::defaulted<&R::tests>("tests"),
                                              });
    return reader;
}

// The two texts are optional, but the blockers are a defaulted list: an empty list already says
// that there are none.
const yaml::RecordReader<Handoff>& handoff_record() {
    using R = Handoff;
    static const yaml::RecordReader<R> reader(
        "Handoff", {
                       yaml::optional<&R::previous_agent>("previous_agent"),
                       yaml::optional<&R::notes>("notes"),
                       yaml::defaulted<&R::blockers_encountered>("blockers_encountered"),
                   });
    return reader;
}

// No key is required here. Single blocks are optional, so a missing verification stays distinct
// from one that is present but empty, while the lists are simply defaulted.
const yaml::RecordReader<AiAgentSupport>& ai_agent_support_record() {
    using R = AiAgentSupport;
    static const yaml::RecordReader<R> reader(
        "AiAgentSupport", {
                              yaml::optional<&R::prompt_context>("prompt_context"),
                              yaml::defaulted<&R::recommended_skills>("recommended_skills"),
                              yaml::optional<&R::implementation_notes>("implementation_notes"),
                              yaml::optional<&R::complexity>("complexity"),
                              yaml::defaulted<&R::context_files>("context_files"),
                              yaml::optional<&R::verification>("verification"),
                              yaml::optional<&R::handoff>("handoff"),
                              yaml::defaulted<&R::knowledge_packs>("knowledge_packs"),
                          });
    return reader;
}

// The timestamp, agent_id and action must be given. The struct starts action at Started, but that
// is no fallback for the file: an entry without an action does not count as started.
const yaml::RecordReader<AgentActivity>& agent_activity_record() {
    using R = AgentActivity;
    static const yaml::RecordReader<R> reader(
        "AgentActivity", {
                             yaml::required<&R::timestamp>("timestamp"),
                             yaml::required<&R::agent_id>("agent_id"),
                             yaml::required<&R::action>("action"),
                             yaml::optional<&R::message>("message"),
                             yaml::optional<&R::duration_minutes>("duration_minutes"),
                             yaml::defaulted<&R::files_modified>("files_modified"),
                             yaml::defaulted<&R::commits>("commits"),
                         });
    return reader;
}

// Uses the same table that the header ties to the type, so a block read directly and one read
// inside another record follow the same keys.
Result<AiAgentSupport, yaml::ReadError> deserialize_ai_agent_support(const yaml::Node& node) {
    return ai_agent_support_record().read(node);
}
// Reads the complexity block alone, without the AiAgentSupport around it.
Result<Complexity, yaml::ReadError> deserialize_complexity(const yaml::Node& node) {
    return complexity_record().read(node);
}
Result<ContextFile, yaml::ReadError> deserialize_context_file(const yaml::Node& node) {
    return context_file_record().read(node);
}
// The nested commands, file checks and tests are read along with it, through the tables above.
Result<Verification, yaml::ReadError> deserialize_verification(const yaml::Node& node) {
    return verification_record().read(node);
}
Result<VerificationCommand, yaml::ReadError> deserialize_verification_command(
    const yaml::Node& node) {
    return verification_command_record().read(node);
}
Result<VerificationFileCheck, yaml::ReadError> deserialize_verification_file_check(
    const yaml::Node& node) {
    return verification_file_check_record().read(node);
}
Result<VerificationTest, yaml::ReadError> deserialize_verification_test(const yaml::Node& node) {
    return verification_test_record().read(node);
}
Result<Handoff, yaml::ReadError> deserialize_handoff(const yaml::Node& node) {
    return handoff_record().read(node);
}
// Takes one entry of the log, not the whole list.
Result<AgentActivity, yaml::ReadError> deserialize_agent_activity(const yaml::Node& node) {
    return agent_activity_record().read(node);
}

}  // namespace varnolith
