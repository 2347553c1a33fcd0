/*
 * Drives the program's dialogs with the keyboard and with accessibility queries. Each case opens a
 * window through an Opening function, which shows it, makes it active and may set it up first.
 * child finds a control by object name or throws. TabOrder walks Tab from the first control,
 * compares the visited names with the expected chain, then checks that no focusable control was
 * skipped. DialogKeysTest presses Enter or Escape and counts clicks on every button, and
 * DialogNames checks the names a screen reader gets and the focus mark of a duration bar.
 */
#include "about/about.h"
#include "actions/both.h"
#include "actions/displaytext.h"
#include "actions/snapshot.h"
#include "fakes/testprogram.h"
#include "i18n/language.h"
#include "lock/mylock.h"
#include "settings/browsewav.h"
#include "settings/config.h"
#include "settings/endeffect.h"
#include "skins/skins.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

/// Opens a window as the user meets it and returns it.
using Opening = std::function<QWidget&(Program&)>;

// Waits until the window is active so later key clicks and focus changes land in it. A window that
// never activates is recorded as a failure but still returned.
QWidget& shown(QWidget& window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    return window;
}

// Throwing instead of returning null stops the case with the control's name in the message.
template<typename Widget = QWidget> Widget& child(QWidget& window, const char* name)
{
    auto* found = window.findChild<Widget*>(QString::fromLatin1(name));
    if (!found)
        throw std::runtime_error(std::string("no control ") + name);
    return *found;
}

// Picks the Blink effect and five on the seconds bar, so the Options window holds a duration when
// its keys are tried.
QWidget& optionsWithADuration(Program& program)
{
    QWidget& options = shown(program.config());
    child<QComboBox>(options, "Combo_Effect").setCurrentIndex(positionOf(EndEffect::Blink));
    child<QScrollBar>(options, "HScroll3").setValue(5);
    return options;
}

// Writes an empty FirstRunMarker file among the program's files before showing the language
// window.
QWidget& firstRunLanguage(Program& program)
{
    QFile marker(program.programFile(FirstRunMarker));
    EXPECT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    return shown(program.language());
}

// Locks with a password and clicks Image2, leaving the lock asking for the password as the cases
// below expect.
QWidget& lockAskingThePassword(Program& program)
{
    program.lock(u"secret"_s);
    QWidget& lock = shown(program.myLock());
    program.myLock().Image2_Click();
    return lock;
}

// One window: a name for the test, how to open it, and the expected Tab order by object name,
// starting with the control given the focus first.
struct TabCase
{
    const char* name;
    Opening open;
    std::vector<const char*> chain;
};

class TabOrder : public ::testing::TestWithParam<TabCase>
{ };

// From the control with the focus, Tab goes through every control that can take it, in reading order, and
// comes back.
TEST_P(TabOrder, TabReachesEveryControlInReadingOrder)
{
    TestProgram test;
    QWidget& window = GetParam().open(test.program());
    QWidget* first = &child(window, GetParam().chain.front());
    first->setFocus();
    std::vector<std::string> reached {first->objectName().toStdString()};
    // The bound of twice the chain plus two ends a walk that never returns to the first control. A
    // cycle that misses the first control then fails on the comparison instead of hanging.
    for (std::size_t step = 0; step < 2 * GetParam().chain.size() + 2; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == first)
            break;
        reached.push_back(QApplication::focusWidget()->objectName().toStdString());
    }
    EXPECT_EQ(reached, std::vector<std::string>(GetParam().chain.begin(), GetParam().chain.end()));

    for (QWidget* control : window.findChildren<QWidget*>()) {
        // Controls that hand focus to a proxy, and unnamed controls, are left out: Tab lands on
        // the proxy, and an unnamed control has no name to compare.
        const bool takesTab = (control->focusPolicy() & Qt::TabFocus) && control->isEnabled()
            && control->isVisibleTo(&window) && !control->focusProxy() && !control->objectName().isEmpty();
        if (takesTab) {
            EXPECT_NE(std::find(reached.begin(), reached.end(), control->objectName().toStdString()), reached.end())
                << control->objectName().toStdString() << " is never reached";
        }
    }
}

