#pragma once

// Records are read from a table of their declared keys, in declaration order:
//
//   const RecordReader<Workflow> reader("Workflow", {
//       defaulted<&Workflow::status, default_status_id>("status"),
//       optional<&Workflow::priority>("priority"),
//       required<&Workflow::title>("title"),
//   });
//   return reader.read(node);
//
// The reading rules themselves (matching, duplicates, missing keys, empty values) live once in
// record.cpp. A record with a member `yaml::UnknownKeys unknown_keys` keeps the keys its table
// does not declare there (yaml_value.hpp); without one they are skipped.

#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <vector>

#include "models/yaml/dump.hpp"
#include "models/yaml/value_readers.hpp"
#include "models/yaml/yaml_value.hpp"

namespace varnolith::yaml {

enum class Presence { Required, Optional, Defaulted };

// One declared key, type-erased over the record.
struct FieldSpec {
    std::string_view key;
    Presence presence = Presence::Required;
    Result<void, ReadError> (*read)(const Node& value, void* record) = nullptr;
    void (*set_default)(void* record) = nullptr;  // defaulted keys
    void (*dump)(std::string& out, const std::string& path, const void* record) = nullptr;
};

// Reads a record node into `record` by the table; `name` is the record's name in errors.
// Undeclared keys go to `unknown`, or are skipped when it is null.
Result<void, ReadError> read_record(const Node& node, std::string_view name,
                                    const std::vector<FieldSpec>& fields, void* record,
                                    UnknownKeys* unknown);

// "path.key = value" for each unknown key.
void dump_unknown_keys(std::string& out, const std::string& path, const UnknownKeys& keys);

template <class R>
class RecordReader {
public:
    RecordReader(std::string_view name, std::initializer_list<FieldSpec> fields)
        : name_(name), fields_(fields) {}

    Result<R, ReadError> read(const Node& node) const {
        R out{};
        UnknownKeys* unknown = nullptr;
        if constexpr (KeepsUnknownKeys<R>) unknown = &out.unknown_keys;
        if (auto ok = read_record(node, name_, fields_, &out, unknown); !ok)
            return Unexpected{std::move(ok).error()};
        return out;
    }

    void dump(std::string& out, const std::string& path, const R& record) const {
        for (const FieldSpec& f : fields_) f.dump(out, child_path(path, f.key), &record);
        if constexpr (KeepsUnknownKeys<R>) dump_unknown_keys(out, path, record.unknown_keys);
    }

private:
    std::string_view name_;
    std::vector<FieldSpec> fields_;
};

namespace detail {
template <class M>
struct MemberOf;
template <class C, class T>
struct MemberOf<T C::*> {
    using Class = C;
    using Type = T;
};

template <auto Member, class ValueReader>
Result<void, ReadError> read_member(const Node& node, void* record) {
    using M = MemberOf<decltype(Member)>;
    auto value = ValueReader::read(node);
    if (!value) return Unexpected{std::move(value).error()};
    static_cast<typename M::Class*>(record)->*Member = std::move(*value);
    return {};
}

template <auto Member, auto Default>
void set_member_default(void* record) {
    using M = MemberOf<decltype(Member)>;
    auto& target = static_cast<typename M::Class*>(record)->*Member;
    if constexpr (std::is_invocable_v<decltype(Default)>)
        target = Default();
    else
        target = typename M::Type(Default);
}

template <auto Member>
void set_member_empty(void* record) {
    using M = MemberOf<decltype(Member)>;
    static_cast<typename M::Class*>(record)->*Member = typename M::Type{};
}

template <auto Member>
void dump_member(std::string& out, const std::string& path, const void* record) {
    using M = MemberOf<decltype(Member)>;
    Dump<typename M::Type>::dump(out, path, static_cast<const typename M::Class*>(record)->*Member);
}

template <auto Member>
using MemberType = typename MemberOf<decltype(Member)>::Type;
}  // namespace detail

// A key that must be present.
template <auto Member, class ValueReader = Reader<detail::MemberType<Member>>>
FieldSpec required(std::string_view key) {
    return {key, Presence::Required, &detail::read_member<Member, ValueReader>, nullptr,
            &detail::dump_member<Member>};
}

// A key whose member is a std::optional: absent, empty or null is none.
template <auto Member, class ValueReader = Reader<detail::MemberType<Member>>>
FieldSpec optional(std::string_view key) {
    return {key, Presence::Optional, &detail::read_member<Member, ValueReader>, nullptr,
            &detail::dump_member<Member>};
}

// A key that takes the member type's empty value when absent.
template <auto Member, class ValueReader = Reader<detail::MemberType<Member>>>
FieldSpec defaulted(std::string_view key) {
    return {key, Presence::Defaulted, &detail::read_member<Member, ValueReader>,
            &detail::set_member_empty<Member>, &detail::dump_member<Member>};
}

// A key that takes `Default` when absent: a value or a function returning one.
template <auto Member, auto Default, class ValueReader = Reader<detail::MemberType<Member>>>
FieldSpec defaulted(std::string_view key) {
    return {key, Presence::Defaulted, &detail::read_member<Member, ValueReader>,
            &detail::set_member_default<Member, Default>, &detail::dump_member<Member>};
}

// Declares a record type's table: `table` is a function returning `const RecordReader<Type>&`.
// Gives the type its Reader and its Dump.
#define VARNOLITH_YAML_RECORD(Type, table)                                               \
    template <>                                                                          \
    struct varnolith::yaml::Reader<Type> {                                               \
        static ::varnolith::Result<Type, ::varnolith::yaml::ReadError> read(             \
            const ::varnolith::yaml::Node& node) {                                       \
            return table().read(node);                                                   \
        }                                                                                \
    };                                                                                   \
    template <>                                                                          \
    struct varnolith::yaml::Dump<Type> {                                                 \
        static void dump(std::string& out, const std::string& path, const Type& value) { \
            table().dump(out, path, value);                                              \
        }                                                                                \
    }

// A reader given as a function, for keys whose value needs more than its type says.
template <class T, Result<T, ReadError> (*F)(const Node&)>
using With = FunctionReader<T, F>;

}  // namespace varnolith::yaml
