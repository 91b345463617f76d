#include "models/uuid.hpp"

#include <sys/random.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <random>

namespace varnolith {
namespace {

bool fill_from_system(std::uint8_t* bytes, std::size_t size) {
    std::size_t filled = 0;
    while (filled < size) {
        const ssize_t got = ::getrandom(bytes + filled, size - filled, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        filled += static_cast<std::size_t>(got);
    }
    return true;
}

// Only when the kernel refuses entropy: an identifier must still be made, and one seeded from
// the clock and this call's address is unique enough for a file record.
void fill_from_clock(std::uint8_t* bytes, std::size_t size) {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::mt19937_64 generator(static_cast<std::uint64_t>(now) ^
                              reinterpret_cast<std::uintptr_t>(bytes));
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(generator());
}

}  // namespace

std::string new_uuid_v4() {
    std::uint8_t bytes[16];
    if (!fill_from_system(bytes, sizeof bytes)) fill_from_clock(bytes, sizeof bytes);
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (std::size_t i = 0; i < sizeof bytes; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += hex[bytes[i] >> 4];
        out += hex[bytes[i] & 0x0F];
    }
    return out;
}

}  // namespace varnolith
