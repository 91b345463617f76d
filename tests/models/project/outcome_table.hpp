#pragma once

// Table rows for the document readers: a text and what reading it must give.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "read_helpers.hpp"

namespace varnolith::test {

struct OutcomeCase {
    const char* name;
    std::string_view text;
    // "error: ..." is compared whole with the display text. Anything else is a set of dump lines
    // that the read must produce; the lines of keys a row does not name are not compared.
    std::string_view expected;
};

inline testing::AssertionResult has_outcome(const std::string& outcome, std::string_view expected) {
    if (expected.substr(0, 7) == "error: ") {
        if (outcome == expected) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "read gave\n" << outcome;
    }
    if (outcome.substr(0, 3) != "ok\n") return testing::AssertionFailure() << outcome;
    const std::string dump = outcome.substr(2);  // keeps the leading '\n' for whole-line search
    while (!expected.empty()) {
        const std::size_t end = expected.find('\n');
        const std::string_view line = expected.substr(0, end);
        if (dump.find("\n" + std::string(line) + "\n") == std::string::npos)
            return testing::AssertionFailure() << "no line `" << line << "` in\n" << dump;
        expected = end == std::string_view::npos ? std::string_view() : expected.substr(end + 1);
    }
    return testing::AssertionSuccess();
}

// Reads a whole document as T.
template <class T>
Result<T, yaml::ReadError> read_document_as(std::string_view text) {
    return read_yaml_document(text, [](const yaml::Node& n) { return yaml::Reader<T>::read(n); });
}

}  // namespace varnolith::test
