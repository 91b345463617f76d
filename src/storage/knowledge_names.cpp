/*
 * Turns a name given by a user or a source file into the name a pack stores it under, and derives
 * a media type from such a name. Cleaning comes first, numbering follows when the cleaned name is
 * taken, and the type is looked up by extension. The functions keep no state and do not touch the
 * disk.
 */
#include "storage/knowledge_names.hpp"

#include <array>
#include <utility>

#include "models/text_helpers.hpp"
#include "storage/new_file_names.hpp"

namespace varnolith {
namespace {

constexpr std::string_view replaced_characters = "\"*/:<>?\\|";

// Keys are lower case and have no dot, because the lookup lowers the extension first. Keep the
// array size equal to the number of rows: a spare row would be an empty pair that matches a name
// ending in a dot.
constexpr std::array<std::pair<std::string_view, std::string_view>, 35> mime_types{{
    {"md", "text/markdown"},
    {"markdown", "text/markdown"},
    {"txt", "text/plain"},
    {"json", "application/json"},
    {"yaml", "application/x-yaml"},
    {"yml", "application/x-yaml"},
    {"toml", "application/toml"},
    {"xml", "application/xml"},
    {"html", "text/html"},
    {"htm", "text/html"},
    {"css", "text/css"},
    {"js", "application/javascript"},
    {"ts", "application/typescript"},
    {"rs", "text/x-rust"},
    {"py", "text/x-python"},
    {"rb", "text/x-ruby"},
    {"go", "text/x-go"},
    {"java", "text/x-java"},
    {"c", "text/x-c"},
    {"h", "text/x-c"},
    {"cpp", "text/x-c++"},
    {"cc", "text/x-c++"},
    {"cxx", "text/x-c++"},
    {"hpp", "text/x-c++"},
    {"sh", "text/x-shellscript"},
    {"bash", "text/x-shellscript"},
    {"sql", "application/sql"},
    {"csv", "text/csv"},
    {"pdf", "application/pdf"},
    {"png", "image/png"},
    {"jpg", "image/jpeg"},
    {"jpeg", "image/jpeg"},
    {"gif", "image/gif"},
    {"svg", "image/svg+xml"},
    {"webp", "image/webp"},
}};

}  // namespace

std::string text_file_name(std::string_view name) {
    std::string stored(trim_unicode(name));
    for (char& c : stored)
        if (replaced_characters.find(c) != std::string_view::npos) c = '_';
    // Any dot counts, so "v1.2 notes" gets no ".txt", while "a/b" becomes "a_b.txt".
    if (stored.find('.') == std::string::npos) stored += ".txt";
    return stored;
}

std::string mime_type_for_extension(std::string_view stored_name) {
    const std::size_t dot = stored_name.rfind('.');
    const std::string_view extension =
        dot == std::string_view::npos ? stored_name : stored_name.substr(dot + 1);
    const std::string lowered = to_lower_unicode(extension);
    for (const auto& [known, type] : mime_types)
        if (known == lowered) return std::string(type);
    return "application/octet-stream";
}

std::string numbered_stored_name(const std::string& name, unsigned number) {
    const std::size_t dot = name.rfind('.');
    // A dot at the start is not an extension's: ".txt" becomes ".txt-2" rather than "-2.txt".
    if (dot == std::string::npos || dot == 0) return join_numbered(name, {}, number);
    const std::string_view whole(name);
    // The dot stays with the second half: "notes.txt" splits into "notes" and ".txt".
    return join_numbered(whole.substr(0, dot), whole.substr(dot), number);
}

}  // namespace varnolith
