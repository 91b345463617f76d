/*
 * Reads and writes the label, sprint and assignee lists, each kept in a YAML document of its own.
 * One template does the work: load parses a document and hands out its list, save wraps a list in
 * a new document and passes its YAML on to be written. The public functions only choose the
 * constant that binds file name, reader and list member, and for a save the matching YAML writer.
 * Nothing is cached between calls.
 */
#include "storage/list_files.hpp"

#include "models/writers/list_writers.hpp"
#include "storage/document_files.hpp"

namespace varnolith {
namespace {

// False both for a missing file and for one whose status cannot be read, so load answers either
// with an empty list and no error.
bool can_examine(const std::filesystem::path& file) {
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    return !ec && std::filesystem::exists(status);
}

// A list document: its file name, reader and the member holding the list.
template <class Document, class Item, auto Reader, std::vector<Item> Document::*List>
struct ListDocument {
    // A view, not a copy: the text must outlive the constant, as the literals and header constants
    // used below do.
    std::string_view file_name;

    Result<std::vector<Item>, StorageError> load(const std::filesystem::path& data_folder) const {
        const std::filesystem::path file = data_folder / file_name;
        // Asked first because any failure of load_document is passed on as an error, which a
        // missing file must not be.
        if (!can_examine(file)) return std::vector<Item>{};
        auto document = load_document(file, [](const yaml::Node& n) { return Reader(n); });
        if (!document) return Unexpected{std::move(document).error()};
        // Only the list leaves this function, moved out of a local that ends here. The header that
        // was read is dropped, and save writes a default one.
        return std::move((*document).*List);
    }

    template <class ToYaml>
    Result<void, StorageError> save(const std::filesystem::path& data_folder,
                                    const std::vector<Item>& list, ToYaml to_yaml) const {
        // Built from nothing but the header and the given list, with no merge with the file on
        // disk: a caller that changes one item must pass the others too.
        Document document;
        document.varnolith = default_metadata_header();
        document.*List = list;
        return save_document_beneath(data_folder, file_name, to_yaml(document));
    }
};

constexpr ListDocument<LabelsFile, Label, deserialize_labels_file, &LabelsFile::labels>
    labels_document{"labels.yaml"};
constexpr ListDocument<SprintsFile, Sprint, deserialize_sprints_file, &SprintsFile::sprints>
    sprints_document{"sprints.yaml"};
constexpr ListDocument<AssigneesFile, Assignee, deserialize_assignees_file,
                       &AssigneesFile::assignees>
    assignees_document{"assignees.yaml"};
// Same types and reader as labels.yaml, so a list loaded from one file can be saved to the other
// unchanged.
constexpr ListDocument<LabelsFile, Label, deserialize_labels_file, &LabelsFile::labels>
    own_labels_document{own_labels_file_name};
constexpr ListDocument<AssigneesFile, Assignee, deserialize_assignees_file,
                       &AssigneesFile::assignees>
    own_assignees_document{own_assignees_file_name};

}  // namespace

Result<std::vector<Label>, StorageError> load_labels(const std::filesystem::path& data_folder) {
    return labels_document.load(data_folder);
}

Result<std::vector<Sprint>, StorageError> load_sprints(const std::filesystem::path& data_folder) {
    return sprints_document.load(data_folder);
}

Result<std::vector<Assignee>, StorageError> load_assignees(
    const std::filesystem::path& data_folder) {
    return assignees_document.load(data_folder);
}

Result<void, StorageError> save_labels(const std::filesystem::path& data_folder,
                                       const std::vector<Label>& labels) {
    return labels_document.save(data_folder, labels, labels_file_to_yaml);
}

Result<void, StorageError> save_sprints(const std::filesystem::path& data_folder,
                                        const std::vector<Sprint>& sprints) {
    return sprints_document.save(data_folder, sprints, sprints_file_to_yaml);
}

Result<void, StorageError> save_assignees(const std::filesystem::path& data_folder,
                                          const std::vector<Assignee>& assignees) {
    return assignees_document.save(data_folder, assignees, assignees_file_to_yaml);
}

// Empty both when no own list was kept and when the kept one has no items; the result does not
// tell the two apart.
Result<std::vector<Label>, StorageError> load_own_labels(const std::filesystem::path& data_folder) {
    return own_labels_document.load(data_folder);
}

Result<std::vector<Assignee>, StorageError> load_own_assignees(
    const std::filesystem::path& data_folder) {
    return own_assignees_document.load(data_folder);
}

Result<void, StorageError> save_own_labels(const std::filesystem::path& data_folder,
                                           const std::vector<Label>& labels) {
    return own_labels_document.save(data_folder, labels, labels_file_to_yaml);
}

Result<void, StorageError> save_own_assignees(const std::filesystem::path& data_folder,
                                              const std::vector<Assignee>& assignees) {
    return own_assignees_document.save(data_folder, assignees, assignees_file_to_yaml);
}

}  // namespace varnolith
