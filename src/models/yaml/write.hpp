#pragma once

// Records are written from a table of their keys in written order, the counterpart of the
// reading tables of record.hpp:
//
//   const RecordWriter<Workflow> writer({
//       always<&Workflow::status>("status"),          // an absent optional is written as null
//       omitted<&Workflow::tags>("tags"),             // absent or empty: no key at all
//       written_if<&Workflow::time, has_time>("time"),
//   });
//
// `Emit<T>` picks how a value is written from its type, so lists, maps and optional values need
// no hand-written code. Include this only in the writers' .cpp files.

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/result.hpp"
#include "models/time.hpp"
#include "models/yaml/emitter.hpp"
#include "models/yaml/yaml_value.hpp"

namespace varnolith::yaml {

template <class T, class = void>
struct Emit;  // Emit<T>::emit(Emitter&, const T&)

#define VARNOLITH_EMIT_AS(Type, call)                         \
    template <>                                               \
    struct Emit<Type> {                                       \
        static void emit(Emitter& e, const Type& v) { call; } \
    }
VARNOLITH_EMIT_AS(std::string, e.text(v));
VARNOLITH_EMIT_AS(bool, e.boolean(v));
VARNOLITH_EMIT_AS(std::uint32_t, e.unsigned_integer(v));
VARNOLITH_EMIT_AS(std::uint64_t, e.unsigned_integer(v));
VARNOLITH_EMIT_AS(std::int32_t, e.integer(v));
VARNOLITH_EMIT_AS(std::int64_t, e.integer(v));
VARNOLITH_EMIT_AS(double, e.number(v));
VARNOLITH_EMIT_AS(float, e.number(v));
VARNOLITH_EMIT_AS(Timestamp, e.timestamp(v));
VARNOLITH_EMIT_AS(Date, e.date(v));
#undef VARNOLITH_EMIT_AS

// Paths are written as text; one that is not UTF-8 fails the whole document.
void emit_path(Emitter& e, const std::filesystem::path& path);
template <>
struct Emit<std::filesystem::path> {
    static void emit(Emitter& e, const std::filesystem::path& v) { emit_path(e, v); }
};

// Any YAML value as it was read: plain scalars stay plain, so numbers stay numbers, and tags
// stay.
void emit_yaml_value(Emitter& e, const YamlValue& value);
// One key of a mapping with its value.
void emit_yaml_entry(Emitter& e, const YamlEntry& entry);
// A record's unknown keys, after its declared ones.
void emit_unknown_keys(Emitter& e, const UnknownKeys& keys);
template <>
struct Emit<YamlValue> {
    static void emit(Emitter& e, const YamlValue& v) { emit_yaml_value(e, v); }
};

// Enumerations by their YAML name.
template <class E>
struct Emit<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void emit(Emitter& e, const E& v) { e.plain(yaml_name(v)); }
};

template <class T>
struct Emit<std::optional<T>> {
    static void emit(Emitter& e, const std::optional<T>& v) {
        if (!v) return e.null();
        Emit<T>::emit(e, *v);
    }
};

template <class T>
struct Emit<std::vector<T>> {
    static void emit(Emitter& e, const std::vector<T>& v) {
        e.begin_sequence();
        for (const T& element : v) Emit<T>::emit(e, element);
        e.end_sequence();
    }
};

// Maps in their own (sorted) order, so two saves of one record give the same text.
template <class T>
struct Emit<std::map<std::string, T>> {
    static void emit(Emitter& e, const std::map<std::string, T>& v) {
        e.begin_mapping();
        for (const auto& [key, value] : v) {
            e.key(key);
            Emit<T>::emit(e, value);
        }
        e.end_mapping();
    }
};

// What *omitted* keys test: an absent value, an empty list or map.
template <class T>
bool is_absent_or_empty(const T& value) {
    if constexpr (requires { value.has_value(); })
        return !value.has_value();
    else
        return value.empty();
}

// One written key, type-erased over the record.
struct WriteField {
    std::string_view key;
    bool (*written)(const void* record) = nullptr;  // null: always written
    void (*emit)(Emitter& e, const void* record) = nullptr;
};

template <class R>
class RecordWriter {
public:
    RecordWriter(std::initializer_list<WriteField> fields) : fields_(fields) {}

    void emit(Emitter& e, const R& record) const {
        e.begin_mapping();
        for (const WriteField& f : fields_) {
            if (f.written && !f.written(&record)) continue;
            e.key(f.key);
            f.emit(e, &record);
        }
        if constexpr (KeepsUnknownKeys<R>) emit_unknown_keys(e, record.unknown_keys);
        e.end_mapping();
    }

private:
    std::vector<WriteField> fields_;
};

namespace detail {
template <class M>
struct WrittenMember;
template <class C, class T>
struct WrittenMember<T C::*> {
    using Class = C;
    using Type = T;
};

template <auto Member>
const auto& member_of(const void* record) {
    using M = WrittenMember<decltype(Member)>;
    return static_cast<const typename M::Class*>(record)->*Member;
}

template <auto Member, class ValueEmit>
void emit_member(Emitter& e, const void* record) {
    ValueEmit::emit(e, member_of<Member>(record));
}

template <auto Member>
bool has_content(const void* record) {
    return !is_absent_or_empty(member_of<Member>(record));
}

template <auto Member, auto Predicate>
bool passes(const void* record) {
    return Predicate(member_of<Member>(record));
}

template <auto Member>
using WrittenType = typename WrittenMember<decltype(Member)>::Type;
}  // namespace detail

// A key written whatever its value; an absent optional value is written as null.
template <auto Member, class ValueEmit = Emit<detail::WrittenType<Member>>>
WriteField always(std::string_view key) {
    return {key, nullptr, &detail::emit_member<Member, ValueEmit>};
}

// A key left out when its value is absent or an empty list or map.
template <auto Member, class ValueEmit = Emit<detail::WrittenType<Member>>>
WriteField omitted(std::string_view key) {
    return {key, &detail::has_content<Member>, &detail::emit_member<Member, ValueEmit>};
}

// A key written only when `Predicate(value)` holds.
template <auto Member, auto Predicate, class ValueEmit = Emit<detail::WrittenType<Member>>>
WriteField written_if(std::string_view key) {
    return {key, &detail::passes<Member, Predicate>, &detail::emit_member<Member, ValueEmit>};
}

// Declares a record type's writing table: `table` returns `const RecordWriter<Type>&`.
#define VARNOLITH_YAML_WRITER(Type, table)                                   \
    template <>                                                              \
    struct varnolith::yaml::Emit<Type> {                                     \
        static void emit(::varnolith::yaml::Emitter& e, const Type& value) { \
            table().emit(e, value);                                          \
        }                                                                    \
    }

// A document's text, or why it could not be written.
using YamlText = Result<std::string, EmitError>;

// The whole document text of a value.
template <class T>
YamlText to_yaml_text(const T& value) {
    Emitter e;
    Emit<T>::emit(e, value);
    return std::move(e).finish();
}

}  // namespace varnolith::yaml
