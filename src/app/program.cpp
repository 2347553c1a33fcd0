/*
 * Holds every window in a unique_ptr of its own. load builds a window on its first reference and
 * runs its Form_Load. unload runs Form_Unload, hides the window and leaves its deletion to the
 * event loop, so the next reference builds it afresh. The lock is nothing more than a loaded lock
 * window, checked by showMain, showConfig, switchToMain and the lock gate. Most requests of the
 * main window pass through here and load it first. The count, the sound repeat and the count
 * commands are built at their first reference, while the settings, presets, extra options and
 * clock look exist from construction on.
 */
#include "program.h"

#include "about/about.h"
#include "actions/both.h"
#include "actions/displayimage.h"
#include "actions/displaytext.h"
#include "actions/snapshot.h"
#include "app/accessibility.h"
#include "app/countcommands.h"
#include "app/splash.h"
#include "countdown/clocklook.h"
#include "countdown/compact.h"
#include "countdown/count.h"
#include "countdown/main.h"
#include "countdown/soundrepeat.h"
#include "i18n/language.h"
#include "i18n/messagetext.h"
#include "lock/lockgate.h"
#include "lock/mylock.h"
#include "platform/dialogs.h"
#include "platform/plaintexts.h"
#include "platform/power.h"
#include "platform/soundplayer.h"
#include "platform/timer.h"
#include "settings/browseexe.h"
#include "settings/browseimage.h"
#include "settings/browsewav.h"
#include "settings/config.h"
#include "settings/extraoptions.h"
#include "settings/presets.h"
#include "settings/settings.h"
#include "skins/skins.h"

#include <QCoreApplication>
#include <QDir>

#include <utility>

Program::Program(Facilities facilities, QString programFolder)
    : m_facilities(std::move(facilities))
    , m_programFolder(std::move(programFolder))
    , m_settings(std::make_unique<Settings>(m_programFolder))
    , m_presets(std::make_unique<Presets>(m_programFolder, [this](int line) { return messageText(texts(), line); }))
    , m_extraOptions(std::make_unique<ExtraOptions>(m_programFolder))
    , m_look(std::make_unique<ClockLook>())
    , m_plainToolTips(std::make_unique<PlainToolTips>())
    , m_lockGate(std::make_unique<LockGate>([this](const QWidget& window) {
        // Windows are matched by address, so the gate holds back only these three windows and only
        // while the lock window exists. A window not yet loaded never matches.
        return isLocked() && (&window == m_main.get() || &window == m_config.get() || &window == m_compact.get());
    }))
{
    // The lock gate goes last, so that it sees every event first.
    QCoreApplication::instance()->installEventFilter(m_plainToolTips.get());
    QCoreApplication::instance()->installEventFilter(m_lockGate.get());
    installAccessibility();
}

Program::~Program()
{
    // Windows refer to each other while they go; take the dependants down before the main window.
    m_countCommands.reset();
    m_browseWav.reset();
    m_browseExe.reset();
    m_browseImage.reset();
    m_splash.reset();
    m_about.reset();
    m_displayImage.reset();
    m_displayText.reset();
    m_myLock.reset();
    m_both.reset();
    m_snapShot.reset();
    m_skins.reset();
    m_language.reset();
    m_compact.reset();
    m_config.reset();
    // The main window is reset last. After this body the members go in reverse declaration order,
    // so the sound repeat, both event filters and the count are destroyed after every window.
    m_main.reset();
}

template<typename Window> Window& Program::load(std::unique_ptr<Window>& window)
{
    // Only a missing window is built, so Form_Load runs once per load, and again only after an
    // unload.
    if (!window) {
        // Stored before its load runs, so that the load's own references reach this window.
        window = std::make_unique<Window>(*this);
        // Before the load gives the labels their texts from the driver, the skin and the settings.
        showTextsPlain(*window);
        window->Form_Load();
    }
    return *window;
}

Main& Program::main()
{
    return load(m_main);
}

Config& Program::config()
{
    return load(m_config);
}

Compact& Program::compact()
{
    return load(m_compact);
}

BrowseWAV& Program::browseWav()
{
    // The handlers are connected only when this call built the picker, so repeated calls do not
    // connect them twice. With the picker as their context, they go when it is unloaded.
    const bool fresh = !m_browseWav;
    BrowseWAV& picker = load(m_browseWav);
    if (fresh) {
        QObject::connect(
            &picker, &BrowsePicker::chosen, &picker, [this](const QString& path) { config().setSoundPath(path); });
        // The options dialog waits, disabled, while the sound picker shows.
        QObject::connect(&picker, &BrowsePicker::released, &picker, [this] { config().setEnabled(true); });
    }
    return picker;
}

