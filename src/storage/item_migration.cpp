/*
 * Repairs one item file in place. The text is parsed into a generic tree, the repair edits that
 * tree, and if something changed the text as read is written to a backup before the tree is
 * serialised over the original. A document that does not parse, carries a tag or needs no repair
 * gives a default result and leaves the file untouched, while a failure to read, back up,
 * serialise or write is returned as an error. Both writes go beneath a data folder worked out from
 * the file's own path, so that path must have the expected depth.
 */
#include "storage/item_migration.hpp"

#include <array>
#include <string_view>
#include <vector>

#include "models/yaml/read_document.hpp"
#include "models/yaml/scalar.hpp"
#include "models/yaml/write.hpp"
#include "models/yaml/yaml_value.hpp"
#include "storage/beneath.hpp"
#include "storage/document_files.hpp"
#include "storage/layout.hpp"

namespace varnolith {
namespace {

constexpr std::string_view details_change =
    "converted additional_details from string to struct (moved to notes field)";

// Compares the text after the last dot, case included: "PQ-1.yaml" passes, ".yaml" fails because
// its dot is at 0, and "PQ-1.yaml.bak" fails because it ends in "bak", which keeps backups from
// being migrated themselves.
bool has_yaml_extension(const std::filesystem::path& file) {
    const std::string name = file.filename().native();
    if (name.empty() || name == "." || name == "..") return false;
    const std::size_t dot = name.rfind('.');
    return dot != std::string::npos && dot != 0 && name.substr(dot + 1) == "yaml";
}

struct ParsedItem {
    YamlValue root;
    // Tags cannot be written back, so a document with any tag is never rewritten: the tag (and
    // what it means to the reader) would be lost.
    bool tagged = false;
};

std::optional<ParsedItem> parse_generic(std::string_view text) {
    auto parsed =
        read_yaml_document(text, [](const yaml::Node& root) -> Result<ParsedItem, yaml::ReadError> {
            auto value = yaml::read_yaml_value(root);
            if (!value) return Unexpected{std::move(value).error()};
            bool tagged = false;
            // The events cover the whole document, so a tag outside the item's mapping counts too.
            for (const yaml::Event& event : root.state().doc().events)
                tagged |= event.tag_size != 0;
            return ParsedItem{std::move(*value), tagged};
        });
    if (!parsed) return std::nullopt;
    return std::move(*parsed);
}

// Returns a pointer into the mapping so that the caller can edit the value in place; adding
// entries to that mapping may invalidate it. With duplicate keys the first one wins.
YamlValue* find_entry(YamlValue& mapping, std::string_view key) {
    if (mapping.kind != YamlValue::Kind::Mapping) return nullptr;
    for (YamlEntry& entry : mapping.entries) {
        if (entry.key.kind == YamlValue::Kind::Scalar && entry.key.characters == key)
            return &entry.value;
    }
    return nullptr;
}

// The item's mapping: under the first of these keys that the document has.
YamlValue* find_item(YamlValue& root) {
    for (std::string_view kind : std::array<std::string_view, 3>{"issue", "bug", "epic"}) {
        if (YamlValue* item = find_entry(root, kind)) return item;
    }
    return nullptr;
}

// A quoted scalar is text whatever it looks like; an unquoted one must also classify as text, so
// values of other kinds are not moved into notes.
bool is_plain_text(const YamlValue& value) {
    if (value.kind != YamlValue::Kind::Scalar) return false;
    return !value.plain ||
           yaml::classify_plain(value.characters).kind == yaml::PlainScalar::Kind::Text;
}

// Applies every known repair to the document; returns the descriptions of those made.
std::vector<std::string> repair(YamlValue& root) {
    std::vector<std::string> changes;
    YamlValue* item = find_item(root);
    if (!item) return changes;
    YamlValue* details = find_entry(*item, "additional_details");
    if (details && is_plain_text(*details)) {
        // `additional_details: abc` becomes a mapping with the single entry `notes: abc`. The old
        // value is copied into the block before the block replaces it. A second run finds a
        // mapping here, not a scalar, and changes nothing.
        YamlValue block;
        block.kind = YamlValue::Kind::Mapping;
        block.entries.push_back({YamlValue::plain_scalar("notes"), *details});
        *details = std::move(block);
        changes.emplace_back(details_change);
    }
    return changes;
}

// An item file lies at `<data>/<channel folder>/<kind folder>/<name>`: the data folder, and the
// file below it, where the backup and the rewrite go without passing a link.
struct ItemPlace {
    std::filesystem::path data;
    std::filesystem::path relative;
};

// Works on the path's text alone: `/p/data/general/issue/PQ-1.yaml` gives data `/p/data` and
// relative `general/issue/PQ-1.yaml`.
ItemPlace place_of(const std::filesystem::path& file) {
    const std::filesystem::path kind = file.parent_path();
    const std::filesystem::path channel = kind.parent_path();
    return {channel.parent_path(), channel.filename() / kind.filename() / file.filename()};
}

std::string join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string out;
    for (const std::string& part : parts) {
        if (!out.empty()) out += separator;
        out += part;
    }
    return out;
}

}  // namespace

Result<ItemMigration, StorageError> migrate_item_file(const std::filesystem::path& file) {
    if (!has_yaml_extension(file)) return ItemMigration{};
    auto text = read_document_text(file);
    if (!text) return Unexpected{std::move(text).error()};
    std::optional<ParsedItem> parsed = parse_generic(*text);
    if (!parsed || parsed->tagged) return ItemMigration{};
    const std::vector<std::string> changes = repair(parsed->root);
    if (changes.empty()) return ItemMigration{};
    const ItemPlace place = place_of(file);
    // The opened folder is not used afterwards; the call makes a folder that cannot be opened an
    // early error, before a backup is attempted.
    if (auto folder =
            open_folder_beneath(place.data, place.relative.parent_path(), MissingFolders::Fail);
        !folder)
        return Unexpected{std::move(folder).error()};

    std::filesystem::path backup = place.relative;
    // The new extension has two parts, so "PQ-1.yaml" becomes "PQ-1.yaml.bak" beside the original.
    backup.replace_extension("yaml.bak");
    // Must come before the rewrite: if the copy fails, the function returns with the item file
    // unchanged.
    if (auto copied = write_file_beneath(place.data, backup, *text); !copied) {
        return Unexpected{StorageError::backup_failed("failed to create backup at " +
                                                      display_path(place.data / backup) + ": " +
                                                      copied.error().text)};
    }
    // A failure here leaves the item file as it was, with the backup already written.
    auto repaired = yaml::to_yaml_text(parsed->root);
    if (!repaired) return Unexpected{StorageError::yaml(repaired.error().message)};
    if (auto written = write_file_beneath(place.data, place.relative, *repaired); !written)
        return Unexpected{std::move(written).error()};
    return ItemMigration{place.data / backup, join(changes, "; "), true};
}

InvalidItemFile make_invalid_item_file(std::filesystem::path path, std::string item_type,
                                       const StorageError& error) {
    return InvalidItemFile{std::move(path), std::move(item_type), error.display()};
}

}  // namespace varnolith
