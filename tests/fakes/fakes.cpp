/*
 * Fakes of the program's facilities for tests. FakeDialogs and FakeColourChooser record what they
 * are asked and answer from queues a test fills, and ManualTimer ticks only when a test fires it.
 * FakeFacilities creates one fake of each facility, keeps a typed pointer to each for the test and
 * holds their ownership in a Facilities that take hands over to the program.
 */
#include "fakes.h"

MessageAnswer FakeDialogs::messageBox(
    const QString& text, MessageIcon icon, MessageButtons buttons, const QString& title)
{
    // Every box is recorded, even when its answer comes from the queue.
    messages.push_back({text, icon, buttons, title});
    // A queued answer is used once, whatever buttons the box has.
    if (!answers.empty()) {
        const MessageAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // With the queue empty, Yes and No boxes answer Yes, Retry and Cancel boxes answer Retry, and
    // any other box answers Ok.
    switch (buttons) {
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel:
        return MessageAnswer::Yes;
    case MessageButtons::RetryCancel:
        return MessageAnswer::Retry;
    default:
        return MessageAnswer::Ok;
    }
}

std::optional<QString> FakeDialogs::inputBox(const QString& prompt, const QString&, const QString&, InputEcho)
{
    // Every prompt is recorded, even when no answer is queued.
    prompts << prompt;
    // No queued input answers as a cancelled box.
    if (inputs.empty())
        return std::nullopt;
    // A queued empty optional stands for a cancel and is used up like an answer.
    const bool answered = inputs.front().has_value();
    const QString input = inputs.front().value_or(QString());
    inputs.pop_front();
    if (!answered)
        return std::nullopt;
    return input;
}

bool ManualTimer::fire()
{
    // A disabled timer delivers nothing and returns false, so a test can loop until the count
    // stops its own timer.
    if (!m_enabled)
        return false;
    emit timeout();
    return true;
}

// Every timer the program creates is a ManualTimer, so nothing ticks by itself.
std::unique_ptr<Timer> ManualTimerFactory::createTimer(int milliseconds)
{
    return std::make_unique<ManualTimer>(milliseconds);
}

namespace {

/// Makes a fake, keeps a typed pointer to it, and hands over its ownership.
template<typename Fake> std::unique_ptr<Fake> adopt(Fake*& typed)
{
    // The typed pointer is taken before ownership is handed over; moving the unique_ptr later
    // leaves the object where it is, so the pointer stays valid.
    auto fake = std::make_unique<Fake>();
    typed = fake.get();
    return fake;
}

} // namespace

FakeFacilities::FakeFacilities()
{
    // Creates each fake, keeps a typed pointer to it, then moves its ownership into m_facilities.
    auto dialogsFake = std::make_unique<FakeDialogs>();
    auto timersFake = std::make_unique<ManualTimerFactory>();
    auto soundFake = std::make_unique<FakeSoundPlayer>();
    auto linksFake = std::make_unique<FakeLinkOpener>();
    auto shaperFake = std::make_unique<FakeWindowShaper>();
    auto systemFake = std::make_unique<FakeSystemInfo>();
    auto processesFake = std::make_unique<FakeProcessLauncher>();
    auto coloursFake = std::make_unique<FakeColourChooser>();
    dialogs = dialogsFake.get();
    timers = timersFake.get();
    soundPlayer = soundFake.get();
    links = linksFake.get();
    shaper = shaperFake.get();
    system = systemFake.get();
    processes = processesFake.get();
    colours = coloursFake.get();
    m_facilities.dialogs = std::move(dialogsFake);
    m_facilities.timers = std::move(timersFake);
    m_facilities.soundPlayer = std::move(soundFake);
    m_facilities.links = std::move(linksFake);
    m_facilities.shaper = std::move(shaperFake);
    m_facilities.system = std::move(systemFake);
    m_facilities.processes = std::move(processesFake);
    m_facilities.colours = std::move(coloursFake);
    // The remaining facilities go through adopt, which does the same in one step.
    m_facilities.internet = adopt(internet);
    m_facilities.automation = adopt(automation);
    m_facilities.power = adopt(power);
    m_facilities.dialUp = adopt(dialUp);
    m_facilities.screenCapture = adopt(screenCapture);
    m_facilities.trayIcon = adopt(trayIcon);
    m_facilities.imageViewer = adopt(imageViewer);
    m_facilities.taskRestriction = adopt(taskRestriction);
    m_facilities.notifications = adopt(notifications);
    m_facilities.processWatch = adopt(processWatch);
}

Facilities FakeFacilities::take()
{
    // Moves the fakes out; the typed pointers still refer to them as long as the new owner keeps
    // them.
    return std::move(m_facilities);
}