Browse_EXE& Program::browseExe()
{
    const bool fresh = !m_browseExe;
    Browse_EXE& picker = load(m_browseExe);
    if (fresh)
        QObject::connect(
            &picker, &BrowsePicker::chosen, &picker, [this](const QString& path) { config().setProgramToRun(path); });
    return picker;
}

Browse_IMAGE& Program::browseImage()
{
    const bool fresh = !m_browseImage;
    Browse_IMAGE& picker = load(m_browseImage);
    if (fresh)
        QObject::connect(
            &picker, &BrowsePicker::chosen, &picker, [this](const QString& path) { config().setImagePath(path); });
    return picker;
}

Splash& Program::splash()
{
    return load(m_splash);
}

About& Program::about()
{
    return load(m_about);
}

Display_Image& Program::displayImage()
{
    return load(m_displayImage);
}

Display_Text& Program::displayText()
{
    return load(m_displayText);
}

MyLock& Program::myLock()
{
    return load(m_myLock);
}

Both& Program::both()
{
    return load(m_both);
}

SnapShot& Program::snapShot()
{
    return load(m_snapShot);
}

Skins& Program::skins()
{
    return load(m_skins);
}

Language& Program::language()
{
    return load(m_language);
}

// std::exchange empties the list before the loop, so a second call finds nothing and no command
// runs twice.
void Program::startUpDone()
{
    // In the order they came; nobody waits for their answers any more, so a refusal shows.
    for (const CountCommand& command : std::exchange(m_commandsAfterStartUp, {})) {
        const CountCommands::Answer answer = countCommands().carryOut(command);
        if (!answer.done())
            dialogs().warning(answer.reason);
    }
}

CountCommands& Program::countCommands()
{
    if (!m_countCommands) {
        // A command shows its count in the main window, which follows the count from its load on.
        main();
        m_countCommands = std::make_unique<CountCommands>(*this);
    }
    return *m_countCommands;
}

template<typename Window> void Program::unload(std::unique_ptr<Window>& window)
{
    if (!window)
        return;
    window->Form_Unload();
    // Form_Unload runs before the window hides. release() then clears the pointer at once, so
    // has...() reports false and a new reference builds a new window while the old one waits for
    // deleteLater.
    window->hide();
    // The window may be unloading itself from one of its own handlers: let that handler finish first.
    window.release()->deleteLater();
}

void Program::unloadCompact()
{
    unload(m_compact);
}

void Program::unloadConfig()
{
    unload(m_config);
}

void Program::unloadBrowseWav()
{
    unload(m_browseWav);
}

void Program::unloadBrowseExe()
{
    unload(m_browseExe);
}

void Program::unloadBrowseImage()
{
    unload(m_browseImage);
}

void Program::unloadAbout()
{
    unload(m_about);
}

void Program::unloadDisplayImage()
{
    unload(m_displayImage);
}

void Program::unloadDisplayText()
{
    unload(m_displayText);
}

void Program::unloadMyLock()
{
    unload(m_myLock);
}

void Program::unloadBoth()
{
    unload(m_both);
}

void Program::unloadSnapShot()
{
    unload(m_snapShot);
}

void Program::unloadSkins()
{
    unload(m_skins);
}

void Program::unloadLanguage()
{
    unload(m_language);
}

MyLock& Program::lock(const QString& password)
{
    if (m_myLock)
        return *m_myLock;
    // myLock() loads the lock window, and from then on isLocked() is true, even before the
    // password is kept.
    MyLock& window = myLock();
    window.keepPassword(password);
    return window;
}

void Program::showMain()
{
    // While the lock holds, a main window already loaded is hidden, and one never loaded stays
    // unloaded.
    if (!isLocked())
        main().show();
    else if (m_main)
        m_main->hide();
}

void Program::showConfig()
{
    if (!isLocked())
        config().show();
}

void Program::switchToMain()
{
    // Unloading the compact window shows the main window.
    if (!isLocked())
        unloadCompact();
}

void Program::hideMain()
{
    main().hide();
}

QString Program::clockText()
{
    return main().clockText();
}

void Program::retextMain()
{
    main().Get_Language();
}

void Program::reloadSkin()
{
    main().Skin_Get();
}

void Program::prepareMain()
{
    main().Make_Form_Transparent();
    m_look->pic_ON.pixmap();
    m_look->pic_Compact.pixmap();
}

void Program::readConnectionFlag()
{
    main().Get_ADSLFlag();
}

void Program::showClockWindows()
{
    main().showCountWindows();
}

void Program::setClockFont(const QString& family)
{
    main().setClockFont(family);
}

void Program::applyClockFont(const QString& family)
{
    main().applyClockFont(family);
}

