/*
 * Maps saved terminals, terminal templates and the two files that hold them to YAML keys. Each
 * accessor builds its table once, in a local static, and hands out a reference to it. The two
 * functions at the end turn a whole file record into text without naming a writer, as the header
 * pairs each type with its accessor.
 */
#include "models/writers/terminal_writers.hpp"

namespace varnolith {

const yaml::RecordWriter<TerminalMeta>& terminal_meta_writer() {
    using T = TerminalMeta;
    static const yaml::RecordWriter<T> writer({
        yaml::always<&T::id>("id"),
        yaml::always<&T::name>("name"),
        yaml::always<&T::shell>("shell"),
        yaml::always<&T::working_directory>("working_directory"),
        yaml::always<&T::colour>("colour"),
        yaml::always<&T::icon>("icon"),
    });
    return writer;
}

// The counter and the list are written even when the list is empty, while `varnolith` and
// `active_id` appear just when present.
const yaml::RecordWriter<ProjectTerminalsFile>& project_terminals_file_writer() {
    using F = ProjectTerminalsFile;
    static const yaml::RecordWriter<F> writer({
        yaml::omitted<&F::varnolith>("varnolith"),
        yaml::always<&F::id_counter>("id_counter"),
        yaml::always<&F::terminals>("terminals"),
        yaml::omitted<&F::active_id>("active_id"),
    });
    return writer;
}

// `shell` may be left out here, unlike in a saved terminal, whose table writes it always.
const yaml::RecordWriter<AgentTemplate>& agent_template_writer() {
    using T = AgentTemplate;
    static const yaml::RecordWriter<T> writer({
        yaml::always<&T::id>("id"),
        yaml::always<&T::name>("name"),
        yaml::always<&T::colour>("colour"),
        yaml::always<&T::icon>("icon"),
        yaml::omitted<&T::shell>("shell"),
        yaml::always<&T::created_at>("created_at"),
        yaml::always<&T::updated_at>("updated_at"),
    });
    return writer;
}

const yaml::RecordWriter<AgentTemplatesFile>& agent_templates_file_writer() {
    using F = AgentTemplatesFile;
    static const yaml::RecordWriter<F> writer({
        yaml::omitted<&F::varnolith>("varnolith"),
        yaml::always<&F::templates>("templates"),
    });
    return writer;
}

yaml::YamlText project_terminals_to_yaml(const ProjectTerminalsFile& file) {
    return yaml::to_yaml_text(file);
}

yaml::YamlText agent_templates_to_yaml(const AgentTemplatesFile& file) {
    return yaml::to_yaml_text(file);
}

}  // namespace varnolith
