/*
 * Reads the reply in one pass: the parser calls the reader for each value, which goes by key or by
 * array position into a field of the response. A depth count tells where the parser is: 0 is
 * outside the reply, 1 is its top level, and anything more is inside an ignored value. A callback
 * that returns false stops the parse, and the first recorded fault becomes the error.
 */
#include "feedback/feature_request_response.hpp"

#include <array>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

namespace varnolith::feedback {
namespace {

using Json = nlohmann::json;

enum class Field { Success, Message, ReferenceId, Error, Other };

// The array form [true, "Thanks", null, null] fills success, message, reference_id and error in
// turn. This is the order of the reply itself, so reordering the table changes what is read.
constexpr std::array<Field, 4> by_position{Field::Success, Field::Message, Field::ReferenceId,
                                           Field::Error};

Field field_named(const std::string& key) {
    if (key == "success") return Field::Success;
    if (key == "message") return Field::Message;
    if (key == "reference_id") return Field::ReferenceId;
    if (key == "error") return Field::Error;
    return Field::Other;
}

// Streams the reply, because a document parser would keep the last of two equal keys silently.
// Values inside ignored keys are skipped whatever they hold.
class ResponseReader final : public nlohmann::json_sax<Json> {
public:
    FeatureRequestResponse response;
    std::string fault;

    bool null() override { return scalar(Value{}); }
    bool boolean(bool value) override { return scalar(Value{.is_bool = true, .flag = value}); }
    bool number_integer(number_integer_t) override { return scalar(Value{.is_number = true}); }
    bool number_unsigned(number_unsigned_t) override { return scalar(Value{.is_number = true}); }
    bool number_float(number_float_t, const string_t&) override {
        return scalar(Value{.is_number = true});
    }
    bool string(string_t& value) override { return scalar(Value{.text = &value}); }
    bool binary(binary_t&) override { return fail("unexpected binary value"); }

    bool start_object(std::size_t) override { return open(false); }
    bool start_array(std::size_t) override { return open(true); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(string_t& name) override {
        // Deeper keys belong to an ignored value, so {"extra": {"error": 5}} neither sets error
        // nor counts towards a repeat.
        if (depth_ != 1) return true;
        // Unknown names are remembered too, so repeating an unknown key is refused as well.
        if (!seen_.insert(name).second) return fail("repeated key \"" + name + "\"");
        current_ = field_named(name);
        return true;
    }

    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& e) override {
        return fail(e.what());
    }

private:
    // One scalar of any type; with nothing set it stands for null. `text` points at the parser's
    // own string, to be used only during the callback, so the content can be moved out instead of
    // copied.
    struct Value {
        bool is_bool = false;
        bool flag = false;
        bool is_number = false;
        std::string* text = nullptr;
        bool is_null() const { return !is_bool && !is_number && !text; }
    };

    // The false result is meant to be returned straight from a callback, which stops the parser.
    // The first reason wins.
    bool fail(std::string why) {
        if (fault.empty()) fault = std::move(why);
        return false;
    }

    // The field the next value at the top level fills.
    bool next_field(Field& field) {
        if (!in_array_) {
            field = current_;
            return true;
        }
        // Checked before indexing, so a fifth element never reads past the table. An array with
        // fewer than four leaves the remaining fields at their defaults.
        if (position_ >= by_position.size()) return fail("more than four array elements");
        field = by_position[position_++];
        return true;
    }

    bool scalar(const Value& v) {
        if (depth_ == 0) return fail("the reply is not an object");
        if (depth_ > 1) return true;
        Field field = Field::Other;
        if (!next_field(field)) return false;
        switch (field) {
            case Field::Success:
                if (!v.is_bool) return fail("success is not a boolean");
                response.success = v.flag;
                return true;
            case Field::Message:
                if (!v.text) return fail("message is not a string");
                response.message = std::move(*v.text);
                return true;
            case Field::ReferenceId:
            case Field::Error: {
                auto& slot = field == Field::Error ? response.error : response.reference_id;
                // Null leaves the optional empty, the same as a missing key.
                if (v.is_null()) return true;
                if (!v.text) return fail("error or reference_id is not a string");
                slot = std::move(*v.text);
                return true;
            }
            case Field::Other:
                return true;
        }
        return true;
    }

    // The first container is the reply itself. A later one at depth 1 passes only under an unknown
    // key; every array position is a known field, so an array reply can hold no container.
    bool open(bool array) {
        if (depth_ == 0) {
            in_array_ = array;
            depth_ = 1;
            return true;
        }
        if (depth_ == 1) {
            Field field = Field::Other;
            if (!next_field(field)) return false;
            if (field != Field::Other) return fail("a known key holds a container");
        }
        ++depth_;
        return true;
    }

    // Balances open, so what follows an ignored container is read at depth 1 again.
    bool close() {
        --depth_;
        return true;
    }

    int depth_ = 0;
    bool in_array_ = false;
    std::size_t position_ = 0;
    Field current_ = Field::Other;
    std::set<std::string> seen_;
};

}  // namespace

Result<FeatureRequestResponse, std::string> read_feature_request_response(std::string_view body) {
    ResponseReader reader;
    bool read = false;
    try {
        // The last argument makes the parser demand the end of the input after the value.
        read = Json::sax_parse(body, &reader, nlohmann::detail::input_format_t::json, true);
    } catch (const std::exception& e) {
        return Unexpected{std::string(e.what())};
    }
    if (!read)
        return Unexpected{reader.fault.empty() ? std::string("invalid reply") : reader.fault};
    return std::move(reader.response);
}

}  // namespace varnolith::feedback
