#pragma once

// The desktop portal's Screenshot call as a test scripts it, served from a thread of its own on
// a private bus: it answers on the request path the caller predicts, the way the portal does.

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QThread>
#include <QVariantMap>

#include <cstdint>
#include <mutex>
#include <string>

namespace varnolith::test {

struct PortalScript {
    enum class Kind {
        Answer,         // Response with `response` and `uri`
        Silent,         // the call returns, no Response follows
        ImpostorFirst,  // another connection answers `impostor_uri` first, then the portal
    };
    Kind kind = Kind::Answer;
    std::uint32_t response = 0;
    QString uri, impostor_uri;
};

// What the portal was asked.
struct PortalCall {
    QString parent_window;
    QVariantMap options;
};

class FakePortalObject final : public QDBusVirtualObject {
public:
    FakePortalObject(QDBusConnection portal, QDBusConnection impostor)
        : portal_(std::move(portal)), impostor_(std::move(impostor)) {}

    void set_script(PortalScript script) {
        const std::lock_guard lock(mutex_);
        script_ = std::move(script);
    }
    std::vector<PortalCall> calls() const {
        const std::lock_guard lock(mutex_);
        return calls_;
    }

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection&) override {
        if (message.interface() != QStringLiteral("org.freedesktop.portal.Screenshot") ||
            message.member() != QStringLiteral("Screenshot") || message.arguments().size() != 2)
            return false;
        PortalCall call{message.arguments()[0].toString(),
                        qdbus_cast<QVariantMap>(message.arguments()[1])};
        QString sender = message.service().mid(1);
        sender.replace(u'.', u'_');
        const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/") + sender +
                             u'/' + call.options.value(QStringLiteral("handle_token")).toString();
        PortalScript script;
        {
            const std::lock_guard lock(mutex_);
            calls_.push_back(std::move(call));
            script = script_;
        }
        portal_.send(message.createReply(QVariant::fromValue(QDBusObjectPath(path))));
        if (script.kind == PortalScript::Kind::Silent) return true;
        if (script.kind == PortalScript::Kind::ImpostorFirst) {
            impostor_.send(response(path, 0, script.impostor_uri));
            // A round trip to the bus: the impostor's signal is on its way before the portal's.
            impostor_.call(QDBusMessage::createMethodCall(
                QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId")));
        }
        portal_.send(response(path, script.response, script.uri));
        return true;
    }

private:
    static QDBusMessage response(const QString& path, std::uint32_t code, const QString& uri) {
        QDBusMessage signal = QDBusMessage::createSignal(
            path, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
        signal << code << QVariantMap{{QStringLiteral("uri"), uri}};
        return signal;
    }

    QDBusConnection portal_, impostor_;
    mutable std::mutex mutex_;
    PortalScript script_;
    std::vector<PortalCall> calls_;
};

// The portal's name and object on the bus at `address`, served from its own thread.
class FakePortal {
public:
    explicit FakePortal(const std::string& address)
        : portal_(QDBusConnection::connectToBus(QString::fromStdString(address),
                                                QStringLiteral("fake_portal"))),
          impostor_(QDBusConnection::connectToBus(QString::fromStdString(address),
                                                  QStringLiteral("fake_portal_impostor"))),
          object_(portal_, impostor_) {
        object_.moveToThread(&thread_);
        thread_.start();
        ready_ = portal_.isConnected() && impostor_.isConnected() &&
                 portal_.registerService(QStringLiteral("org.freedesktop.portal.Desktop")) &&
                 portal_.registerVirtualObject(QStringLiteral("/org/freedesktop/portal/desktop"),
                                               &object_);
    }
    FakePortal(const FakePortal&) = delete;
    FakePortal& operator=(const FakePortal&) = delete;
    ~FakePortal() {
        portal_.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
        thread_.quit();
        thread_.wait();
        QDBusConnection::disconnectFromBus(QStringLiteral("fake_portal"));
        QDBusConnection::disconnectFromBus(QStringLiteral("fake_portal_impostor"));
    }

    bool ready() const { return ready_; }
    FakePortalObject& object() { return object_; }

private:
    QDBusConnection portal_, impostor_;
    FakePortalObject object_;
    QThread thread_;
    bool ready_ = false;
};

}  // namespace varnolith::test
