/*
 * Finds out whether a display can be used by looking at the environment, the plugin files and the
 * display servers. display_environment reads the variables, and system_display_probes hands out
 * three functions for the caller to run. Each probe takes a name and returns nullopt when it
 * succeeds, or the reason as text when it does not. A connection that a probe opens is closed
 * again before it returns.
 */
#include "program/display_probes.hpp"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QStringList>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include <X11/Xlib.h>  // last: its macros clash with names above

namespace varnolith::shell {
namespace {

// Set but empty counts the same as unset, so callers have one case to handle.
std::optional<std::string> variable(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

// Where the toolkit looks for platform plugins, in its order.
QStringList platform_plugin_folders() {
    // The first variable is used as it stands, while each entry of the second gets a subfolder:
    // "/a:/b" becomes "/a/platforms" and "/b/platforms".
    QStringList folders;
    if (auto own = variable("QT_QPA_PLATFORM_PLUGIN_PATH")) folders << QString::fromStdString(*own);
    if (auto paths = variable("QT_PLUGIN_PATH"))
        for (const QString& path : QString::fromStdString(*paths).split(':', Qt::SkipEmptyParts))
            folders << path + QStringLiteral("/platforms");
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    return folders;
}

// Reads the keys a plugin declares without loading it.
bool declares(const QString& file, const QString& platform) {
    // A file that is no plugin has empty metadata, so the loop below finds no keys and the answer
    // is false.
    const QJsonObject meta = QPluginLoader(file).metaData().value("MetaData").toObject();
    for (const QJsonValue key : meta.value("Keys").toArray())
        if (key.toString().compare(platform, Qt::CaseInsensitive) == 0) return true;
    return false;
}

std::optional<std::string> plugin_missing(const std::string& platform) {
    const QString name = QString::fromStdString(platform);
    for (const QString& folder : platform_plugin_folders()) {
        const QDir dir(folder);
        for (const QString& file : dir.entryList({QStringLiteral("*.so")}, QDir::Files))
            if (declares(dir.filePath(file), name)) return std::nullopt;
    }
    return "the platform plugin \"" + platform + "\" is not installed";
}

std::optional<std::string> x_server_unreachable(const std::string& display) {
    ::Display* connection = XOpenDisplay(display.c_str());
    if (!connection) return "cannot open display \"" + display + "\"";
    XCloseDisplay(connection);
    return std::nullopt;
}

class Socket {
public:
    Socket() : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {}
    ~Socket() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor twice.
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

std::optional<std::string> wayland_unreachable(const std::string& display) {
    std::string path = display;
    // With XDG_RUNTIME_DIR at /run/user/1000, "wayland-0" becomes /run/user/1000/wayland-0; a name
    // that starts with a slash is already a full path and needs no variable.
    if (!display.starts_with('/')) {
        const auto runtime_dir = variable("XDG_RUNTIME_DIR");
        if (!runtime_dir) return std::string("XDG_RUNTIME_DIR is not set");
        path = *runtime_dir + "/" + display;
    }
    const std::string failure = "cannot connect to Wayland display \"" + display + "\"";
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must leave room for its closing zero byte: a sun_path of 108 bytes takes at most
    // 107.
    if (path.size() >= sizeof(address.sun_path)) return failure;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const Socket socket;
    if (socket.fd() < 0 ||
        ::connect(socket.fd(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
        return failure;
    return std::nullopt;
}

}  // namespace

DisplayEnvironment display_environment() {
    return {.display = variable("DISPLAY"),
            .wayland_display = variable("WAYLAND_DISPLAY"),
            .platform = variable("QT_QPA_PLATFORM")};
}

DisplayProbes system_display_probes() {
    return {
        .plugin = plugin_missing, .x_server = x_server_unreachable, .wayland = wayland_unreachable};
}

}  // namespace varnolith::shell
