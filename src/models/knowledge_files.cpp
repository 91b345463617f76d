/*
 * Builds and extends manifest records purely in memory; saving the changed manifest is left to the
 * caller.
 */
#include "models/knowledge_files.hpp"

#include "models/uuid.hpp"

namespace varnolith {

KnowledgeFile new_knowledge_file(std::string name, std::string filename, std::uint64_t size_bytes,
                                 Timestamp now) {
    KnowledgeFile file;
    file.id = new_uuid_v4();
    file.name = std::move(name);
    file.filename = std::move(filename);
    file.size_bytes = size_bytes;
    file.created_at = now;
    file.updated_at = now;
    return file;
}

// Works on its own copy of the record, so the caller must keep the returned one.
KnowledgeFile set_knowledge_file_mime_type(KnowledgeFile file, std::string mime_type) {
    file.mime_type = std::move(mime_type);
    return file;
}

void add_knowledge_file_to_manifest(KnowledgeManifest& manifest, KnowledgeFile file,
                                    Timestamp now) {
    // Appends without looking for an equal id or filename.
    manifest.files.push_back(std::move(file));
    manifest.pack.updated_at = now;
}

}  // namespace varnolith
