// Feeds arbitrary text to the document readers. The first byte picks the reader, so one corpus
// covers all of them.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/readers.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const auto& readers = varnolith::fuzz::document_readers();
    const auto& reader = readers[data[0] % readers.size()];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    reader(text);
    return 0;
}
