/*
 * Chooses at compile time how each type is dumped, through specialisations of Dump. dump_record
 * starts with an empty path; containers extend the path and hand each element to its own type's
 * Dump, until a leaf appends one line to the shared output string. Other record types can join by
 * specialising Dump for themselves, with child_path to name their fields.
 */
#pragma once

// The canonical dump of a record: one line per value, "path = value". Stable on purpose: people
// read it to debug a file an agent wrote, and tests compare it.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "models/time.hpp"

namespace varnolith {
// A forward declaration is enough, because the YamlValue dump takes a reference and its body is in
// dump.cpp.
struct YamlValue;
}

namespace varnolith::yaml {

// Appends "path = value\n".
void dump_line(std::string& out, const std::string& path, std::string_view value);
std::string child_path(const std::string& path, std::string_view key);
std::string dump_quoted(std::string_view text);
std::string dump_number(double value);
std::string dump_number(float value);

// The general template has no definition, so dumping a type without a specialisation fails to
// compile.
template <class T>
struct Dump;  // Dump<T>::dump(out, path, value)

// Defines Dump for a type whose value fits one line; the expression refers to the value as `v`.
#define VARNOLITH_DUMP_AS(Type, expression)                                          \
    template <>                                                                      \
    struct Dump<Type> {                                                              \
        static void dump(std::string& out, const std::string& path, const Type& v) { \
            dump_line(out, path, expression);                                        \
        }                                                                            \
    }

VARNOLITH_DUMP_AS(std::string, dump_quoted(v));
VARNOLITH_DUMP_AS(std::filesystem::path, dump_quoted(v.string()));
VARNOLITH_DUMP_AS(bool, v ? "true" : "false");
VARNOLITH_DUMP_AS(std::uint32_t, std::to_string(v));
VARNOLITH_DUMP_AS(std::uint64_t, std::to_string(v));
VARNOLITH_DUMP_AS(std::int32_t, std::to_string(v));
VARNOLITH_DUMP_AS(std::int64_t, std::to_string(v));
VARNOLITH_DUMP_AS(double, dump_number(v));
VARNOLITH_DUMP_AS(float, dump_number(v));
VARNOLITH_DUMP_AS(Timestamp, dump_quoted(v.to_rfc3339()));
VARNOLITH_DUMP_AS(Date, dump_quoted(v.to_string()));
#undef VARNOLITH_DUMP_AS

template <>
struct Dump<YamlValue> {
    static void dump(std::string& out, const std::string& path, const YamlValue& v);
};

// An absent value still gets a line, "none", so the field does not vanish from the dump. A present
// one is dumped under the same path, as if it were not optional.
template <class T>
struct Dump<std::optional<T>> {
    static void dump(std::string& out, const std::string& path, const std::optional<T>& v) {
        if (!v) return dump_line(out, path, "none");
        Dump<T>::dump(out, path, *v);
    }
};

// An index is added to the path: 7 and 9 under "ids" give "ids[0] = 7" and "ids[1] = 9". An empty
// vector would otherwise leave no trace, hence the "[]" line.
template <class T>
struct Dump<std::vector<T>> {
    static void dump(std::string& out, const std::string& path, const std::vector<T>& v) {
        if (v.empty()) return dump_line(out, path, "[]");
        for (std::size_t i = 0; i < v.size(); ++i)
            Dump<T>::dump(out, path + "[" + std::to_string(i) + "]", v[i]);
    }
};

// std::map iterates in key order, so the lines come out the same whatever the order of insertion.
template <class T>
struct Dump<std::map<std::string, T>> {
    static void dump(std::string& out, const std::string& path, const std::map<std::string, T>& v) {
        if (v.empty()) return dump_line(out, path, "{}");
        for (const auto& [key, value] : v) Dump<T>::dump(out, child_path(path, key), value);
    }
};

template <class T>
std::string dump_record(const T& value) {
    std::string out;
    Dump<T>::dump(out, "", value);
    return out;
}

}  // namespace varnolith::yaml
