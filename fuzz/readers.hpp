/*
 * Runs one input text through one YAML document reader and throws the parsed value away, so what
 * matters is that parsing and error formatting finish normally. The template turns each document
 * type into a plain function with one shared signature, which lets a single table hold them all
 * and a caller pick one by index.
 */
#pragma once

#include <string_view>
#include <vector>

#include "models/metadata.hpp"
#include "models/project/app_data.hpp"
#include "models/project/knowledge_manifest.hpp"
#include "models/project/project.hpp"
#include "models/project/project_lists.hpp"
#include "models/project/statuses.hpp"
#include "models/project/terminals.hpp"
#include "models/work_items/bug.hpp"
#include "models/work_items/epic.hpp"
#include "models/work_items/flow.hpp"
#include "models/work_items/issue.hpp"
#include "models/yaml/read_document.hpp"
#include "models/yaml/yaml_value.hpp"

namespace varnolith::fuzz {

using DocumentReaderFn = void (*)(std::string_view text);

template <class T>
void read_as(std::string_view text) {
    auto r = read_yaml_document(text, [](const yaml::Node& n) { return yaml::Reader<T>::read(n); });
    // Formatting the error runs the message code on odd input too; the cast marks the text as
    // deliberately unused.
    if (!r) (void)r.error().display();
}

// Every document reader; new document kinds are added here.
inline const std::vector<DocumentReaderFn>& document_readers() {
    // Position matters: the caller takes its first byte modulo the size. With 16 entries, byte 18
    // gives index 2, IssueFile. Inserting or reordering entries makes existing corpus inputs reach
    // other readers.
    static const std::vector<DocumentReaderFn> readers = {
        &read_as<YamlValue>,
        &read_as<VarnolithMetadata>,
        &read_as<IssueFile>,
        &read_as<BugFile>,
        &read_as<EpicFile>,
        &read_as<FlowFile>,
        &read_as<ProjectFile>,
        &read_as<StatusConfig>,
        &read_as<LabelsFile>,
        &read_as<ChannelsFile>,
        &read_as<SprintsFile>,
        &read_as<AssigneesFile>,
        &read_as<ProjectTerminalsFile>,
        &read_as<AgentTemplatesFile>,
        &read_as<AppDataFile>,
        &read_as<KnowledgeManifest>,
    };
    return readers;
}

}  // namespace varnolith::fuzz
