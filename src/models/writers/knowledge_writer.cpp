/*
 * Describes how a knowledge pack's manifest becomes YAML: an optional header, the pack, then its
 * files. The conversion function starts from the manifest type, and the pack and file tables
 * describe the records nested in it.
 */
#include "models/writers/knowledge_writer.hpp"

namespace varnolith {

const yaml::RecordWriter<KnowledgePack>& knowledge_pack_writer() {
    using P = KnowledgePack;
    static const yaml::RecordWriter<P> writer({
        yaml::always<&P::id>("id"),
        yaml::always<&P::name>("name"),
        yaml::omitted<&P::description>("description"),
        yaml::omitted<&P::tags>("tags"),
        yaml::omitted<&P::channel_id>("channel_id"),
        yaml::always<&P::created_at>("created_at"),
        yaml::always<&P::updated_at>("updated_at"),
    });
    return writer;
}

const yaml::RecordWriter<KnowledgeFile>& knowledge_file_writer() {
    using F = KnowledgeFile;
    // The size is written even when it is 0, while a missing mime_type leaves no key.
    static const yaml::RecordWriter<F> writer({
        yaml::always<&F::id>("id"),
        yaml::always<&F::name>("name"),
        yaml::always<&F::filename>("filename"),
        yaml::omitted<&F::mime_type>("mime_type"),
        yaml::always<&F::size_bytes>("size_bytes"),
        yaml::always<&F::created_at>("created_at"),
        yaml::always<&F::updated_at>("updated_at"),
    });
    return writer;
}

const yaml::RecordWriter<KnowledgeManifest>& knowledge_manifest_writer() {
    using M = KnowledgeManifest;
    // The files key has no omission rule, so a pack without files still gets it.
    static const yaml::RecordWriter<M> writer({
        yaml::omitted<&M::varnolith>("varnolith"),
        yaml::always<&M::pack>("pack"),
        yaml::always<&M::files>("files"),
    });
    return writer;
}

yaml::YamlText knowledge_manifest_to_yaml(const KnowledgeManifest& manifest) {
    // The header is not checked or filled in here; callers must set it beforehand if the document
    // needs one.
    return yaml::to_yaml_text(manifest);
}

}  // namespace varnolith
