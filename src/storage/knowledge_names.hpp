#pragma once

// The names a knowledge pack gives its stored files, and their media types.

#include <string>
#include <string_view>
#include <vector>

#include "models/project/knowledge_manifest.hpp"

namespace varnolith {

// Trimmed, with '"', '*', '/', ':', '<', '>', '?', '\' and '|' made '_', and ".txt" added when
// the result has no dot.
std::string text_file_name(std::string_view name);

// By the lower-cased text after the last dot (or the whole name); "application/octet-stream"
// when the extension is not known.
std::string mime_type_for_extension(std::string_view stored_name);

// `name` itself while no record of the pack stores that name and `taken` says it is free;
// otherwise "name-2.ext", "name-3.ext" ... (the number goes before the last dot).
template <class Taken>
std::string unique_stored_name(const std::string& name, const std::vector<KnowledgeFile>& files,
                               Taken&& taken);

std::string numbered_stored_name(const std::string& name, unsigned number);

template <class Taken>
std::string unique_stored_name(const std::string& name, const std::vector<KnowledgeFile>& files,
                               Taken&& taken) {
    auto used = [&](const std::string& candidate) {
        for (const KnowledgeFile& f : files)
            if (f.filename == candidate) return true;
        return taken(candidate);
    };
    if (!used(name)) return name;
    for (unsigned n = 2;; ++n) {
        std::string candidate = numbered_stored_name(name, n);
        if (!used(candidate)) return candidate;
    }
}

}  // namespace varnolith
