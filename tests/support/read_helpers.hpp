#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "models/yaml/dump.hpp"
#include "models/yaml/read_document.hpp"
#include "models/yaml/record.hpp"

namespace varnolith::test {

// Table rows print as their name in test listings; bring it in with `using test::PrintTo;`.
template <class Case>
requires requires(const Case& c) { c.name; }
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// "ok\n" + dump, or "error: " + display text: one string to compare in a table.
template <class T>
std::string read_outcome(std::string_view text) {
    auto r = read_yaml_document(text, [](const yaml::Node& n) { return yaml::Reader<T>::read(n); });
    if (!r) return "error: " + r.error().display();
    return "ok\n" + yaml::dump_record(*r);
}

// The display text of a read that must fail ("" when it read).
template <class T>
std::string read_error(std::string_view text) {
    auto r = read_yaml_document(text, [](const yaml::Node& n) { return yaml::Reader<T>::read(n); });
    return r ? std::string() : r.error().display();
}

}  // namespace varnolith::test
