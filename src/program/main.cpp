// Varnolith: the application, or with options one of its checking aids (see usage_text).

#include <cstdio>
#include <string_view>
#include <vector>

#include "app/startup/options.hpp"
#include "program/application.hpp"

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const auto options = varnolith::parse_options(args);
    if (!options) {
        std::fprintf(stderr, "varnolith: %s\n%s", options.error().c_str(),
                     varnolith::usage_text().c_str());
        return 2;
    }
    return varnolith::shell::run_application(*options);
}