void Program::showLock(const QString& password)
{
    // The main window loads first, since the lock window comes from its lockWith.
    // Check_AlwaysOnTop runs only after the window shows.
    MyLock& window = main().lockWith(password);
    window.show();
    window.Check_AlwaysOnTop();
}

void Program::restartCount()
{
    main().restartCount();
}

bool Program::endEffectShowing()
{
    // main() loads the main window if need be, but the other windows count only when loaded, so
    // this check builds none of them.
    return main().Timer2().isEnabled() || (m_both && m_both->isVisible())
        || (m_displayText && m_displayText->isVisible()) || (m_displayImage && m_displayImage->isVisible());
}

bool Program::graceShowing() const
{
    return m_both && m_both->isVisible();
}

void Program::dismissEnd()
{
    // Each part ends only if it exists, so dismissing with nothing showing builds no window and no
    // sound repeat. The sound player is closed in every case.
    if (m_displayText)
        unloadDisplayText();
    if (m_displayImage)
        unloadDisplayImage();
    if (m_main)
        m_main->stopBlinking();
    if (m_soundRepeat)
        m_soundRepeat->stop();
    m_facilities.soundPlayer->close();
}

SoundRepeat& Program::soundRepeat()
{
    if (!m_soundRepeat) {
        // The repeat gets a timer of its own, and count() below also builds the count if it does
        // not exist yet.
        m_soundRepeat
            = std::make_unique<SoundRepeat>(*m_facilities.soundPlayer, createTimer(SoundRepeat::LongestRepeatMs));
        // A new count, however it was started, ends the last one's ringing.
        QObject::connect(&count(), &Count::started, m_soundRepeat.get(), &SoundRepeat::stop);
    }
    return *m_soundRepeat;
}

bool Program::snapShotShown()
{
    return main().snapShotShown();
}

void Program::hideSnapShot()
{
    main().hideSnapShot();
}

void Program::switchOffNow()
{
    Main& window = main();
    // The window hides before the optional capture and the switch-off.
    window.hide();
    if (count().startedWith().snapshot == 1)
        window.Esegui_SaveScreenCapture();
    window.Esegui_PowerOFF();
}

void Program::showSkins()
{
    skins().show();
}

void Program::showLanguageChanger()
{
    Language& changer = language();
    changer.show();
    changer.cmd_Refresh_Click();
}

std::unique_ptr<Timer> Program::createTimer(int milliseconds)
{
    return m_facilities.timers->createTimer(milliseconds);
}

Count& Program::count()
{
    if (!m_count) {
        // The count gets a 1000 ms timer and the settings' values as they are at its first
        // reference.
        m_count = std::make_unique<Count>(createTimer(1000), settings().values());
        // A running count holds off idle sleep, which would make its end late by the length of the sleep.
        QObject::connect(m_count.get(), &Count::tickingChanged, m_count.get(), [this](bool ticking) {
            Power& power = *m_facilities.power;
            if (ticking)
                power.inhibitIdleSleep();
            else
                power.allowIdleSleep();
        });
    }
    return *m_count;
}

Settings& Program::settings()
{
    return *m_settings;
}

StringTable& Program::texts()
{
    // A flag, not the table's contents, records the read, so an empty or missing LANGUAGE.DRV is
    // not read again at every reference.
    if (!m_textsLoaded)
        loadTexts();
    return m_texts;
}

void Program::loadTexts()
{
    // The flag is set before the read, so even a failed read counts as loaded until loadTexts runs
    // again.
    m_textsLoaded = true;
    m_texts.load(programFile(QStringLiteral("LANGUAGE.DRV")));
}

QString Program::programFile(const QString& name) const
{
    // QDir::filePath joins a relative name to the folder and returns an absolute name unchanged.
    return QDir(m_programFolder).filePath(name);
}

void Program::end()
{
    // A second call does nothing, so the exit status of the first call stays.
    if (m_ended)
        return;
    m_ended = true;
    QWidget* const windows[] = {m_browseWav.get(), m_browseExe.get(), m_browseImage.get(), m_splash.get(),
        m_about.get(), m_displayImage.get(), m_displayText.get(), m_both.get(), m_snapShot.get(), m_skins.get(),
        m_myLock.get(), m_language.get(), m_compact.get(), m_config.get(), m_main.get()};
    // Only windows already loaded are hidden. None is built and none is destroyed here; they go
    // with the Program.
    for (QWidget* window : windows)
        if (window)
            window->hide();
    // Before the event loop runs (a fatal error while the main window loads) the entry sees hasEnded().
    QCoreApplication::exit(m_exitStatus);
}

void Program::endFatally()
{
    // An end already under way keeps its status, so a fatal end after a normal one still exits
    // with 0.
    if (!m_ended)
        m_exitStatus = FatalExitStatus;
    end();
}
