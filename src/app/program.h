#pragma once

#include "app/countcommand.h"
#include "core/stringtable.h"
#include "platform/facilities.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

class About;
class Timer;
class BrowseWAV;
class Both;
class Browse_EXE;
class Browse_IMAGE;
class Compact;
class Config;
struct ClockLook;
class Count;
class CountCommands;
class Display_Image;
class Display_Text;
class Language;
class LockGate;
class Main;
class PlainToolTips;
class ExtraOptions;
class Presets;
class Splash;
class MyLock;
class Settings;
class Skins;
class SoundRepeat;
class SnapShot;

/// Owns the platform facilities and the windows. A window is built on its first reference, shown and hidden
/// afterwards, and unloaded (destroyed) only where the program says so; the next reference then builds it afresh.
class Program
{
public:
    Program(Facilities facilities, QString programFolder);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    Main& main();
    Config& config();
    Compact& compact();
    BrowseWAV& browseWav();
    Browse_EXE& browseExe();
    Browse_IMAGE& browseImage();
    Splash& splash();
    About& about();
    Display_Image& displayImage();
    Display_Text& displayText();
    MyLock& myLock();
    Both& both();
    SnapShot& snapShot();
    Skins& skins();
    Language& language();
    /// The count commands that the windows' menu, the command line and the bus share.
    CountCommands& countCommands();
    /// A command of the command line, carried out once the start-up hands over to the main window.
    /// Keeps a command given before the main window shows, to be carried out once it does.
    void keepCommandForAfterStartUp(const CountCommand& command) { m_commandsAfterStartUp.push_back(command); }
    bool hasCommandAfterStartUp() const { return !m_commandsAfterStartUp.empty(); }
    /// The start-up has shown the main window: the command given for it runs now, as if the user had pressed OK.
    void startUpDone();

    bool hasCompact() const { return m_compact != nullptr; }
    bool hasConfig() const { return m_config != nullptr; }
    bool hasBrowseWav() const { return m_browseWav != nullptr; }
    bool hasBrowseExe() const { return m_browseExe != nullptr; }
    bool hasBrowseImage() const { return m_browseImage != nullptr; }
    bool hasSplash() const { return m_splash != nullptr; }
    bool hasAbout() const { return m_about != nullptr; }
    bool hasDisplayImage() const { return m_displayImage != nullptr; }
    bool hasDisplayText() const { return m_displayText != nullptr; }
    bool hasMyLock() const { return m_myLock != nullptr; }
    bool hasBoth() const { return m_both != nullptr; }
    bool hasSnapShot() const { return m_snapShot != nullptr; }
    bool hasSkins() const { return m_skins != nullptr; }
    bool hasLanguage() const { return m_language != nullptr; }

    void unloadCompact();
    void unloadConfig();
    void unloadBrowseWav();
    void unloadBrowseExe();
    void unloadBrowseImage();
    void unloadAbout();
    void unloadDisplayImage();
    void unloadDisplayText();
    void unloadMyLock();
    void unloadBoth();
    void unloadSnapShot();
    void unloadSkins();
    void unloadLanguage();

    /// The lock holds from a locked start until the right password. Meanwhile nothing shows the main window or the
    /// options dialog, the compact window does not switch back, and the commands of those three windows do nothing.
    bool isLocked() const { return m_myLock != nullptr; }
    /// Puts the lock window in place (loading it applies the restriction). A lock already in place keeps the password
    /// it was started with.
    MyLock& lock(const QString& password);
    /// Shows the main window, or keeps it hidden while the lock holds.
    void showMain();
    /// Shows the options dialog unless the lock holds.
    void showConfig();
    /// Leaves the compact view for the main window unless the lock holds.
    void switchToMain();

