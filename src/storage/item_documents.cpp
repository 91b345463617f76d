/*
 * Loads the three kinds of work item through one template, which takes the document type, its
 * reader and the member holding the item. Each public function only fills in those three.
 */
#include "storage/item_documents.hpp"

#include "storage/document_files.hpp"
#include "storage/paths.hpp"

namespace varnolith {
namespace {

template <class Document, auto Reader, auto Item>
Result<Document, StorageError> load_item_document(const std::filesystem::path& file) {
    auto document = load_document(file, [](const yaml::Node& n) { return Reader(n); });
    if (!document) return document;
    // Runs after the parse because the id comes from the document's content, not from the name of
    // the file being read.
    if (auto ok = check_plain_component(((*document).*Item).id, "Item id"); !ok)
        return Unexpected{std::move(ok).error()};
    return document;
}

}  // namespace

Result<IssueFile, StorageError> load_issue_file(const std::filesystem::path& file) {
    return load_item_document<IssueFile, deserialize_issue_file, &IssueFile::issue>(file);
}

Result<BugFile, StorageError> load_bug_file(const std::filesystem::path& file) {
    return load_item_document<BugFile, deserialize_bug_file, &BugFile::bug>(file);
}

Result<EpicFile, StorageError> load_epic_file(const std::filesystem::path& file) {
    return load_item_document<EpicFile, deserialize_epic_file, &EpicFile::epic>(file);
}

}  // namespace varnolith
