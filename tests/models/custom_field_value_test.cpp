/*
 * Checks how a custom field value gets its kind from the way it is written in YAML, since the file
 * carries no tag that names the kind. A small Holder record, registered with the YAML reader in
 * the middle of the file, gives such values the places where they can stand. Each case reads a
 * document into a Holder and compares either the full error or one line of the dumped result. The
 * last test checks the kinds made by the factory functions.
 */
#include <gtest/gtest.h>

#include "models/custom_field_value.hpp"
#include "read_helpers.hpp"

namespace varnolith::test {
namespace {

// The two places a custom value stands: an entry of a map, and an optional default.
struct Holder {
    std::map<std::string, CustomFieldValue> values;
    std::optional<CustomFieldValue> fallback;
};

// The reader is built on the first call and kept for the rest of the run, so the returned
// reference stays valid. Both keys may be absent, and a key not listed here, such as the "a" that
// holds an anchor in some cases, is passed over.
const yaml::RecordReader<Holder>& holder_record() {
    using R = Holder;
    // The key is "default" but the field is called fallback, because default is a C++ keyword.
    static const yaml::RecordReader<R> reader(
        "Holder", {yaml::defaulted<&R::values>("values"), yaml::optional<&R::fallback>("default")});
    return reader;
}

}  // namespace
}  // namespace varnolith::test

// Stands outside the namespaces, with full names, which is why they are closed above and opened
// again below. It needs holder_record declared before it and comes ahead of the first read of a
// Holder.
VARNOLITH_YAML_RECORD(varnolith::test::Holder, varnolith::test::holder_record);

