#include "storage/document_files.hpp"

#include <fstream>
#include <vector>

#include "models/yaml/text_form.hpp"
#include "storage/layout.hpp"

namespace varnolith {
namespace {

StorageError too_large() {
    return StorageError::invalid_structure("File exceeds maximum size of " +
                                           std::to_string(max_document_bytes) + " bytes");
}

}  // namespace

Result<std::string, StorageError> read_document_text(const std::filesystem::path& file) {
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (ec || !std::filesystem::exists(status)) return Unexpected{StorageError::path_not_found(file)};
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) return Unexpected{StorageError::io(ec)};
    if (size > max_document_bytes) return Unexpected{too_large()};

    std::ifstream in(file, std::ios::binary);
    if (!in) return Unexpected{StorageError::io(std::error_code(errno, std::system_category()))};
    // Read to the end: a file that grew past the limit after the size check is refused too.
    std::string text;
    text.reserve(static_cast<std::size_t>(size));
    std::vector<char> chunk(64 * 1024);
    while (in) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        text.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
        if (text.size() > max_document_bytes) return Unexpected{too_large()};
    }
    if (in.bad()) return Unexpected{StorageError::io_message("failed to read the file")};
    if (!yaml::is_valid_utf8(text))
        return Unexpected{StorageError::io_message("stream did not contain valid UTF-8")};
    return text;
}

Result<void, StorageError> ensure_parent_folder(const std::filesystem::path& file) {
    const std::filesystem::path parent = file.parent_path();
    if (parent.empty()) return {};
    std::error_code ec;
    const auto status = std::filesystem::status(parent, ec);
    if (!ec && std::filesystem::exists(status)) return {};
    std::filesystem::create_directories(parent, ec);
    if (ec) return Unexpected{StorageError::io(ec)};
    return {};
}

Result<void, StorageError> save_document_text(const std::filesystem::path& file,
                                              std::string_view text, WriteMode mode) {
    if (auto ok = ensure_parent_folder(file); !ok) return ok;
    return write_file_atomically(file, text, mode);
}

Result<void, StorageError> save_document_text(const std::filesystem::path& file,
                                              const Result<std::string, yaml::EmitError>& text,
                                              WriteMode mode) {
    if (auto ok = ensure_parent_folder(file); !ok) return ok;
    if (!text) return Unexpected{StorageError::yaml(text.error().message)};
    return write_file_atomically(file, *text, mode);
}

Result<std::filesystem::path, StorageError> create_backup_copy(const std::filesystem::path& file) {
    std::filesystem::path copy = file;
    copy.replace_extension("yaml.bak");
    std::error_code ec;
    std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
        return Unexpected{StorageError::backup_failed("failed to create backup at " +
                                                      display_path(copy) + ": " +
                                                      StorageError::io(ec).text)};
    }
    return copy;
}

}  // namespace varnolith
