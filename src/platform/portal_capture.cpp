/*
 * Turns one answer of the desktop portal's screenshot dialog into RGBA pixels. capture() checks
 * the target, runs the request, which blocks the calling thread, and then passes the returned
 * address through local_file(), read_limited() and decode_png_rgba() in that order. Each step
 * hands back either its value or an error text, and the first error text ends the capture. The
 * backend holds nothing but its options, which no method changes, so captures share no mutable
 * state.
 */
#include "platform/portal_capture.hpp"

#include <QString>
#include <QUrl>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "platform/png_decode.hpp"
#include "platform/portal_request.hpp"

namespace varnolith {
namespace {

constexpr const char* screen_name = "Screen (system dialog)";
// Far above any screen's PNG; a file beyond it is not the picture the dialog wrote.
constexpr std::uintmax_t max_picture_file_bytes = 256u << 20;

enum : std::uint32_t { response_taken = 0, response_cancelled = 1 };

Unexpected<std::string> failed(const std::string& why) {
    return Unexpected{"Failed to capture monitor: " + why};
}

// Only a file on this machine, by its absolute path.
std::optional<std::filesystem::path> local_file(const std::string& uri) {
    const QUrl url(QString::fromStdString(uri));
    if (!url.isValid() || url.scheme() != QStringLiteral("file")) return std::nullopt;
    if (!url.host().isEmpty() && url.host() != QStringLiteral("localhost")) return std::nullopt;
    // A '?' or '#' that belongs to a file name has to arrive escaped; unescaped it would start a
    // query or fragment and be missing from the path.
    if (url.hasQuery() || url.hasFragment()) return std::nullopt;
    const std::string path = url.toLocalFile().toStdString();
    // An escaped NUL would cut the path short where the system reads it.
    if (path.empty() || path.front() != '/' || path.find('\0') != std::string::npos)
        return std::nullopt;
    return std::filesystem::path(path);
}

Result<std::vector<std::uint8_t>, std::string> read_limited(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return Unexpected{"cannot read " + file.string() + ": " + std::strerror(errno)};
    std::vector<std::uint8_t> bytes;
    constexpr std::size_t chunk = 1 << 20;
    // The buffer grows by 1 MiB and is cut back to what was read, so a 2.5 MiB file takes three
    // rounds. The size is checked after each round, which keeps an oversized file from being held
    // by more than one chunk past the limit.
    while (in) {
        const std::size_t had = bytes.size();
        bytes.resize(had + chunk);
        in.read(reinterpret_cast<char*>(bytes.data() + had), std::streamsize(chunk));
        bytes.resize(had + std::size_t(in.gcount()));
        if (bytes.size() > max_picture_file_bytes)
            return Unexpected{file.string() + " is larger than " +
                              std::to_string(max_picture_file_bytes) + " bytes"};
    }
    // A normal end of file sets eof and fail but not bad, so only a real read error is reported
    // here.
    if (in.bad()) return Unexpected{"cannot read " + file.string()};
    return bytes;
}

class PortalCaptureBackend final : public CaptureBackend {
public:
    explicit PortalCaptureBackend(PortalCaptureOptions options) : options_(std::move(options)) {}

    CaptureSources list() const override {
        return {{CaptureMonitor{screen_name, 0, options_.screen_width, options_.screen_height, true,
                                0}},
                {}};
    }

    Result<CapturedImage, std::string> capture(const CaptureTarget& target) const override {
        const std::string id = std::to_string(target.id);
        // The target is checked before the request, so a wrong one never opens a dialog.
        if (target.kind == CaptureTarget::Kind::Window)
            return Unexpected{"Window " + id + " not found"};
        if (target.id != 0 || target.system_id != 0)
            return Unexpected{"Monitor " + id + " not found"};
        auto answer = portal::request_screenshot(options_.bus_address, options_.time_limit);
        if (!answer) return failed(answer.error());
        // The address is used only after both response checks, because it is filled in just for a
        // picture that was taken.
        if (answer->response == response_cancelled) return failed("cancelled in the system dialog");
        if (answer->response != response_taken)
            return failed("the system dialog failed (response " + std::to_string(answer->response) +
                          ")");
        // The file is the user's: it stays where the dialog put it.
        const auto file = local_file(answer->uri);
        if (!file) return failed("the picture is not a local file: \"" + answer->uri + "\"");
        auto bytes = read_limited(*file);
        if (!bytes) return failed(bytes.error());
        auto image = decode_png_rgba(*bytes);
        if (!image) return failed(image.error());
        return image;
    }

private:
    PortalCaptureOptions options_;
};

}  // namespace

std::shared_ptr<const CaptureBackend> make_portal_capture_backend(PortalCaptureOptions options) {
    return std::make_shared<const PortalCaptureBackend>(std::move(options));
}

}  // namespace varnolith
