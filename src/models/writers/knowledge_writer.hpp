#pragma once

// A knowledge pack's manifest.yaml. The header is written as the manifest holds it: the storage
// layer gives a manifest without one a fresh header before writing.

#include "models/metadata_writer.hpp"
#include "models/project/knowledge_manifest.hpp"
#include "models/yaml/write.hpp"

namespace varnolith {

const yaml::RecordWriter<KnowledgePack>& knowledge_pack_writer();
const yaml::RecordWriter<KnowledgeFile>& knowledge_file_writer();
const yaml::RecordWriter<KnowledgeManifest>& knowledge_manifest_writer();

yaml::YamlText knowledge_manifest_to_yaml(const KnowledgeManifest& manifest);

}  // namespace varnolith

VARNOLITH_YAML_WRITER(varnolith::KnowledgePack, varnolith::knowledge_pack_writer);
VARNOLITH_YAML_WRITER(varnolith::KnowledgeFile, varnolith::knowledge_file_writer);
VARNOLITH_YAML_WRITER(varnolith::KnowledgeManifest, varnolith::knowledge_manifest_writer);
