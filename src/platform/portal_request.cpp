/*
 * Makes one D-Bus call to the desktop portal and blocks in a local event loop until the portal's
 * Response signal, an error of the call or a timer ends the wait. request_screenshot() subscribes
 * to the expected answer path first and sends the call second. The call's own reply brings just a
 * request handle; the picture's address comes later, with the signal. The receiver stores the
 * first answer and quits the loop, while the error and timeout handlers store a text and quit it.
 * When both are there, the answer wins.
 */
#include "platform/portal_request.hpp"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <QUuid>
#include <QVariantMap>

#include <algorithm>
#include <climits>
#include <optional>

namespace varnolith::portal {
namespace {

const QString portal_service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portal_path = QStringLiteral("/org/freedesktop/portal/desktop");
const QString screenshot_interface = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString request_interface = QStringLiteral("org.freedesktop.portal.Request");

// Where the portal will answer: known before the call, so the answer cannot come first.
QString predicted_request_path(const QString& unique_name, const QString& token) {
    // The unique name ":1.42" with token "t" gives /org/freedesktop/portal/desktop/request/1_42/t:
    // the colon goes and dots become underscores.
    QString sender = unique_name;
    if (sender.startsWith(u':')) sender.remove(0, 1);
    sender.replace(u'.', u'_');
    return portal_path + QStringLiteral("/request/") + sender + u'/' + token;
}

// A connection of this request alone, closed when the request ends.
class PrivateConnection {
public:
    // Qt keeps connections in a registry by name and hands back the existing one for a name
    // already in use, so the name must be unique. The destructor needs the same name to take the
    // connection out again.
    PrivateConnection(const std::string& address, const QString& name)
        : name_(name),
          connection_(address.empty()
                          ? QDBusConnection::connectToBus(QDBusConnection::SessionBus, name)
                          : QDBusConnection::connectToBus(QString::fromStdString(address), name)) {}
    PrivateConnection(const PrivateConnection&) = delete;
    PrivateConnection& operator=(const PrivateConnection&) = delete;
    ~PrivateConnection() { QDBusConnection::disconnectFromBus(name_); }

    QDBusConnection& get() { return connection_; }

private:
    QString name_;
    QDBusConnection connection_;
};

// Takes the Response signal of the request, from the portal's own connection only.
class ResponseReceiver final : public QObject {
    Q_OBJECT
public:
    explicit ResponseReceiver(QEventLoop& loop) : loop_(loop) {}

    bool listen(QDBusConnection& connection, const QString& path) {
        // The slot is given as text, so its parameter types must keep matching the signal's
        // unsigned code and string-to-variant map; a mismatch is found only at run time, as a
        // false result.
        return connection.connect(portal_service, path, request_interface,
                                  QStringLiteral("Response"), this,
                                  SLOT(response(uint, QVariantMap)));
    }

    std::optional<ScreenshotAnswer> answer;

public slots:
    void response(uint code, const QVariantMap& results) {
        // The receiver may be listening on two paths; the first answer stays and a later one is
        // dropped.
        if (answer) return;
        // Results without a "uri" entry give an empty string here, not an error.
        answer =
            ScreenshotAnswer{code, results.value(QStringLiteral("uri")).toString().toStdString()};
        loop_.quit();
    }

private:
    QEventLoop& loop_;
};

std::string duration_text(std::chrono::milliseconds limit) {
    // Whole seconds are shown as such: 120000 ms becomes "120 s", while 1500 ms stays "1500 ms".
    if (limit.count() % 1000 == 0) return std::to_string(limit.count() / 1000) + " s";
    return std::to_string(limit.count()) + " ms";
}

}  // namespace

Result<ScreenshotAnswer, std::string> request_screenshot(const std::string& bus_address,
                                                         std::chrono::milliseconds time_limit) {
    // Also names the connection, so two requests at once never share one.
    const QString token = QStringLiteral("varnolith_") + QUuid::createUuid().toString(QUuid::Id128);
    // Declared before the loop, the receiver and the watcher, so the connection is closed after
    // they are gone.
    PrivateConnection bus(bus_address, token);
    QDBusConnection& connection = bus.get();
    if (!connection.isConnected())
        return Unexpected{"cannot reach the session bus: " +
                          connection.lastError().message().toStdString()};

    QEventLoop loop;
    // The receiver belongs to the calling thread, so its slot runs inside loop.exec(), where
    // quit() takes effect; a quit before exec() would be lost.
    ResponseReceiver receiver(loop);
    const QString predicted = predicted_request_path(connection.baseService(), token);
    if (!receiver.listen(connection, predicted))
        return Unexpected{"cannot listen for the portal's answer: " +
                          connection.lastError().message().toStdString()};

    QDBusMessage call = QDBusMessage::createMethodCall(
        portal_service, portal_path, screenshot_interface, QStringLiteral("Screenshot"));
    // The arguments are the parent window and the options. The portal uses handle_token as the
    // last part of the request path, which is what makes the predicted path come true.
    call << QString()
         << QVariantMap{{QStringLiteral("handle_token"), token},
                        {QStringLiteral("interactive"), true}};
    // Both the call and the timer take an int, so a longer limit is held at INT_MAX milliseconds,
    // about 24 days; two minutes pass through as 120000.
    const int limit_ms = int(std::min<std::chrono::milliseconds::rep>(time_limit.count(), INT_MAX));
    std::optional<std::string> failure;
    QDBusPendingCallWatcher watcher(connection.asyncCall(call, limit_ms));
    QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, [&] {
        const QDBusPendingReply<QDBusObjectPath> reply = watcher;
        // A refused call is followed by no Response signal, so the wait ends now and not at the
        // time limit.
        if (reply.isError()) {
            failure = reply.error().message().toStdString();
            loop.quit();
            return;
        }
        // Portals older than the predicted path answer where the call says.
        const QString handle = reply.value().path();
        if (handle != predicted) receiver.listen(connection, handle);
    });
    // The call's own timeout covers only the reply with the handle; this timer also covers the
    // time the user spends in the dialog.
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        failure = "no answer from the system dialog within " + duration_text(time_limit);
        loop.quit();
    });
    timer.start(limit_ms);
    loop.exec();
    if (receiver.answer) return *receiver.answer;
    return Unexpected{failure.value_or("the request ended without an answer")};
}

}  // namespace varnolith::portal

#include "portal_request.moc"
