#pragma once

// Checks shared by the writer tests: the exact text a writer gives, and that what it writes
// reads back to the same record (compared by the canonical dump).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "models/yaml/write.hpp"
#include "read_helpers.hpp"

namespace varnolith::test {

template <class T>
std::string written(const T& record) {
    auto text = yaml::to_yaml_text(record);
    return text ? *text : "error: " + text.error().message;
}

template <class T>
testing::AssertionResult reads_back_equal(const T& record) {
    const std::string text = written(record);
    const std::string outcome = read_outcome<T>(text);
    const std::string expected = "ok\n" + yaml::dump_record(record);
    if (outcome == expected) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "written:\n"
                                       << text << "\nread back:\n"
                                       << outcome << "\nexpected:\n"
                                       << expected;
}

inline std::string fixture_text(const std::filesystem::path& relative) {
    std::ifstream in(std::filesystem::path(VARNOLITH_FIXTURES) / relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Reads a fixture, writes it, and reads the text again: both reads must give the same record,
// and writing that record again must give the same text.
template <class T>
testing::AssertionResult fixture_round_trip(const std::filesystem::path& relative) {
    const std::string original = fixture_text(relative);
    auto record =
        read_yaml_document(original, [](const yaml::Node& n) { return yaml::Reader<T>::read(n); });
    if (!record) return testing::AssertionFailure() << "fixture: " << record.error().display();
    if (auto ok = reads_back_equal(*record); !ok) return ok;
    const std::string text = written(*record);
    auto again =
        read_yaml_document(text, [](const yaml::Node& n) { return yaml::Reader<T>::read(n); });
    if (written(*again) != text) return testing::AssertionFailure() << "not stable:\n" << text;
    return testing::AssertionSuccess();
}

}  // namespace varnolith::test
