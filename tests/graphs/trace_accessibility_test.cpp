// A screen reader hears every move of the trace: on the X platform with an
// accessibility bus, as Orca listens, each move reaches AT-SPI as a change of
// the picture's name (the readout) and then of its value (t), and the
// picture answers with that name and value when asked.
//
// Run inside a D-Bus session (dbus-run-session) on an X server, with
// QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1: Qt's bridge connects once org.a11y.Bus
// is on the session bus, which the program's first call starts.

#include "graphs/drawing/graph_trace.h"
#include "graphs/graph_window.h"
#include "graphs/picture_view.h"
#include "tests/graphs/drawing/start_up_pictures.h"

#include <QAccessible>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusReply>
#include <QDBusVariant>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

constexpr int kWaitMs = 10000;

// org.a11y.Bus's address, starting its bus when it is not yet running.
QString AccessibilityBusAddress()
{
    const QDBusMessage call =
        QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                       QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
    const QDBusReply<QString> address = QDBusConnection::sessionBus().call(call);
    return address.isValid() ? address.value() : QString();
}

struct PropertyChange {
    QString property;  // "accessible-name", "accessible-value", ...
    QString sender;
    QString path;
};

// What a screen reader hears: the PropertyChange events on the accessibility bus.
class Listener : public QObject {
    Q_OBJECT

public:
    std::vector<PropertyChange> heard;

public slots:
    void propertyChanged(const QDBusMessage& message)
    {
        const QList<QVariant> arguments = message.arguments();
        if (!arguments.isEmpty())
            heard.push_back({arguments.front().toString(), message.service(), message.path()});
    }
};

class TraceSpoken : public testing::Test {
protected:
    void SetUp() override
    {
        const QString address = AccessibilityBusAddress();
        ASSERT_FALSE(address.isEmpty()) << "no org.a11y.Bus on the session bus (at-spi2-core, dbus-run-session)";
        ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, kWaitMs))
            << "Qt's accessibility bridge did not come on (QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1, xcb)";
        bus = QDBusConnection::connectToBus(address, QStringLiteral("screen reader"));
        ASSERT_TRUE(bus.isConnected()) << "could not reach the accessibility bus at " << address.toStdString();
        // A function-pointer connect is not offered for D-Bus signals.
        ASSERT_TRUE(bus.connect(QString(), QString(), QStringLiteral("org.a11y.atspi.Event.Object"),
                                QStringLiteral("PropertyChange"), &listener, SLOT(propertyChanged(QDBusMessage))));
        // As a screen reader does: the registry tells the applications that someone listens.
        for (const char* event : {"object:property-change:accessible-name", "object:property-change:accessible-value",
                                  "object:property-change:accessible-description"}) {
            const QDBusMessage registered =
                bus.call(QDBusMessage::createMethodCall(
                             QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/registry"),
                             QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("RegisterEvent"))
                         << QString::fromLatin1(event));
            ASSERT_NE(registered.type(), QDBusMessage::ErrorMessage) << registered.errorMessage().toStdString();
        }
        form.Image1->setPicture(StartUpCumulative());
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    void TearDown() override { QDBusConnection::disconnectFromBus(QStringLiteral("screen reader")); }

    // A key on the picture, and what was heard until its value change came;
    // nothing when it did not come within `waitMs`.
    std::optional<std::vector<PropertyChange>> press(Qt::Key key, int waitMs = kWaitMs)
    {
        listener.heard.clear();
        QTest::keyClick(form.Image1, key);
        const auto valueHeard = [this] {
            return std::any_of(listener.heard.begin(), listener.heard.end(), [](const PropertyChange& change) {
                return change.property == QLatin1String("accessible-value");
            });
        };
        if (!QTest::qWaitFor(valueHeard, waitMs))
            return std::nullopt;
        return listener.heard;
    }

    // A property of the picture's accessible object, as a screen reader asks it.
    QVariant ask(const PropertyChange& object, const QString& interface, const QString& property)
    {
        QDBusMessage get = QDBusMessage::createMethodCall(
            object.sender, object.path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        get << interface << property;
        // The answer comes from this process's own bridge: wait without blocking it.
        QDBusPendingCall pending = bus.asyncCall(get);
        if (!QTest::qWaitFor([&pending] { return pending.isFinished(); }, kWaitMs) || pending.isError())
            return {};
        return qvariant_cast<QDBusVariant>(pending.reply().arguments().value(0)).variant();
    }

    QDBusConnection bus{QString()};
    Listener listener;
    TForm4 form;
};

TEST_F(TraceSpoken, EveryMoveChangesTheNameThenTheValue)
{
    // The registry passes a new listener on to the application in its own time:
    // keys move the trace until the first move is heard.
    bool heard = false;
    for (int tries = 0; tries < 10 && !heard; ++tries)
        heard = press(Qt::Key_Left, kWaitMs / 10).has_value();
    ASSERT_TRUE(heard) << "no value change of the picture reached the accessibility bus";

    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_PageUp, Qt::Key_Home}) {
        const std::optional<std::vector<PropertyChange>> heardChanges = press(key);
        ASSERT_TRUE(heardChanges) << "the move's value change did not come";
        const std::vector<PropertyChange>& changes = *heardChanges;
        const int hundredths = *form.Image1->traceHundredths();
        SCOPED_TRACE(testing::Message() << "t " << TraceT(hundredths));
        ASSERT_EQ(changes.size(), 2u);
        EXPECT_EQ(changes[0].property, "accessible-name");
        EXPECT_EQ(changes[1].property, "accessible-value");
        EXPECT_EQ(changes[0].path, changes[1].path);
        const QString readout = ReadoutLinesAt(StartUpCumulative().trace, TraceT(hundredths)).join("; ");
        EXPECT_EQ(ask(changes[1], QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("Name")).toString(),
                  readout);
        EXPECT_EQ(ask(changes[1], QStringLiteral("org.a11y.atspi.Value"), QStringLiteral("CurrentValue")).toDouble(),
                  TraceT(hundredths));
    }
}

// Orca speaks a changed description of the focused object, not a changed
// name: the audio trace's state leads the picture's description.
TEST_F(TraceSpoken, TheAudioTraceIsHeardAsTheStartOfTheDescription)
{
    const auto descriptionChange = [this] {
        return std::find_if(listener.heard.begin(), listener.heard.end(), [](const PropertyChange& change) {
            return change.property == QLatin1String("accessible-description");
        });
    };
    // As above, the registry may pass the listener on late: the audio trace
    // is turned on and off until a change is heard.
    bool heard = false;
    for (int tries = 0; tries < 10 && !heard; ++tries) {
        listener.heard.clear();
        form.Image1->setAudioTrace(!form.Image1->audioTrace());
        heard = QTest::qWaitFor([&] { return descriptionChange() != listener.heard.end(); }, kWaitMs / 10);
    }
    ASSERT_TRUE(heard) << "no description change of the picture reached the accessibility bus";
    const QString state = form.Image1->audioTrace() ? "Audio trace on; " : "Audio trace off; ";
    const QString description =
        ask(*descriptionChange(), QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("Description"))
            .toString();
    EXPECT_TRUE(description.startsWith(state)) << description.toStdString();
}

}  // namespace

int main(int argc, char* argv[])
{
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

#include "trace_accessibility_test.moc"