// With the picture panel shown and raised, its controls come first in the chain, ahead of the rest
// of the Options window.
INSTANTIATE_TEST_SUITE_P(Windows, TabOrder,
    ::testing::Values(TabCase {"Options", optionsWithADuration,
                          {"Combo_Effect", "HScroll1", "HScroll2", "HScroll3", "Combo2", "cmd_Lingua", "chk_Password",
                              "txt_Password", "chk_Connection", "chk_Relvo", "cmd_SaveOptions", "Command4", "Command11",
                              "cmd_More", "Command2", "Command1"}},
        TabCase {"OptionsPicturePanel",
            [](Program& p) -> QWidget& {
                QWidget& options = optionsWithADuration(p);
                child(options, "Frame_Image").show();
                child(options, "Frame_Image").raise();
                return options;
            },
            {"txt_Image", "Command8", "Combo_Horizontal", "Combo_Vertical", "cmd_Color", "cmd_Image_OK",
                "cmd_Image_Cancel", "Combo_Effect", "HScroll1", "HScroll2", "HScroll3", "Combo2", "cmd_Lingua",
                "chk_Password", "txt_Password", "chk_Connection", "chk_Relvo", "cmd_SaveOptions", "Command4",
                "Command11", "cmd_More", "Command2", "Command1"}},
        TabCase {"Lock", lockAskingThePassword, {"Image2", "txt_Password", "cmd_Unlock", "cmd_UnlockCancel"}},
        TabCase {"SoundPicker", [](Program& p) -> QWidget& { return shown(p.browseWav()); },
            {"Drive1", "Dir1", "File1", "Text1", "Check1", "Command1", "Command2", "Command3"}},
        TabCase {"About", [](Program& p) -> QWidget& { return shown(p.about()); }, {"Command3", "Command1"}},
        TabCase {"SnapShot", [](Program& p) -> QWidget& { return shown(p.snapShot()); },
            {"Command2", "Command3", "Command1"}}),
    [](const ::testing::TestParamInfo<TabCase>& info) { return std::string(info.param.name); });

struct KeyCase
{
    const char* name;
    Opening open;
    const char* focus;
    Qt::Key key;
    const char* pressed;
};

class DialogKeysTest : public ::testing::TestWithParam<KeyCase>
{ };

// Enter presses the focused push button or else the default button, Escape the cancel button; each press
// is one click, whatever else listens to the key.
TEST_P(DialogKeysTest, KeyPressesItsButtonOnce)
{
    TestProgram test;
    QWidget& window = GetParam().open(test.program());
    // Every button gets a spy before the key is pressed. A click on a wrong button, or a second
    // click on the right one, then shows as an unexpected count.
    std::vector<std::unique_ptr<QSignalSpy>> clicks;
    const QList<QAbstractButton*> buttons = window.findChildren<QAbstractButton*>();
    for (QAbstractButton* button : buttons)
        clicks.push_back(std::make_unique<QSignalSpy>(button, &QAbstractButton::clicked));
    QWidget& focus = child(window, GetParam().focus);
    focus.setFocus();
    // The key goes to the focused control itself, so controls that act on Enter or Escape
    // themselves are part of what is checked.
    QTest::keyClick(&focus, GetParam().key);
    for (qsizetype index = 0; index < buttons.size(); ++index) {
        SCOPED_TRACE(buttons[index]->objectName().toStdString());
        // clicks is a std::vector indexed by size_t, while the loop counts in qsizetype for the
        // QList.
        EXPECT_EQ(clicks[static_cast<std::size_t>(index)]->count(),
            buttons[index]->objectName() == QLatin1String(GetParam().pressed) ? 1 : 0);
    }
}

