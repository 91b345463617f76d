/*
 * Checks the YAML emitter by writing values and reading the result back, and by comparing exact
 * text where the form matters. A test builds a document through a series of Emitter calls inside
 * emitted(), which finishes it and gives either the text or a line starting with "error: ".
 * read_back() turns such text into a YamlValue, and as_text() takes a string out of it in a way
 * that exposes a lost pair of quotes. Strings, layout, tags, numbers, times and wrong calls have
 * their own groups of tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>

#include "models/yaml/emitter.hpp"
#include "models/yaml/scalar.hpp"
#include "models/yaml/write.hpp"
#include "models/yaml/yaml_value.hpp"
#include "read_helpers.hpp"

namespace varnolith::yaml {
namespace {

using test::PrintTo;

// The text the reader gives for a node, or a marker saying what it gave instead.
std::string as_text(const YamlValue& v) {
    if (v.kind != YamlValue::Kind::Scalar) return "<not a scalar>";
    // An unquoted scalar passes only if the reader would class it as text. If the emitter wrote 12
    // without quotes for the string "12", this gives a `<plain ...>` marker and the comparison
    // fails, although the characters are the same.
    if (v.plain && classify_plain(v.characters).kind != PlainScalar::Kind::Text)
        return "<plain " + describe_scalar(v.characters, true) + ">";
    return v.characters;
}

Result<YamlValue, ReadError> read_back(std::string_view text) {
    return read_yaml_document(text, [](const Node& n) { return read_yaml_value(n); });
}

// Errors come back as text too, so one string comparison serves both outcomes. Builders check
// nothing after their calls; a failure surfaces here, from finish().
std::string emitted(const std::function<void(Emitter&)>& build) {
    Emitter e;
    build(e);
    auto text = std::move(e).finish();
    return text ? *text : "error: " + text.error().message;
}

// Writes `t` as a mapping value, a mapping key, a sequence element, deeper inside nested
// collections and as the root, and checks that each reads back as exactly `t`.
void expect_round_trip(const std::string& t) {
    // The second entry guards the end of the text: a scalar that runs on too far, such as a
    // literal block with the wrong indentation, would swallow or damage `after`.
    const std::string as_value = emitted([&](Emitter& e) {
        e.begin_mapping();
        e.key("v");
        e.text(t);
        e.key("after");
        e.text("end");
        e.end_mapping();
    });
    auto value = read_back(as_value);
    // ASSERT leaves only this helper, not the test that called it, so a caller with a loop has to
    // check for failures itself.
    ASSERT_TRUE(value) << as_value << "\n" << value.error().display();
    ASSERT_EQ(value->entries.size(), 2u) << as_value;
    EXPECT_EQ(as_text(value->entries[0].value), t) << as_value;
    EXPECT_EQ(as_text(value->entries[1].value), "end") << as_value;

    const std::string as_key = emitted([&](Emitter& e) {
        e.begin_mapping();
        e.key(t);
        e.text("x");
        e.end_mapping();
    });
    auto key = read_back(as_key);
    ASSERT_TRUE(key) << as_key << "\n" << key.error().display();
    ASSERT_EQ(key->entries.size(), 1u) << as_key;
    EXPECT_EQ(as_text(key->entries[0].key), t) << as_key;

    // Builds `list` with three items: the text, a mapping holding it under `deep`, and a sequence
    // of the text and "tail". The depths differ, which matters for literal blocks, whose
    // indentation is relative to their parent.
    const std::string nested = emitted([&](Emitter& e) {
        e.begin_mapping();
        e.key("list");
        e.begin_sequence();
        e.text(t);
        e.begin_mapping();
        e.key("deep");
        e.text(t);
        e.end_mapping();
        e.begin_sequence();
        e.text(t);
        e.text("tail");
        e.end_sequence();
        e.end_sequence();
        e.end_mapping();
    });
    auto list = read_back(nested);
    ASSERT_TRUE(list) << nested << "\n" << list.error().display();
    const auto& items = list->entries.at(0).value.items;
    ASSERT_EQ(items.size(), 3u) << nested;
    EXPECT_EQ(as_text(items[0]), t) << nested;
    EXPECT_EQ(as_text(items[1].entries.at(0).value), t) << nested;
    ASSERT_EQ(items[2].items.size(), 2u) << nested;
    EXPECT_EQ(as_text(items[2].items[0]), t) << nested;

    // At the root there is no parent to indent from, and a text such as `---` stands at the start
    // of a line, where it would mark a document.
    const std::string root = emitted([&](Emitter& e) { e.text(t); });
    auto whole = read_back(root);
    ASSERT_TRUE(whole) << root << "\n" << whole.error().display();
    EXPECT_EQ(as_text(*whole), t) << root;
}

struct TextCase {
    const char* name;
    std::string text;
};

// Strings that YAML would read as something else, or change, if they were written as they stand,
// next to harmless ones such as `word`. A carriage return, for one, counts as a line break in YAML
// and would come back as a line feed unless escaped. The zero byte needs an explicit length of 3,
// as a C string would end at it.
const TextCase awkward_texts[] = {
    {"word", "word"},
    {"true", "true"},
    {"True", "True"},
    {"FALSE", "FALSE"},
    {"yes", "yes"},
    {"off", "off"},
    {"integer", "12"},
    {"negative", "-12"},
    {"leading_zeros", "007"},
    {"hex", "0x10"},
    {"octal", "0o17"},
    {"exponent", "1e3"},
    {"fraction", "0.5"},
    {"inf", ".inf"},
    {"minus_inf", "-.Inf"},
    {"nan", ".NaN"},
    {"underscored", "1_000"},
    {"date", "2025-03-01"},
    {"time", "12:30"},
    {"empty", ""},
    {"null", "null"},
    {"Null", "Null"},
    {"NULL", "NULL"},
    {"tilde", "~"},
    {"colon_space", "a: b"},
    {"trailing_colon", "a:"},
    {"dash_item", "- x"},
    {"dash", "-"},
    {"document_start", "---"},
    {"document_end", "..."},
    {"hash", "#"},
    {"space_hash", "a #b"},
    {"hash_inside", "a#b"},
    {"leading_space", " x"},
    {"trailing_space", "x "},
    {"only_spaces", "   "},
    {"tab", "\t"},
    {"inner_tab", "a\tb"},
    {"question", "? x"},
    {"flow_sequence", "[a]"},
    {"flow_mapping", "{a}"},
    {"comma", "a, b"},
    {"single_quote", "'"},
    {"double_quote", "\""},
    {"backslash", "\\"},
    {"percent", "%x"},
    {"at", "@x"},
    {"backtick", "`x"},
    {"bang", "!x"},
    {"ampersand", "&x"},
    {"star", "*x"},
    {"pipe", "|"},
    {"greater", ">"},
    {"merge_key", "<<"},
    {"equals", "="},
    {"unicode", "Größe ✓ 日本語 🚀"},
    {"nbsp", "a\u00a0b"},
    {"bom", "\ufeffx"},
    {"line_separator", "a\u2028b"},
    {"next_line", "a\u0085b"},
    {"carriage_return", "a\rb"},
    {"crlf", "a\r\nb\r\n"},
    {"nul", std::string("a\0b", 3)},
    {"bell", "\a"},
    {"escape", "\x1b[0m"},
    {"delete", "\x7f"},
    {"c1_control", "\u0090"},
    {"private_use", "\ue000"},
    {"multi_line", "a\nb\n"},
    {"no_final_break", "a\nb"},
    {"two_final_breaks", "a\n\n"},
    {"only_break", "\n"},
    {"only_breaks", "\n\n\n"},
    {"leading_break", "\na"},
    {"indented_first_line", "  code\nmore\n"},
    {"tab_first_line", "\tcode\n"},
    {"indented_later_line", "if x:\n    y\n"},
    {"blank_line_inside", "a\n\nb\n"},
    {"spaces_line_inside", "a\n   \nb"},
    {"spaces_line_last", "a\n  "},
    {"spaces_line_before_break", "a\n  \n"},
    {"trailing_space_in_line", "a \nb"},
    {"hash_line", "a\n# not a comment\n"},
    {"dashes_line", "a\n---\n...\n"},
    {"quoted_lines", "'a'\n\"b\"\n"},
    {"tab_line", "a\n\tb\n"},
    {"long_line", std::string(3000, 'x')},
    {"long_multi_line", std::string(2000, 'y') + "\n" + std::string(2000, 'z')},
};

class TextRoundTrip : public testing::TestWithParam<TextCase> {};

TEST_P(TextRoundTrip, ReadsBackExactlyInEveryPosition) { expect_round_trip(GetParam().text); }

INSTANTIATE_TEST_SUITE_P(Emitter, TextRoundTrip, testing::ValuesIn(awkward_texts),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

TEST(TextRoundTrip, PairsOfAwkwardPiecesReadBackExactly) {
    // With 27 pieces and three joints this makes 2187 texts, each written in the six positions of
    // expect_round_trip. The first piece is repeated at the end so that it is tried on both edges:
    // "-" twice with an empty joint gives `---`, and "1" with "e3" gives `1e31`.
    const std::string pieces[] = {"",  "a",  " ",  "\t", "\n", ":", ": ",     "#",    " #",
                                  "-", "'",  "\"", "\\", "~",  "1", "0x",     "e3",   ".",
                                  "é", "\r", "[",  "?",  "|",  ">", "\u2028", "null", "true"};
    for (const std::string& a : pieces) {
        for (const std::string& b : pieces) {
            for (const std::string& c : {std::string(), std::string("\n"), std::string(" ")}) {
                const std::string t = a + b + c + a;
                SCOPED_TRACE(testing::PrintToString(t));
                expect_round_trip(t);
                // Stops at the first text that fails; otherwise one cause could fill the output
                // with failures from thousands of combinations.
                if (testing::Test::HasFailure()) return;
            }
        }
    }
}

struct FormCase {
    const char* name;
    std::string text;
    std::string_view written;  // the line(s) after "v:"
};

// The sign after `|` follows from the final breaks: one gives `|`, none gives `|-`, and more than
// one gives `|+`. In `|2` the digit is needed because the text itself starts with blanks; of the
// four blanks before `code`, two are indentation and two are content. A text that is nothing but a
// break is quoted instead. `Yes` and `1.2.3` are quoted as well, although YAML 1.2 reads them as
// text, while an identifier such as `PQ-001` stays plain.
const FormCase text_forms[] = {
    {"plain_word", "backlog", " backlog\n"},
    {"plain_sentence", "Fix the crash on start", " Fix the crash on start\n"},
    {"plain_id", "PQ-001", " PQ-001\n"},
    {"plain_url", "https://x.test/a?b=c#d", " https://x.test/a?b=c#d\n"},
    {"bool_quoted", "true", " \"true\"\n"},
    {"upper_bool_quoted", "TRUE", " \"TRUE\"\n"},
    {"yaml11_bool_quoted", "Yes", " \"Yes\"\n"},
    {"number_quoted", "12", " \"12\"\n"},
    {"leading_zeros_quoted", "007", " \"007\"\n"},
    {"dotted_digits_quoted", "1.2.3", " \"1.2.3\"\n"},
    {"hex_quoted", "0xFF", " \"0xFF\"\n"},
    {"uuid_plain", "6f1c2e1a-8d43-4b7e-9a8e-2f0d5c3b7a10",
     " 6f1c2e1a-8d43-4b7e-9a8e-2f0d5c3b7a10\n"},
    {"empty_quoted", "", " \"\"\n"},
    {"null_quoted", "null", " \"null\"\n"},
    {"escapes", "tab\there \"q\" \\", " \"tab\\there \\\"q\\\" \\\\\"\n"},
    {"control_escaped", "\x01\u0085\u2028\ufeff", " \"\\x01\\N\\L\\uFEFF\"\n"},
    {"literal_clip", "one\ntwo\n", " |\n  one\n  two\n"},
    {"literal_strip", "one\ntwo", " |-\n  one\n  two\n"},
    {"literal_keep", "one\n\n", " |+\n  one\n\n"},
    {"literal_indented", "  code\n", " |2\n    code\n"},
    {"break_only_quoted", "\n", " \"\\n\"\n"},
};

class TextForms : public testing::TestWithParam<FormCase> {};

TEST_P(TextForms, WritesTheReadableFormThatReadsBack) {
    const FormCase& c = GetParam();
    const std::string text = emitted([&](Emitter& e) {
        e.begin_mapping();
        e.key("v");
        e.text(c.text);
        e.end_mapping();
    });
    EXPECT_EQ(text, "v:" + std::string(c.written));
}

INSTANTIATE_TEST_SUITE_P(Emitter, TextForms, testing::ValuesIn(text_forms),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

TEST(EmitterStructure, WritesBlockStyleWithEmptyCollectionsInline) {
    const std::string text = emitted([](Emitter& e) {
        e.begin_mapping();
        e.key("id");
        e.text("PQ-001");
        e.key("labels");
        // Ended straight after its start, so it must come out as `[]` on the key's line; a
        // sequence with items begins on the next line.
        e.begin_sequence();
        e.end_sequence();
        e.key("custom");
        e.begin_mapping();
        e.end_mapping();
        e.key("workflow");
        e.begin_mapping();
        e.key("status");
        e.text("in-progress");
        e.key("priority");
        e.null();
        e.end_mapping();
        e.key("attachments");
        // Items stand in the same column as the key `attachments`, and a mapping or sequence
        // inside an item starts on the line of its dash. That gives `- filename: a.png` and, for
        // the inner sequence, `- - -1` with its second item two columns in.
        e.begin_sequence();
        e.begin_mapping();
        e.key("filename");
        e.text("a.png");
        e.key("tags");
        e.begin_sequence();
        e.text("x");
        e.end_sequence();
        e.end_mapping();
        e.begin_sequence();
        e.integer(-1);
        e.unsigned_integer(2);
        e.end_sequence();
        e.begin_mapping();
        e.end_mapping();
        e.end_sequence();
        e.key("done");
        e.boolean(false);
        e.end_mapping();
    });
    EXPECT_EQ(text,
              "id: PQ-001\n"
              "labels: []\n"
              "custom: {}\n"
              "workflow:\n"
              "  status: in-progress\n"
              "  priority: null\n"
              "attachments:\n"
              "- filename: a.png\n"
              "  tags:\n"
              "  - x\n"
              "- - -1\n"
              "  - 2\n"
              "- {}\n"
              "done: false\n");
}

TEST(EmitterStructure, LongKeysAreWrittenAsExplicitKeys) {
    // YAML limits a key in the short form `key: value` to 1024 characters, so 1500 is beyond what
    // a reader has to accept without the leading `? `.
    const std::string long_key(1500, 'k');
    for (bool nested_value : {false, true}) {
        SCOPED_TRACE(nested_value);
        const std::string text = emitted([&](Emitter& e) {
            e.begin_mapping();
            e.key(long_key);
            if (nested_value) {
                e.begin_sequence();
                e.text("a");
                e.end_sequence();
            } else {
                e.text("a");
            }
            e.key("next");
            e.text("b");
            e.end_mapping();
        });
        EXPECT_TRUE(text.starts_with("? ")) << text;
        auto back = read_back(text);
        ASSERT_TRUE(back) << back.error().display();
        ASSERT_EQ(back->entries.size(), 2u);
        EXPECT_EQ(back->entries[0].key.characters, long_key);
        EXPECT_EQ(back->entries[1].value.characters, "b");
    }
}

TEST(YamlValueWriter, KeepsPlainAndQuotedScalarsAndCollectionKeys) {
    // The inputs are hard to write back for different reasons: collections as keys, also inside
    // other collections; a quoted text folded over two lines, which is read as `multi line`; and
    // plain words starting with `-` or `?`, which are valid only because no blank follows.
    for (std::string_view text : {
             "{12: '12', null: ~, [a, 'b, c']: [x, {k: v}], {? [1] : 2, 'q': \"a: b\"}: {}}",
             "[[[[]]], {? [a, b] : 1}, 'multi\n  line', plain words, -3, .inf, yes]",
             "[-3, '-3', -x]: -1\n?x: :y\n-.inf:\n  -0x1F: -a b\n",
         }) {
        SCOPED_TRACE(text);
        auto value = read_back(text);
        ASSERT_TRUE(value) << value.error().display();
        const std::string written = emitted([&](Emitter& e) { emit_yaml_value(e, *value); });
        auto again = read_back(written);
        ASSERT_TRUE(again) << written << "\n" << again.error().display();
        EXPECT_EQ(*again, *value) << written;
    }
}

struct TaggedCase {
    const char* name;
    std::string_view text;
    std::string_view written;
};

// A tag stands before its node, and a block collection continues below it: under a key the items
// keep the key's column, inside a sequence they are indented by two. Collections used as keys stay
// in flow style. A tag given through a %TAG handle is written in full as `!<...>`, because the
// output declares no handle. `! 12` and `!x ~` stay unquoted, and `'12'` under `!!str` stays
// quoted, though with double quotes.
const TaggedCase tagged_cases[] = {
    {"standard", "a: !!str 12\nb: !!binary aGVsbG8=\n", "a: !!str 12\nb: !!binary aGVsbG8=\n"},
    {"local", "a: !thing x\n", "a: !thing x\n"},
    {"non_specific", "a: ! 12\n", "a: ! 12\n"},
    {"empty_scalar", "a: !mark\nb: [!mark ]\n", "a: !mark\nb:\n- !mark\n"},
    {"quoted", "a: !!str '12'\n", "a: !!str \"12\"\n"},
    {"null_looking", "a: !x ~\n", "a: !x ~\n"},
    {"literal", "a: !x |\n  one\n  two\n", "a: !x |\n  one\n  two\n"},
    {"mapping_under_a_key", "a: !m {b: 1}\n", "a: !m\n  b: 1\n"},
    {"sequence_under_a_key", "a: !s [1, 2]\n", "a: !s\n- 1\n- 2\n"},
    {"empty_collections", "a: !m {}\nb: !s []\n", "a: !m {}\nb: !s []\n"},
    {"in_a_sequence", "- !m {b: 1}\n- !s [1]\n- !t x\n", "- !m\n  b: 1\n- !s\n  - 1\n- !t x\n"},
    {"keys", "!k a: 1\n!!str 2: 3\n", "!k a: 1\n!!str 2: 3\n"},
    {"empty_key", "!k : 1\n", "!k : 1\n"},
    {"collection_key", "? !s [!t a, b]\n: 1\n", "? !s [!t a, b]\n: 1\n"},
    {"root", "!r\na: 1\n", "!r\na: 1\n"},
    {"named_handle", "%TAG !e! tag:example.com,2000:\n---\na: !e!x y\n",
     "a: !<tag:example.com,2000:x> y\n"},
    {"verbatim_with_escapes", "a: !<tag:x%20y!z> b\nc: !<!a!b> d\n",
     "a: !<tag:x%20y!z> b\nc: !<!a!b> d\n"},
};

class TaggedValues : public testing::TestWithParam<TaggedCase> {};

// What other YAML tools make of a node depends on its tag, so a value read with one is written
// with one that resolves to the same.
TEST_P(TaggedValues, KeepTheirTags) {
    auto value = read_back(GetParam().text);
    ASSERT_TRUE(value) << value.error().display();
    const std::string written = emitted([&](Emitter& e) { emit_yaml_value(e, *value); });
    EXPECT_EQ(written, GetParam().written);
    auto again = read_back(written);
    ASSERT_TRUE(again) << written << "\n" << again.error().display();
    EXPECT_EQ(*again, *value) << written;
}

INSTANTIATE_TEST_SUITE_P(YamlValueWriter, TaggedValues, testing::ValuesIn(tagged_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

TEST(EmitterNumbers, FractionalNumbersReadBackBitForBit) {
    const double doubles[] = {0.0,
                              -0.0,
                              3.0,
                              0.1,
                              1.0 / 3,
                              -2.5e-8,
                              1e21,
                              1e300,
                              5e-324,
                              12345678901234567168.0,
                              1e-7,
                              std::numeric_limits<double>::max(),
                              std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity()};
    for (double d : doubles) {
        SCOPED_TRACE(d);
        const std::string text = emitted([&](Emitter& e) { e.number(d); });
        auto back = read_yaml_document(text, [](const Node& n) { return read_f64(n); });
        ASSERT_TRUE(back) << text;
        // Bytes are compared because `==` takes 0.0 and -0.0 as equal, so a lost minus sign would
        // go unnoticed.
        EXPECT_EQ(std::memcmp(&*back, &d, sizeof d), 0) << text;
    }
    // NaN is checked by its text alone, as it has many bit patterns and is never equal to itself.
    const std::string nan = emitted([](Emitter& e) { e.number(std::nan("")); });
    EXPECT_EQ(nan, ".nan\n");

    std::mt19937_64 random64(7);
    for (int i = 0; i < 20000; ++i) {
        // Random bits taken as a double reach tiny, huge and subnormal numbers alike. Shifted
        // right by 11 they leave 53 bits, exactly what a double's significand holds, so the cast
        // below does not round; scaling by 2 to the power 0 to 39 is exact too and keeps `whole`
        // below 2^92.
        const std::uint64_t b = random64();
        double any = 0;
        std::memcpy(&any, &b, sizeof any);
        // Whole numbers from 2^53 up, where fixed notation would spell out more than the
        // shortest digits.
        const double whole = std::ldexp(static_cast<double>(b >> 11), i % 40);
        for (double d : {any, whole}) {
            // An exponent of all ones gives infinity or NaN; infinity is kept, NaN is skipped
            // because its bits need not survive.
            if (std::isnan(d)) continue;
            const std::string text = emitted([&](Emitter& e) { e.number(d); });
            auto back = read_yaml_document(text, [](const Node& n) { return read_f64(n); });
            ASSERT_TRUE(back) << text;
            ASSERT_EQ(std::memcmp(&*back, &d, sizeof d), 0) << text;
        }
    }

    std::mt19937 random(7);
    std::uniform_int_distribution<std::uint32_t> bits;
    for (int i = 0; i < 20000; ++i) {
        const std::uint32_t b = bits(random);
        float f = 0;
        std::memcpy(&f, &b, sizeof f);
        if (std::isnan(f)) continue;
        const std::string text = emitted([&](Emitter& e) { e.number(f); });
        auto back = read_yaml_document(text, [](const Node& n) { return read_f32(n); });
        ASSERT_TRUE(back) << text;
        ASSERT_EQ(*back, f) << text;
    }
}

template <class F>
struct WrittenNumber {
    const char* name;
    F value;
    std::string_view written;
};

template <class F, std::size_t N>
void expect_written(const WrittenNumber<F> (&cases)[N]) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(emitted([&](Emitter& e) { e.number(c.value); }), c.written);
    }
}

TEST(EmitterNumbers, ShortestFormWithAPointOrAPlainExponent) {
    // The digits are the fewest that still identify the number. A whole number in fixed notation
    // gets `.0`, as a bare 3 would read as an integer. The large ones show when fixed notation is
    // given up: 12345678901234567168 has 20 digits where 17 are enough, hence
    // 1.2345678901234567e19, while 9007199254740992 needs all its 16 and stays fixed. Exponents
    // carry no plus sign or leading zeros, so 1e-7 and not 1e-07.
    const WrittenNumber<double> doubles[] = {
        {"whole", 3.0, "3.0\n"},
        {"negative_zero", -0.0, "-0.0\n"},
        {"hundred", 100.0, "100.0\n"},
        {"fraction", 0.5, "0.5\n"},
        {"thousandth", 0.001, "0.001\n"},
        {"large_power_of_ten", 1e21, "1e21\n"},
        {"small", 1e-7, "1e-7\n"},
        {"small_negative", -2.5e-8, "-2.5e-8\n"},
        {"three_digit_exponent", 1e300, "1e300\n"},
        {"subnormal", 5e-324, "5e-324\n"},
        {"large_whole_beyond_shortest_digits", 12345678901234567168.0, "1.2345678901234567e19\n"},
        {"large_whole_exact", 9007199254740992.0, "9007199254740992.0\n"},
    };
    expect_written(doubles);
    // Shortest is judged for float here: 123456792 becomes 1.2345679e8 since eight digits already
    // identify it, whereas as a double it would need nine.
    const WrittenNumber<float> floats[] = {
        {"fraction", 1.5f, "1.5\n"},
        {"small", 1e-7f, "1e-7\n"},
        {"large_whole_beyond_shortest_digits", 123456792.0f, "1.2345679e8\n"},
        {"negative_infinity", -std::numeric_limits<float>::infinity(), "-.inf\n"},
    };
    expect_written(floats);
}

TEST(EmitterTimes, TimestampsKeepTheirFractionAndDatesAreYearMonthDay) {
    const Date day{2025, 3, 1};
    // The fraction is written in groups of three digits, as many as the value needs: 120000000
    // nanoseconds give .120, 123456000 give .123456, and zero gives no fraction at all.
    const struct {
        std::uint32_t nanos;
        std::string_view written;
    } cases[] = {{0, "2025-03-01T08:30:05Z\n"},
                 {120000000, "2025-03-01T08:30:05.120Z\n"},
                 {123456000, "2025-03-01T08:30:05.123456Z\n"},
                 {123456789, "2025-03-01T08:30:05.123456789Z\n"}};
    for (const auto& c : cases) {
        const Timestamp t = Timestamp::from_parts(day, 8, 30, 5, c.nanos);
        const std::string text = emitted([&](Emitter& e) { e.timestamp(t); });
        EXPECT_EQ(text, c.written);
        auto back = read_yaml_document(text, [](const Node& n) { return read_timestamp(n); });
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, t);
    }
    EXPECT_EQ(emitted([&](Emitter& e) { e.date(day); }), "2025-03-01\n");
}

TEST(EmitterErrors, RefusesBrokenTextAndCallsOutOfOrder) {
    // The builders break these rules: valid UTF-8, a key before its value in a mapping, a value
    // for each key, everything closed, and a single root. None of them looks for an error, so the
    // emitter has to remember the failure until finish().
    const struct {
        const char* name;
        std::function<void(Emitter&)> build;
        std::string_view error;
    } cases[] = {
        {"invalid_utf8", [](Emitter& e) { e.text("a\xff"); },
         "error: text contains invalid UTF-8 characters"},
        {"invalid_utf8_key",
         [](Emitter& e) {
             e.begin_mapping();
             // 0xC3 opens a two-byte character, and here the second byte is missing.
             e.key("\xc3");
         },
         "error: key contains invalid UTF-8 characters"},
        {"value_without_key",
         [](Emitter& e) {
             e.begin_mapping();
             e.text("a");
         },
         "error: a mapping value needs its key first"},
        {"key_without_value",
         [](Emitter& e) {
             e.begin_mapping();
             e.key("a");
             e.end_mapping();
         },
         "error: no open mapping to end"},
        {"unclosed", [](Emitter& e) { e.begin_sequence(); }, "error: the document is not complete"},
        {"two_roots",
         [](Emitter& e) {
             e.null();
             e.null();
         },
         "error: a document holds one root value"},
        {"first_failure_kept",
         [](Emitter& e) {
             e.fail("path contains invalid UTF-8 characters");
             e.fail("later");
         },
         "error: path contains invalid UTF-8 characters"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(emitted(c.build), c.error);
    }
}

}  // namespace
}  // namespace varnolith::yaml
