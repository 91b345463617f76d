#pragma once

// A size in bytes as the views show it: "1023 B", "1.5 KB", "1.0 MB", "2.0 GB".

#include <cstdint>
#include <string>

namespace varnolith {

std::string byte_size_text(std::uint64_t bytes);

}  // namespace varnolith