// In Options, Enter on a control that is not a button presses Command1 and Escape presses
// Command2. Enter on a focused push button such as Command4 presses that button, and Escape in the
// picture panel presses cmd_Image_Cancel.
INSTANTIATE_TEST_SUITE_P(Windows, DialogKeysTest,
    ::testing::Values(KeyCase {"OptionsEnter", optionsWithADuration, "Combo_Effect", Qt::Key_Return, "Command1"},
        KeyCase {"OptionsKeypadEnter", optionsWithADuration, "HScroll2", Qt::Key_Enter, "Command1"},
        KeyCase {"OptionsEscape", optionsWithADuration, "chk_Relvo", Qt::Key_Escape, "Command2"},
        KeyCase {"OptionsEnterOnAFocusedButton", optionsWithADuration, "Command4", Qt::Key_Return, "Command4"},
        KeyCase {"OptionsPicturePanelEscape",
            [](Program& p) -> QWidget& {
                QWidget& options = optionsWithADuration(p);
                child(options, "Frame_Image").show();
                return options;
            },
            "txt_Image", Qt::Key_Escape, "cmd_Image_Cancel"},
        KeyCase {"LockEnterInThePassword", lockAskingThePassword, "txt_Password", Qt::Key_Return, "cmd_Unlock"},
        KeyCase {"LockEscape", lockAskingThePassword, "txt_Password", Qt::Key_Escape, "cmd_UnlockCancel"},
        KeyCase {"LanguageEscape", [](Program& p) -> QWidget& { return shown(p.language()); }, "Dir1", Qt::Key_Escape,
            "Command2"},
        // Cancelling the first run ends the program: a key pressed by mistake keeps the choice open.
        KeyCase {"LanguageFirstRunEscape", firstRunLanguage, "Dir1", Qt::Key_Escape, ""},
        KeyCase {"AboutEscape", [](Program& p) -> QWidget& { return shown(p.about()); }, "Command3", Qt::Key_Escape,
            "Command1"},
        KeyCase {
            "SkinsEscape", [](Program& p) -> QWidget& { return shown(p.skins()); }, "Dir1", Qt::Key_Escape, "Command1"},
        KeyCase {"GraceEscape", [](Program& p) -> QWidget& { return shown(p.both()); }, "Command1", Qt::Key_Escape,
            "Command1"},
        KeyCase {"TextEffectEscape", [](Program& p) -> QWidget& { return shown(p.displayText()); }, "Command1",
            Qt::Key_Escape, "Command1"},
        KeyCase {"SoundPickerEnter", [](Program& p) -> QWidget& { return shown(p.browseWav()); }, "Text1",
            Qt::Key_Return, "Command1"}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// A screen reader names a field by the label that stands for it.
TEST(DialogNames, FieldsAreNamedByTheirLabels)
{
    TestProgram test;
    QWidget& options = shown(test.program().config());
    QWidget& lock = lockAskingThePassword(test.program());
    // Pairs each field with the label whose text must be its accessible name, in Options and in
    // the lock.
    const std::pair<QWidget*, QLabel*> named[] = {{&child(options, "HScroll1"), &child<QLabel>(options, "lbl_Ore")},
        {&child(options, "HScroll2"), &child<QLabel>(options, "lbl_Minuti")},
        {&child(options, "HScroll3"), &child<QLabel>(options, "lbl_Secondi")},
        {&child(options, "Combo_Effect"), &child<QLabel>(options, "lbl_EndEffect")},
        {&child(options, "txt_Password"), &child<QLabel>(options, "lbl_Password")},
        {&child(lock, "txt_Password"), &child<QLabel>(lock, "lbl_Password")}};
    for (const auto& [control, label] : named) {
        SCOPED_TRACE(control->objectName().toStdString());
        // ASSERT stops the whole test if a control offers no accessible interface.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(accessible, nullptr);
        // An empty label could match an empty accessible name, so the label's text must be
        // present.
        EXPECT_FALSE(label->text().isEmpty());
        EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), label->text().toStdString());
    }
}

TEST(DialogNames, AFocusedDurationBarShowsAFocusMark)
{
    TestProgram test;
    QWidget& options = shown(test.program().config());
    QWidget& hours = child(options, "HScroll1");
    child(options, "Combo_Effect").setFocus();
    // The bar is grabbed while another control holds the focus, then again with Tab focus. The two
    // images must differ, so focus must change how the bar is drawn.
    const QImage unfocused = hours.grab().toImage();
    hours.setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(hours.hasFocus());
    EXPECT_NE(hours.grab().toImage(), unfocused);
}

} // namespace
