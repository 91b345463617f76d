#pragma once

// A knowledge pack's manifest.yaml: the pack and the list of its files. Nothing is checked against
// the disk here; the pack's folder and `files` folder are the storage layer's business.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "models/metadata.hpp"
#include "models/time.hpp"
#include "models/yaml/record.hpp"

namespace varnolith {

struct KnowledgePack {
    std::string id;  // also the name of the pack's folder
    std::string name;
    std::optional<std::string> description;
    std::vector<std::string> tags;
    std::optional<std::string> channel_id;
    Timestamp created_at;
    Timestamp updated_at;

    bool operator==(const KnowledgePack&) const = default;
};

struct KnowledgeFile {
    std::string id;
    std::string name;
    std::string filename;  // name of the stored file in the pack's `files` folder
    std::optional<std::string> mime_type;
    std::uint64_t size_bytes = 0;
    Timestamp created_at;
    Timestamp updated_at;

    bool operator==(const KnowledgeFile&) const = default;
};

struct KnowledgeManifest {
    std::optional<VarnolithMetadata> varnolith;
    KnowledgePack pack;
    std::vector<KnowledgeFile> files;

    bool operator==(const KnowledgeManifest&) const = default;
};

Result<KnowledgePack, yaml::ReadError> deserialize_knowledge_pack(const yaml::Node& node);
Result<KnowledgeFile, yaml::ReadError> deserialize_knowledge_file(const yaml::Node& node);
Result<KnowledgeManifest, yaml::ReadError> deserialize_knowledge_manifest(const yaml::Node& node);

const yaml::RecordReader<KnowledgePack>& knowledge_pack_record();
const yaml::RecordReader<KnowledgeFile>& knowledge_file_record();
const yaml::RecordReader<KnowledgeManifest>& knowledge_manifest_record();

}  // namespace varnolith

VARNOLITH_YAML_RECORD(varnolith::KnowledgePack, varnolith::knowledge_pack_record);
VARNOLITH_YAML_RECORD(varnolith::KnowledgeFile, varnolith::knowledge_file_record);
VARNOLITH_YAML_RECORD(varnolith::KnowledgeManifest, varnolith::knowledge_manifest_record);
