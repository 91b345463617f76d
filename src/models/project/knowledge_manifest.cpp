/*
 * Reads a knowledge pack's manifest, with one reader for the whole document and one each for the
 * pack and a file record. The manifest reader holds the other two types as fields, so the
 * strictness of the inner records decides whether a whole manifest can be read. Each deserialize
 * function is a thin entry to one of these readers.
 */
#include "models/project/knowledge_manifest.hpp"

namespace varnolith {

// A pack without a description or channel keeps those members empty, which stays distinct from an
// empty string. Missing tags give an empty list.
const yaml::RecordReader<KnowledgePack>& knowledge_pack_record() {
    using R = KnowledgePack;
    static const yaml::RecordReader<R> reader("KnowledgePack",
                                              {
                                                  yaml::required<&R::id>("id"),
                                                  yaml::required<&R::name>("name"),
                                                  yaml::optional<&R::description>("description"),
                                                  yaml::defaulted<&R::tags>("tags"),
                                                  yaml::optional<&R::channel_id>("channel_id"),
                                                  yaml::required<&R::created_at>("created_at"),
                                                  yaml::required<&R::updated_at>("updated_at"),
                                              });
    return reader;
}

// The media type is the only key that may be missing, which matches records from
// new_knowledge_file, where it starts unset. The size is taken from the text and not compared with
// the stored file.
const yaml::RecordReader<KnowledgeFile>& knowledge_file_record() {
    using R = KnowledgeFile;
    static const yaml::RecordReader<R> reader("KnowledgeFile",
                                              {
                                                  yaml::required<&R::id>("id"),
                                                  yaml::required<&R::name>("name"),
                                                  yaml::required<&R::filename>("filename"),
                                                  yaml::optional<&R::mime_type>("mime_type"),
                                                  yaml::required<&R::size_bytes>("size_bytes"),
                                                  yaml::required<&R::created_at>("created_at"),
                                                  yaml::required<&R::updated_at>("updated_at"),
                                              });
    return reader;
}

// A manifest holding only a complete `pack` block reads with no header and an empty file list. The
// missing header stays missing here; default_metadata_header is not used to fill it.
const yaml::RecordReader<KnowledgeManifest>& knowledge_manifest_record() {
    using R = KnowledgeManifest;
    static const yaml::RecordReader<R> reader("KnowledgeManifest",
                                              {
                                                  yaml::optional<&R::varnolith>("varnolith"),
                                                  yaml::required<&R::pack>("pack"),
                                                  yaml::defaulted<&R::files>("files"),
                                              });
    return reader;
}

Result<KnowledgePack, yaml::ReadError> deserialize_knowledge_pack(const yaml::Node& node) {
    return knowledge_pack_record().read(node);
}

Result<KnowledgeFile, yaml::ReadError> deserialize_knowledge_file(const yaml::Node& node) {
    return knowledge_file_record().read(node);
}

Result<KnowledgeManifest, yaml::ReadError> deserialize_knowledge_manifest(const yaml::Node& node) {
    return knowledge_manifest_record().read(node);
}

}  // namespace varnolith
