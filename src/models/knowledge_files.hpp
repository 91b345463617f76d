#pragma once

// Building the file records of a knowledge pack's manifest. The current time is passed in, so
// callers take it from the application's clock.

#include <cstdint>
#include <string>

#include "models/project/knowledge_manifest.hpp"
#include "models/time.hpp"

namespace varnolith {

// A new record with a fresh UUID, no media type, and both timestamps `now`.
KnowledgeFile new_knowledge_file(std::string name, std::string filename, std::uint64_t size_bytes,
                                 Timestamp now);

KnowledgeFile set_knowledge_file_mime_type(KnowledgeFile file, std::string mime_type);

// Appends the record and moves the pack's `updated_at` to `now`.
void add_knowledge_file_to_manifest(KnowledgeManifest& manifest, KnowledgeFile file, Timestamp now);

}  // namespace varnolith
