// Reads arbitrary text as a document, writes the record, and reads and writes it again: the
// written text must read back, and writing what it reads must give the same text. (The first
// write may normalise, for example drop an empty time-tracking block; after that nothing may
// change.) The first byte picks the document kind, as for the reader target.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "models/metadata_writer.hpp"
#include "models/writers/app_data_writer.hpp"
#include "models/writers/item_writers.hpp"
#include "models/writers/list_writers.hpp"
#include "models/writers/project_writer.hpp"
#include "models/writers/status_writer.hpp"
#include "models/writers/terminal_writers.hpp"
#include "models/yaml/read_document.hpp"
#include "models/yaml/yaml_value.hpp"

namespace {

using namespace varnolith;

[[noreturn]] void fail(const char* what, std::string_view first, std::string_view second) {
    std::fprintf(stderr, "%s\n--- first\n%.*s\n--- second\n%.*s\n", what,
                 static_cast<int>(first.size()), first.data(), static_cast<int>(second.size()),
                 second.data());
    std::abort();
}

template <class T>
Result<T, yaml::ReadError> read_as(std::string_view text) {
    return read_yaml_document(text, [](const yaml::Node& n) { return yaml::Reader<T>::read(n); });
}

template <class T>
void round_trip(std::string_view text) {
    auto record = read_as<T>(text);
    if (!record) return;
    auto first = yaml::to_yaml_text(*record);
    if (!first) fail("writing a record that was read failed", first.error().message, "");
    auto again = read_as<T>(*first);
    if (!again) fail("the written text does not read back", *first, again.error().display());
    auto second = yaml::to_yaml_text(*again);
    if (!second || *second != *first)
        fail("writing again changed the text", *first, second ? *second : second.error().message);
}

// In the order of the reader target's list, so its seeds pick the same kinds; the manifest has
// no writer here.
const std::vector<void (*)(std::string_view)>& kinds() {
    static const std::vector<void (*)(std::string_view)> all = {
        &round_trip<YamlValue>,
        &round_trip<VarnolithMetadata>,
        &round_trip<IssueFile>,
        &round_trip<BugFile>,
        &round_trip<EpicFile>,
        &round_trip<FlowFile>,
        &round_trip<ProjectFile>,
        &round_trip<StatusConfig>,
        &round_trip<LabelsFile>,
        &round_trip<ChannelsFile>,
        &round_trip<SprintsFile>,
        &round_trip<AssigneesFile>,
        &round_trip<ProjectTerminalsFile>,
        &round_trip<AgentTemplatesFile>,
        &round_trip<AppDataFile>,
    };
    return all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const auto& all = kinds();
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    all[data[0] % all.size()](text);
    return 0;
}