namespace varnolith::test {
namespace {

using test::PrintTo;

struct ValueCase {
    const char* name;
    std::string_view text;      // a document of record Holder
    std::string_view expected;  // the dump line of the value, or "error: ..."
};

constexpr std::string_view untagged =
    "data did not match any variant of untagged enum CustomFieldValue";

// Quotes, a !!str tag or a block literal make text of anything, while plain forms are judged by
// their look: 0x10 is 16 and -2e3 is -2000, but 007, yes and a date stay text. Numbers are held as
// doubles, so 9007199254740993, which is 2^53 + 1, rounds to 9007199254740992. In the list errors
// column 9 is the opening brace after the 8 characters of "values: ". The unknown anchor keeps
// column 17, where its own star stands.
const ValueCase value_cases[] = {
    {"integer_is_number", "values: {v: 3}", "values.v = Number 3"},
    {"quoted_integer_is_text", "values: {v: '3'}", "values.v = Text \"3\""},
    {"decimal_is_number", "values: {v: 3.25}", "values.v = Number 3.25"},
    {"hex_is_number", "values: {v: 0x10}", "values.v = Number 16"},
    {"negative_exponent", "values: {v: -2e3}", "values.v = Number -2000"},
    {"infinity", "values: {v: .inf}", "values.v = Number inf"},
    {"huge_integer_rounds", "values: {v: 9007199254740993}", "values.v = Number 9007199254740992"},
    {"leading_zero_is_text", "values: {v: 007}", "values.v = Text \"007\""},
    {"date_is_text", "values: {v: 2024-05-01}", "values.v = Text \"2024-05-01\""},
    {"true_is_bool", "values: {v: true}", "values.v = Bool true"},
    {"capital_false_is_bool", "values: {v: False}", "values.v = Bool false"},
    {"yes_is_text", "values: {v: yes}", "values.v = Text \"yes\""},
    {"quoted_false_is_text", "values: {v: 'false'}", "values.v = Text \"false\""},
    {"str_tag_is_text", "values: {v: !!str 5}", "values.v = Text \"5\""},
    {"literal_block_is_text", "values:\n  v: |-\n    12\n", "values.v = Text \"12\""},
    {"list_of_texts", "values: {v: [red, green]}", "values.v = List [\"red\", \"green\"]"},
    {"list_of_quoted_numbers", "values: {v: ['1', \"2\"]}", "values.v = List [\"1\", \"2\"]"},
    {"empty_list", "values: {v: []}", "values.v = List []"},
    {"empty_value_is_null", "values:\n  v:\n", "values.v = Null"},
    {"tilde_is_null", "values: {v: ~}", "values.v = Null"},
    {"null_is_null", "values: {v: null}", "values.v = Null"},
    {"quoted_null_is_text", "values: {v: 'null'}", "values.v = Text \"null\""},
    {"alias_to_scalar", "a: &x 5\nvalues: {v: *x}", "values.v = Number 5"},
    {"alias_to_list", "a: &x [p, q]\nvalues: {v: *x}", "values.v = List [\"p\", \"q\"]"},
    {"alias_element", "a: &x p\nvalues: {v: [*x, q]}", "values.v = List [\"p\", \"q\"]"},
    {"later_entry_wins", "values: {v: 1, v: two}", "values.v = Text \"two\""},
    // Forms of no kind: the error takes the place of the mapping that holds the value.
    {"list_with_number", "values: {v: [red, 2]}",
     "error: values: data did not match any variant of untagged enum CustomFieldValue at line 1 "
     "column 9"},
    {"list_with_bool", "values: {v: [red, true]}",
     "error: values: data did not match any variant of untagged enum CustomFieldValue at line 1 "
     "column 9"},
    {"list_with_null", "values: {v: [red, ~]}",
     "error: values: data did not match any variant of untagged enum CustomFieldValue at line 1 "
     "column 9"},
    {"nested_list", "values: {v: [[a]]}",
     "error: values: data did not match any variant of untagged enum CustomFieldValue at line 1 "
     "column 9"},
    {"mapping", "values:\n  x: 1\n  meta: {a: 1}\n",
     "error: values: data did not match any variant of untagged enum CustomFieldValue at line 2 "
     "column 3"},
    // Errors met while looking at the node keep their own place.
    {"unknown_anchor_inside_mapping", "values: {v: {a: *nope}}",
     "error: unknown anchor at line 1 column 17"},
    // The optional default: empty or null is no default at all.
    {"default_empty", "default:\n", "default = none"},
    {"default_null", "default: null", "default = none"},
    {"default_zero", "default: 0", "default = Number 0"},
    {"default_false", "default: false", "default = Bool false"},
    {"default_mapping", "default: {a: 1}",
     "error: data did not match any variant of untagged enum CustomFieldValue"},
};

class CustomValue : public testing::TestWithParam<ValueCase> {};

TEST_P(CustomValue, RecognisesItsKindFromTheForm) {
    const std::string out = read_outcome<Holder>(GetParam().text);
    const std::string_view expected = GetParam().expected;
    // The prefix "error: " is 7 characters long. An error has to match in full, with its place,
    // while a successful read is only searched for the one line of interest.
    if (expected.substr(0, 7) == "error: ") {
        EXPECT_EQ(out, expected);
    } else {
        // The added line feed makes the match reach the end of the line; without it "values.v =
        // Number 3" would also be found in "values.v = Number 3.25".
        EXPECT_NE(out.find(std::string(expected) + "\n"), std::string::npos) << out;
    }
}

INSTANTIATE_TEST_SUITE_P(DeserializeCustomFieldValue, CustomValue, testing::ValuesIn(value_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

// A value made without a factory function is Null, and an empty list is still a List.
TEST(DeserializeCustomFieldValue, HoldsTheKindsInDeclarationOrder) {
    EXPECT_EQ(CustomFieldValue::text("a").kind(), CustomFieldValue::Kind::Text);
    EXPECT_EQ(CustomFieldValue::number(1).kind(), CustomFieldValue::Kind::Number);
    EXPECT_EQ(CustomFieldValue::boolean(true).kind(), CustomFieldValue::Kind::Bool);
    EXPECT_EQ(CustomFieldValue::list({}).kind(), CustomFieldValue::Kind::List);
    EXPECT_EQ(CustomFieldValue{}.kind(), CustomFieldValue::Kind::Null);
    EXPECT_EQ(untagged, "data did not match any variant of untagged enum CustomFieldValue");
}

}  // namespace
}  // namespace varnolith::test
