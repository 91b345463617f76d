/*
 * Runs a dbus-daemon on a configuration written to a temporary folder and takes the address it
 * prints as the way to reach it. The constructor does all the work and blocks until the address
 * arrives or a step fails. Failures are recorded rather than thrown, so a caller checks the
 * address before connecting.
 */
#pragma once

// A D-Bus daemon of one test: its own socket, nothing started on demand (so no portal of the
// machine answers in place of the test's), killed when the test ends.

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <string>

namespace varnolith::test {

class PrivateBusDaemon {
public:
    PrivateBusDaemon() {
        if (!folder_.isValid()) {
            error_ = "no temporary folder";
            return;
        }
        const QString config = folder_.filePath(QStringLiteral("bus.conf"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(config_text(folder_.path()).toUtf8()) < 0) {
            error_ = "cannot write the bus configuration";
            return;
        }
        // Closing flushes the buffered text, so the daemon reads a complete configuration.
        file.close();
        process_.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                        QStringLiteral("--print-address")});
        if (!process_.waitForStarted(wait_ms)) {
            error_ = "cannot start dbus-daemon (scripts/setup installs it): " +
                     process_.errorString().toStdString();
            return;
        }
        // The address may arrive in pieces, so this waits for a whole line. It gives up when the
        // daemon exits or stays quiet for wait_ms, which bounds each wait and not the sum.
        while (!process_.canReadLine() && process_.waitForReadyRead(wait_ms)) {
        }
        address_ = process_.readLine().trimmed().toStdString();
        if (address_.empty()) error_ = "dbus-daemon printed no address";
    }
    PrivateBusDaemon(const PrivateBusDaemon&) = delete;
    PrivateBusDaemon& operator=(const PrivateBusDaemon&) = delete;
    ~PrivateBusDaemon() {
        process_.kill();
        process_.waitForFinished(wait_ms);
    }

    // Empty when the daemon did not start; `error` says why.
    const std::string& address() const { return address_; }
    const std::string& error() const { return error_; }

private:
    static constexpr int wait_ms = 10'000;

    // The folder replaces %1, and the daemon creates a socket with a unique name inside it. The
    // policy lets any client own any name, which a test needs to claim the portal's.
    static QString config_text(const QString& folder) {
        return QStringLiteral(
                   "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration "
                   "1.0//EN\" \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                   "<busconfig><type>session</type><listen>unix:dir=%1</listen>"
                   "<auth>EXTERNAL</auth><policy context=\"default\">"
                   "<allow send_destination=\"*\" eavesdrop=\"true\"/>"
                   "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n")
            .arg(folder);
    }

    QTemporaryDir folder_;
    QProcess process_;
    std::string address_, error_;
};

}  // namespace varnolith::test
