#pragma once

// Reading and writing whole YAML documents: the size limit on reading, the folder creation and
// atomic replacement on writing, and the backup taken before a repaired file is rewritten.

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "base/result.hpp"
#include "models/yaml/emitter.hpp"
#include "models/yaml/read_document.hpp"
#include "storage/atomic_write.hpp"
#include "storage/storage_error.hpp"

namespace varnolith {

// The whole file as UTF-8 text. A missing file is PathNotFound; a file above
// `max_document_bytes` is refused with "File exceeds maximum size of 10485760 bytes" before
// anything is read.
Result<std::string, StorageError> read_document_text(const std::filesystem::path& file);

// Reads one document with `reader` (a function of the root node).
template <class DocumentReader>
auto load_document(const std::filesystem::path& file, DocumentReader&& reader)
    -> Result<typename decltype(reader(std::declval<const yaml::Node&>()))::value_type,
              StorageError> {
    auto text = read_document_text(file);
    if (!text) return Unexpected{std::move(text).error()};
    auto document = read_yaml_document(*text, std::forward<DocumentReader>(reader));
    if (!document) return Unexpected{StorageError::yaml(document.error().display())};
    return std::move(*document);
}

// Creates the file's folder with its parents when it cannot be examined.
Result<void, StorageError> ensure_parent_folder(const std::filesystem::path& file);

// The save rule: the parent folder is created, then the text replaces the file in one step.
Result<void, StorageError> save_document_text(const std::filesystem::path& file,
                                              std::string_view text,
                                              WriteMode mode = WriteMode::Replace);

// Strings would convert to both the text and the writer's result: these pick the text.
inline Result<void, StorageError> save_document_text(const std::filesystem::path& file,
                                                     const std::string& text,
                                                     WriteMode mode = WriteMode::Replace) {
    return save_document_text(file, std::string_view(text), mode);
}
inline Result<void, StorageError> save_document_text(const std::filesystem::path& file,
                                                     const char* text,
                                                     WriteMode mode = WriteMode::Replace) {
    return save_document_text(file, std::string_view(text), mode);
}

// As above, from a writer's result; a writer's failure is a YAML error and nothing is written.
Result<void, StorageError> save_document_text(const std::filesystem::path& file,
                                              const Result<std::string, yaml::EmitError>& text,
                                              WriteMode mode = WriteMode::Replace);

// The save rule for a document below a root folder (a project's data folder): the folders on
// the way are created and entered without following links (see beneath.hpp).
Result<void, StorageError> save_document_beneath(const std::filesystem::path& root,
                                                 const std::filesystem::path& relative,
                                                 const Result<std::string, yaml::EmitError>& text,
                                                 WriteMode mode = WriteMode::Replace);

// Copies the file to the same name with its extension replaced by "yaml.bak" (ISS-12.yaml ->
// ISS-12.yaml.bak), replacing an earlier copy. Returns the copy's path.
Result<std::filesystem::path, StorageError> create_backup_copy(const std::filesystem::path& file);

}  // namespace varnolith