    // What the other windows ask of the main window, which meets them here; each loads it first if need be.
    void hideMain();
    /// The time the clock shows.
    QString clockText();
    /// Gives the main window the texts of the language table loaded again.
    void retextMain();
    /// Loads the skin SKIN.INI names into the main window.
    void reloadSkin();
    /// Makes the main window's outline and the skin's other pictures before they are first needed.
    void prepareMain();
    /// Sets the options dialog's permanent-connection box from the marker file, as the main window reads it.
    void readConnectionFlag();
    /// Shows the clock windows for a count just started, in the compact window when that is the view in use.
    void showClockWindows();
    /// Sets the clock in the font chosen in the options; applying also gives it the skin's shadow for that font.
    void setClockFont(const QString& family);
    void applyClockFont(const QString& family);
    /// Hides the main window and shows the lock window in its place (loading it applies the restriction).
    void showLock(const QString& password);
    /// Starts the last count again: a command's as it was started, one started with OK with what the options hold.
    void restartCount();
    /// An end effect shows: the blinking clock, the switch-off grace window or a full-screen display.
    bool endEffectShowing();
    /// The grace window counts down to a switch-off.
    bool graceShowing() const;
    /// Ends the last end's display: the full-screen picture or text, the blinking clock and the sound.
    void dismissEnd();
    /// The end's sound, which may ring until it is dismissed.
    SoundRepeat& soundRepeat();
    /// The main window shows the snapshot command.
    bool snapShotShown();
    void hideSnapShot();
    /// The grace before a switch-off is over: the capture, if chosen, and the switch-off.
    void switchOffNow();
    /// Opens the skin chooser, or the language changer, from the options dialog.
    void showSkins();
    void showLanguageChanger();

    /// The count that runs or ran last, as it was started; before any start, as the settings would start it.
    Count& count();
    /// What the clock window's look shares with the other windows.
    ClockLook& look() { return *m_look; }
    /// The options: CORVALA.INI's values and what the options dialog alone holds, read at the first reference.
    Settings& settings();
    /// The counts kept under a name (PRESETS.INI), read at the first reference.
    Presets& presets() { return *m_presets; }
    /// The options beyond CORVALA.INI (CORVALA-EXTRA.INI), read at the first reference.
    ExtraOptions& extraOptions() { return *m_extraOptions; }

    /// The language table: the lines of LANGUAGE.DRV, read at its first reference.
    StringTable& texts();
    /// Reads LANGUAGE.DRV into the language table again.
    void loadTexts();

    /// The working folder at launch; every program file lives there.
    const QString& programFolder() const { return m_programFolder; }
    QString programFile(const QString& name) const;

    /// Ends the program at once: every window closes and nothing is saved.
    void end();
    /// Ends the program after a fatal message, with an exit status that tells a script or service manager so.
    void endFatally();
    bool hasEnded() const { return m_ended; }
    /// The program's exit status once it has ended: 0, or FatalExitStatus after a fatal message.
    int exitStatus() const { return m_exitStatus; }
    static constexpr int FatalExitStatus = 1;

    Facilities& facilities() { return m_facilities; }
    Dialogs& dialogs() { return *m_facilities.dialogs; }
    SystemInfo& system() { return *m_facilities.system; }
    std::unique_ptr<Timer> createTimer(int milliseconds);

private:
    template<typename Window> Window& load(std::unique_ptr<Window>& window);
    template<typename Window> static void unload(std::unique_ptr<Window>& window);

    Facilities m_facilities;
    const QString m_programFolder;
    const std::unique_ptr<Settings> m_settings;
    const std::unique_ptr<Presets> m_presets;
    const std::unique_ptr<ExtraOptions> m_extraOptions;
    const std::unique_ptr<ClockLook> m_look;
    std::unique_ptr<Count> m_count;
    std::unique_ptr<Main> m_main;
    std::unique_ptr<Config> m_config;
    std::unique_ptr<Compact> m_compact;
    std::unique_ptr<BrowseWAV> m_browseWav;
    std::unique_ptr<Browse_EXE> m_browseExe;
    std::unique_ptr<Browse_IMAGE> m_browseImage;
    std::unique_ptr<Splash> m_splash;
    std::unique_ptr<About> m_about;
    std::unique_ptr<Display_Image> m_displayImage;
    std::unique_ptr<Display_Text> m_displayText;
    std::unique_ptr<MyLock> m_myLock;
    std::unique_ptr<Both> m_both;
    std::unique_ptr<SnapShot> m_snapShot;
    std::unique_ptr<Skins> m_skins;
    std::unique_ptr<Language> m_language;
    const std::unique_ptr<PlainToolTips> m_plainToolTips;
    const std::unique_ptr<LockGate> m_lockGate;
    std::unique_ptr<CountCommands> m_countCommands;
    std::unique_ptr<SoundRepeat> m_soundRepeat;
    std::vector<CountCommand> m_commandsAfterStartUp;
    StringTable m_texts;
    bool m_textsLoaded = false;
    bool m_ended = false;
    int m_exitStatus = 0;
};
