/*
 * Reads a project's saved terminals and the application's terminal templates. Each file record
 * pairs an optional header with a list of smaller records, and the terminals file adds the id
 * counter and the active terminal. The `deserialize_*` functions only pick the shared reader for
 * their type and return its result. Colour and icon have the same fallbacks for terminals and
 * templates, stated here and again in the member initializers, so a change touches both.
 */
#include "models/project/terminals.hpp"

namespace varnolith {

const yaml::RecordReader<TerminalMeta>& terminal_meta_record() {
    using R = TerminalMeta;
    // `title` has no key: a running terminal's title is not configuration.
    static const yaml::RecordReader<R> reader(
        "TerminalMeta", {
                            yaml::required<&R::id>("id"),
                            yaml::required<&R::name>("name"),
                            yaml::optional<&R::shell>("shell"),
                            yaml::optional<&R::working_directory>("working_directory"),
                            yaml::defaulted<&R::colour, TerminalColour::Blue>("colour"),
                            yaml::defaulted<&R::icon, TerminalIcon::Coding>("icon"),
                        });
    return reader;
}

const yaml::RecordReader<ProjectTerminalsFile>& project_terminals_file_record() {
    using R = ProjectTerminalsFile;
    // An empty document gives counter 0, no terminals and no active one. `active_id` is optional
    // rather than defaulted to 0, because 0 can be a real id: it is the one a fresh counter hands
    // out first.
    static const yaml::RecordReader<R> reader("ProjectTerminalsFile",
                                              {
                                                  yaml::optional<&R::varnolith>("varnolith"),
                                                  yaml::defaulted<&R::id_counter>("id_counter"),
                                                  yaml::defaulted<&R::terminals>("terminals"),
                                                  yaml::optional<&R::active_id>("active_id"),
                                              });
    return reader;
}

const yaml::RecordReader<AgentTemplate>& agent_template_record() {
    using R = AgentTemplate;
    // Both timestamps are required, as no fallback would be a true time. `shell` may be absent,
    // and then the template has no command, which differs from an empty one.
    static const yaml::RecordReader<R> reader(
        "AgentTemplate", {
                             yaml::required<&R::id>("id"),
                             yaml::required<&R::name>("name"),
                             yaml::defaulted<&R::colour, TerminalColour::Blue>("colour"),
                             yaml::defaulted<&R::icon, TerminalIcon::Coding>("icon"),
                             yaml::optional<&R::shell>("shell"),
                             yaml::required<&R::created_at>("created_at"),
                             yaml::required<&R::updated_at>("updated_at"),
                         });
    return reader;
}

const yaml::RecordReader<AgentTemplatesFile>& agent_templates_file_record() {
    using R = AgentTemplatesFile;
    // Neither key is required, so an empty document reads as a file without templates.
    static const yaml::RecordReader<R> reader(
        "AgentTemplatesFile",
        {yaml::optional<&R::varnolith>("varnolith"), yaml::defaulted<&R::templates>("templates")});
    return reader;
}

// The result has no `title`, whatever the node holds, since the table has no such key; code that
// reloads a running terminal's record must carry the title over itself.
Result<TerminalMeta, yaml::ReadError> deserialize_terminal_meta(const yaml::Node& node) {
    return terminal_meta_record().read(node);
}

Result<ProjectTerminalsFile, yaml::ReadError> deserialize_project_terminals_file(
    const yaml::Node& node) {
    return project_terminals_file_record().read(node);
}

Result<AgentTemplate, yaml::ReadError> deserialize_agent_template(const yaml::Node& node) {
    return agent_template_record().read(node);
}

Result<AgentTemplatesFile, yaml::ReadError> deserialize_agent_templates_file(
    const yaml::Node& node) {
    return agent_templates_file_record().read(node);
}

}  // namespace varnolith
