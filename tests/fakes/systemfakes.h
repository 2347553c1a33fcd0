#pragma once

#include "platform/automation.h"
#include "platform/dialup.h"
#include "platform/imageviewer.h"
#include "platform/internettransfer.h"
#include "platform/notifications.h"
#include "platform/power.h"
#include "platform/processwatch.h"
#include "platform/screencapture.h"
#include "platform/taskrestriction.h"
#include "platform/trayicon.h"

#include <QHash>
#include <QStringList>

#include <functional>
#include <map>
#include <ostream>
#include <vector>

/// Fakes of the facilities that act on the machine: each records what it was asked.

class FakePower final : public Power
{
public:
    bool switchOff() override { return record(QStringLiteral("switchOff")); }
    bool hibernate() override { return record(QStringLiteral("hibernate")); }
    bool lockWorkstation() override { return record(QStringLiteral("lockWorkstation")); }
    void inhibitIdleSleep() override { idleSleepInhibited = true; }
    void allowIdleSleep() override { idleSleepInhibited = false; }

    QStringList calls;
    bool idleSleepInhibited = false;
    bool succeeds = true;
    /// Sees each call as it happens, for tests of what was done before it.
    std::function<void(const QString&)> observer;

private:
    bool record(const QString& call)
    {
        calls << call;
        if (observer)
            observer(call);
        return succeeds;
    }
};

class FakeDialUp final : public DialUp
{
public:
    std::optional<bool> isConnected() override
    {
        if (fails)
            return std::nullopt;
        return connected;
    }
    bool hangUp() override
    {
        ++hangUps;
        connected = false;
        return succeeds;
    }

    bool connected = true;
    bool succeeds = true;
    bool fails = false;
    int hangUps = 0;
};

class FakeScreenCapture final : public ScreenCapture
{
public:
    QImage captureScreen() override
    {
        ++captures;
        if (observer)
            observer();
        return screen;
    }

    QImage screen;
    int captures = 0;
    /// Called at each capture, to look at the windows as they are then.
    std::function<void()> observer;
};

class FakeTrayIcon final : public TrayIcon
{
    Q_OBJECT

public:
    void show(const QString& toolTip) override
    {
        shown = true;
        this->toolTip = toolTip;
    }
    void remove() override { shown = false; }

    bool shown = false;
    QString toolTip;
};

class FakeImageViewer final : public ImageViewer
{
public:
    bool open(const QString& path) override
    {
        opened << path;
        return true;
    }
    QStringList opened;
};

class FakeTaskRestriction final : public TaskRestriction
{
public:
    void apply() override { applied = true; }
    void lift() override { applied = false; }
    bool applied = false;
};

/// Waits for the processes a test lists as running; the test ends them.
class FakeProcessWatch final : public ProcessWatch
{
    Q_OBJECT

public:
    bool watch(qint64 pid) override
    {
        watched = running.contains(pid) ? pid : 0;
        return watched != 0;
    }
    void stop() override { watched = 0; }
    QList<qint64> processesNamed(const QString& name) const override { return named.value(name); }

    /// Ends a running process; ended() comes when it is the one watched.
    void end(qint64 pid)
    {
        running.removeAll(pid);
        if (pid == watched) {
            watched = 0;
            emit ended();
        }
    }

    QList<qint64> running;
    QHash<QString, QList<qint64>> named;
    /// The process waited for; 0 for none.
    qint64 watched = 0;
};

/// Answers with a text or an error that the test sets; fetched addresses are recorded.
class FakeInternetTransfer final : public InternetTransfer
{
    Q_OBJECT

public:
    void fetch(const QUrl& address) override { fetched.push_back(address); }
    void cancel() override { ++cancelled; }
    void answer(const QString& text) { emit finished(text); }
    void fail(const QString& error) { emit failed(error); }

    std::vector<QUrl> fetched;
    int cancelled = 0;
};

/// An object whose properties a test presets; puts and calls are recorded.
class FakeAutomationObject final : public AutomationObject
{
public:
    std::optional<QVariant> get(int dispatchId) override
    {
        const auto found = properties.find(dispatchId);
        if (found == properties.end())
            return std::nullopt;
        return found->second;
    }
    bool put(int dispatchId, const QVariant& value) override
    {
        properties[dispatchId] = value;
        puts.push_back({dispatchId, value});
        return true;
    }
    std::optional<QVariant> call(int dispatchId, const QVariantList&) override
    {
        calls.push_back(dispatchId);
        return QVariant();
    }

    std::map<int, QVariant> properties;
    std::vector<std::pair<int, QVariant>> puts;
    std::vector<int> calls;
};

/// Creates FakeAutomationObjects with preset properties; the test reaches the last one through `last`.
class FakeAutomation final : public Automation
{
public:
    std::unique_ptr<AutomationObject> create(const QString& progId) override
    {
        created << progId;
        if (!creates)
            return nullptr;
        auto object = std::make_unique<FakeAutomationObject>();
        object->properties = presets;
        last = object.get();
        return object;
    }

    QStringList created;
    bool creates = true;
    std::map<int, QVariant> presets;
    FakeAutomationObject* last = nullptr;
};

class FakeNotifications final : public Notifications
{
public:
    struct Sent
    {
        QString summary;
        QString body;
        /// The keys of the actions offered.
        QStringList actions;
        bool operator==(const Sent&) const = default;
        friend void PrintTo(const Sent& sent, std::ostream* out)
        {
            *out << '"' << sent.summary.toStdString() << "\" / \"" << sent.body.toStdString() << '"';
            if (!sent.actions.isEmpty())
                *out << " [" << sent.actions.join(u' ').toStdString() << ']';
        }
    };

    void notify(const QString& summary, const QString& body, const QList<Action>& actions) override
    {
        QStringList keys;
        for (const Action& action : actions)
            keys << action.key;
        sent.push_back({summary, body, keys});
    }

    std::vector<Sent> sent;
};
