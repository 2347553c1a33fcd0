/*
 * Tests how the program's windows read, both on screen and to a screen reader. The contrast tests
 * set a dark palette as a desktop would, apply useLightPalette, show each window and grab it as an
 * image. They then measure each text area's contrast from its pixels against a 4.5:1 floor or a
 * listed designed value. The screen-reader tests walk each window's accessibility tree, checking
 * the window's role and name and any control that is unnamed or misnamed; one test checks what the
 * clock reads aloud. The last tests check that useLightPalette swaps a dark style for Fusion and
 * sets every palette role, so a later desktop palette fills none in.
 */
#include "about/about.h"
#include "actions/both.h"
#include "actions/displayimage.h"
#include "actions/displaytext.h"
#include "actions/snapshot.h"
#include "app/fixedpalette.h"
#include "app/splash.h"
#include "countdown/compact.h"
#include "countdown/count.h"
#include "countdown/main.h"
#include "fakes/testprogram.h"
#include "i18n/language.h"
#include "lock/mylock.h"
#include "settings/browseexe.h"
#include "settings/browseimage.h"
#include "settings/browsewav.h"
#include "settings/config.h"
#include "skins/skins.h"
#include "ui_config.h"
#include "ui_main.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Turns an 8-bit sRGB channel into linear light: 0 gives 0 and 255 gives 1. Below the 0.03928 knee
// the curve is a straight line, so channel 10 (0.0392) gives 0.0392 / 12.92 ≈ 0.0030.
double linear(int channel)
{
    const double value = channel / 255.0;
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(QRgb colour)
{
    // The weights add up to 1, so white gives 1 and black gives 0; green counts most.
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}

double contrast(QRgb one, QRgb other)
{
    // The order of the arguments doesn't matter. The ratio runs from 1 for equal colours up to 21
    // for white on black, since 1.05 / 0.05 = 21.
    const auto [darker, lighter] = std::minmax({luminance(one), luminance(other)});
    return (lighter + 0.05) / (darker + 0.05);
}

/// The contrast of a text as drawn: the commonest colour of its area is the ground, the colour that stands
/// out most from it the ink.
double drawnContrast(const QImage& shot, const QRect& area)
{
    // QRect's right() and bottom() are the last pixel inside, so the loops include them.
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[shot.pixel(x, y)];
    // On a tie, max_element keeps the first largest count, which is the colour with the lowest
    // QRgb value in map order.
    const QRgb ground = std::max_element(counts.begin(), counts.end(), [](const auto& one, const auto& other) {
        return one.second < other.second;
    })->first;
    // Starts at 1, so an area of one colour, with no ink drawn, reads 1:1.
    double most = 1;
    for (const auto& [colour, count] : counts)
        most = std::max(most, contrast(ground, colour));
    return most;
}

/// The contrast of every label, check box and group box with a text that the window shows, by object name.
std::map<QString, double> readings(QWidget& window)
{
    // The window has to be shown and exposed before it is grabbed, or the image would hold no
    // laid-out text.
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    // RGB32 gives every pixel an opaque QRgb, so equal colours count as one key in the map.
    const QImage shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    std::map<QString, double> found;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // Children hidden within the window, such as panels not on show, draw nothing and are
        // skipped.
        if (!widget->isVisibleTo(&window))
            continue;
        QRect area;
        if (const auto* label = qobject_cast<QLabel*>(widget); label && !label->text().trimmed().isEmpty()) {
            area = label->contentsRect();
        } else if (const auto* box = qobject_cast<QCheckBox*>(widget); box && !box->text().isEmpty()) {
            QStyleOptionButton option;
            option.initFrom(box);
            option.text = box->text();
            // The style's contents rectangle for the check box, in the box's own coordinates like
            // the label's.
            area = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        } else if (const auto* group = qobject_cast<QGroupBox*>(widget); group && !group->title().isEmpty()) {
            QStyleOptionGroupBox option;
            option.initFrom(group);
            option.text = group->title();
            option.subControls = QStyle::SC_GroupBoxLabel;
            area = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        } else {
            continue;
        }
        // Moved into window coordinates and clipped to the image; an area that falls wholly
        // outside is skipped.
        area = QRect(widget->mapTo(&window, area.topLeft()), area.size()) & shot.rect();
        if (!area.isEmpty())
            found[widget->objectName()] = drawnContrast(shot, area);
    }
    return found;
}

QPalette darkPalette()
{
    // A palette built from one colour derives its other roles from it; the text roles are then set
    // to light colours, as a dark desktop would have them.
    QPalette dark(QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x2A, 0x2A, 0x2A));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    return dark;
}

struct WindowCase
{
    const char* name;
    std::function<QWidget&(Program&)> window;
};

/// Texts whose designed colours read below 4.5:1 on their ground under any palette, with what they read.
const std::map<std::pair<std::string, QString>, double> designedContrast {
    {{"Both", u"lbl_Description"_s}, 1.95}, // white on the orange field
    {{"SnapShot", u"lbl_SnapShot_Info"_s}, 1.95}, // white on the orange band
    {{"Config", u"lbl_EffectDescription"_s}, 3.95}, // the grey hint before an effect is chosen
};

class Readability : public ::testing::TestWithParam<WindowCase>
{
protected:
    // Puts back the palette saved when the test was made, so later tests in this process start
    // from it.
    ~Readability() override { QApplication::setPalette(m_desktop); }

    const QPalette m_desktop = QApplication::palette();
};

TEST_P(Readability, TextOnFixedGroundsReadsUnderADarkDesktopPalette)
{
    // The desktop's style gives its palette before the program starts.
    QApplication::setPalette(darkPalette());
    // The dark palette comes first, as the desktop gives it, and the program's own palette is
    // applied on top.
    useLightPalette();
    TestProgram test;
    const std::map<QString, double> found = readings(GetParam().window(test.program()));
    // Guards against a window that showed no text, which would otherwise pass with nothing
    // checked.
    ASSERT_FALSE(found.empty());
    for (const auto& [name, reading] : found) {
        SCOPED_TRACE(name.toStdString());
        const auto designed = designedContrast.find({GetParam().name, name});
        // Texts in the table need only their designed reading, less 0.05: for example, 1.90 for
        // the description in Both.
        EXPECT_GE(reading, designed == designedContrast.end() ? 4.5 : designed->second - 0.05);
    }
}

// Each case's name serves both as the test name and as the designedContrast key.
INSTANTIATE_TEST_SUITE_P(Windows, Readability,
    ::testing::Values(WindowCase {"Config", [](Program& p) -> QWidget& { return p.config(); }},
        WindowCase {"MyLock", [](Program& p) -> QWidget& { return p.myLock(); }},
        WindowCase {"Both", [](Program& p) -> QWidget& { return p.both(); }},
        WindowCase {"SnapShot", [](Program& p) -> QWidget& { return p.snapShot(); }},
        WindowCase {"Skins", [](Program& p) -> QWidget& { return p.skins(); }},
        WindowCase {"About", [](Program& p) -> QWidget& { return p.about(); }},
        WindowCase {"Language", [](Program& p) -> QWidget& { return p.language(); }},
        WindowCase {"BrowseWAV", [](Program& p) -> QWidget& { return p.browseWav(); }},
        WindowCase {"Browse_EXE", [](Program& p) -> QWidget& { return p.browseExe(); }},
        WindowCase {"Browse_IMAGE", [](Program& p) -> QWidget& { return p.browseImage(); }},
        WindowCase {"Display_Text", [](Program& p) -> QWidget& { return p.displayText(); }},
        WindowCase {"Splash", [](Program& p) -> QWidget& { return p.splash(); }}),
    [](const ::testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

/// Roles a screen reader lets the user act on or choose from: each is told apart by its name.
bool isControl(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::Slider:
    case QAccessible::ScrollBar:
    case QAccessible::SpinBox:
    case QAccessible::List:
    case QAccessible::ListItem:
        return true;
    default:
        return false;
    }
}

std::string describe(QAccessibleInterface& node)
{
    const QObject* object = node.object();
    return (object ? object->objectName().toStdString() : std::string("(item)")) + " role "
        + std::to_string(node.role()) + " \"" + node.text(QAccessible::Name).toStdString() + "\"";
}

/// What a screen reader would read badly under a node, one line each: a control without a name, or named only by
/// blanks or dots; a combo box named by the entry it shows; an entry of a list with no words.
void misread(QAccessibleInterface& node, std::vector<std::string>& faults)
{
    for (int index = 0; index < node.childCount(); ++index) {
        QAccessibleInterface* child = node.child(index);
        if (!child || !child->isValid())
            continue;
        const QString name = child->text(QAccessible::Name).trimmed();
        // A name made only of dots, such as "...", counts as no name.
        const bool unnamed = name.isEmpty() || name.count(u'.') == name.size();
        if (child->role() == QAccessible::ComboBox) {
            // A value equal to the name means the combo box is announced by the entry it shows.
            if (child->text(QAccessible::Value) == child->text(QAccessible::Name))
                faults.push_back("named by its entry: " + describe(*child));
            // Its entries, read as the list opens.
            if (QAccessibleInterface* list = child->child(0))
                for (int entry = 0; entry < list->childCount(); ++entry)
                    if (QAccessibleInterface* item = list->child(entry);
                        item && item->text(QAccessible::Name).trimmed().isEmpty())
                        faults.push_back("an entry without words in " + describe(*child));
        }
        if (child->state().invisible)
            continue;
        if (isControl(child->role()) && unnamed)
            faults.push_back("unnamed: " + describe(*child));
        // A combo box's edit field is read as the combo box.
        if (child->role() != QAccessible::ComboBox)
            misread(*child, faults);
    }
}

struct NamedWindowCase
{
    const char* name;
    std::function<QWidget&(Program&)> window;
    /// The language line that says what the window is for; none for the main window, which is Corvala itself.
    std::optional<int> purpose;
};

// Lets gtest print the case by its name instead of as raw bytes.
void PrintTo(const NamedWindowCase& windowCase, std::ostream* out)
{
    *out << windowCase.name;
}

class ScreenReaders : public ::testing::TestWithParam<NamedWindowCase>
{ };

TEST_P(ScreenReaders, HearEachWindowAsAFrameOrDialogNamedByItsPurposeAndEveryControlByName)
{
    TestProgram test;
    Program& program = test.program();
    QWidget& window = GetParam().window(program);
    window.show();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&window);
    ASSERT_NE(accessible, nullptr);
    EXPECT_TRUE(accessible->role() == QAccessible::Window || accessible->role() == QAccessible::Dialog)
        << "role " << accessible->role();
    // The window's name must be the purpose line, a dash and the program's name, or the program's
    // name alone when no purpose is given.
    const QString purpose = GetParam().purpose ? program.texts().line(*GetParam().purpose) : QString();
    EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(),
        (purpose.isEmpty() ? u"Corvala"_s : purpose + u" — Corvala"_s).toStdString());
    std::vector<std::string> faults;
    misread(*accessible, faults);
    for (const std::string& fault : faults)
        ADD_FAILURE() << fault;
}

/// The main window with a count running and the quick choice of the end effect open.
Main& countingMain(Program& program)
{
    Config& options = program.config();
    // Sets HScroll2 to 5 before starting; the clock test below expects 00:05:00 from this setup.
    options.controls().HScroll2->setValue(5);
    options.controls().Combo_Effect->setCurrentIndex(0);
    options.Start_Timer();
    // Opening the quick choice adds its controls to the tree the screen-reader test walks.
    program.main().lbl_Effect_Click();
    return program.main();
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenReaders,
    ::testing::Values(NamedWindowCase {"Main", [](Program& p) -> QWidget& { return countingMain(p); }, std::nullopt},
        NamedWindowCase {"Compact",
            [](Program& p) -> QWidget& {
                // The compact window is reached from a running count by minimising the main
                // window.
                countingMain(p).lbl_Minimize_Click();
                return p.compact();
            },
            12},
        NamedWindowCase {"Config",
            [](Program& p) -> QWidget& {
                Config& options = p.config();
                options.controls().Combo_Effect->setCurrentIndex(0);
                return options;
            },
            27},
        NamedWindowCase {"ConfigPictureOptions",
            [](Program& p) -> QWidget& {
                Config& options = p.config();
                // Each settings case picks an effect index and opens the options panel its case
                // name gives, so that panel's controls are checked too.
                options.controls().Combo_Effect->setCurrentIndex(5);
                options.cmd_ImageOptions_Click();
                return options;
            },
            27},
        NamedWindowCase {"ConfigMessageOptions",
            [](Program& p) -> QWidget& {
                Config& options = p.config();
                options.controls().Combo_Effect->setCurrentIndex(9);
                options.cmd_TextOptions_Click();
                return options;
            },
            27},
        NamedWindowCase {"ConfigProgram",
            [](Program& p) -> QWidget& {
                Config& options = p.config();
                options.controls().Combo_Effect->setCurrentIndex(7);
                return options;
            },
            27},
        NamedWindowCase {"MyLock", [](Program& p) -> QWidget& { return p.myLock(); }, 302},
        NamedWindowCase {"Both", [](Program& p) -> QWidget& { return p.both(); }, 39},
        NamedWindowCase {"SnapShot", [](Program& p) -> QWidget& { return p.snapShot(); }, 303},
        NamedWindowCase {"Skins", [](Program& p) -> QWidget& { return p.skins(); }, 304},
        NamedWindowCase {"About", [](Program& p) -> QWidget& { return p.about(); }, 14},
        NamedWindowCase {"Language", [](Program& p) -> QWidget& { return p.language(); }, 34},
        NamedWindowCase {"BrowseWAV", [](Program& p) -> QWidget& { return p.browseWav(); }, 69},
        NamedWindowCase {"Browse_EXE", [](Program& p) -> QWidget& { return p.browseExe(); }, 62},
        NamedWindowCase {"Browse_IMAGE", [](Program& p) -> QWidget& { return p.browseImage(); }, 170},
        NamedWindowCase {"Display_Text", [](Program& p) -> QWidget& { return p.displayText(); }, 67},
        NamedWindowCase {"Display_Image", [](Program& p) -> QWidget& { return p.displayImage(); }, 47},
        NamedWindowCase {"Splash", [](Program& p) -> QWidget& { return p.splash(); }, 305}),
    [](const ::testing::TestParamInfo<NamedWindowCase>& info) { return std::string(info.param.name); });

/// The texts a screen reader finds shown under a node.
void shownTexts(QAccessibleInterface& node, QStringList& texts)
{
    for (int index = 0; index < node.childCount(); ++index) {
        QAccessibleInterface* child = node.child(index);
        // An invisible node is skipped along with everything under it.
        if (!child || child->state().invisible)
            continue;
        if (child->role() == QAccessible::StaticText)
            texts << child->text(QAccessible::Name);
        shownTexts(*child, texts);
    }
}

TEST(ScreenReadersOnTheClock, HearTheTimeWithoutTheUnlitSegmentsAndWhetherTheCountIsPaused)
{
    TestProgram test;
    Main& main = countingMain(test.program());
    // One tick makes the clock show a time.
    TestProgram::fire(test.program().count().tick());
    QStringList texts;
    shownTexts(*QAccessible::queryAccessibleInterface(&main), texts);
    EXPECT_TRUE(texts.contains(u"00:05:00"_s)) << texts.join(u'|').toStdString();
    // The unlit segments drawn behind the digits must not be read out as text.
    EXPECT_FALSE(texts.contains(u"88:88:88"_s)) << texts.join(u'|').toStdString();

    QAccessibleInterface& playPause = *QAccessible::queryAccessibleInterface(main.controls().lbl_Play_Pause);
    const QString running = playPause.text(QAccessible::Name);
    main.lbl_Play_Pause_Click();
    const QString paused = playPause.text(QAccessible::Name);
    EXPECT_EQ(running.toStdString(), test.program().texts().line(300).toStdString());
    EXPECT_EQ(paused.toStdString(), test.program().texts().line(301).toStdString());
}

/// A style whose own palette is dark, as Adwaita-Dark is.
class DarkStyle final : public QProxyStyle
{
public:
    // Based on the Windows style; only the standard palette is changed, to the dark one.
    DarkStyle()
        : QProxyStyle(QStyleFactory::create(u"Windows"_s))
    { }

    QPalette standardPalette() const override { return darkPalette(); }
};

TEST(LightPalette, ADarkStyleGivesWayToFusionWithItsLightPalette)
{
    // QApplication takes ownership of the style.
    QApplication::setStyle(new DarkStyle);
    QApplication::setPalette(darkPalette());
    useLightPalette();
    // Lightness runs from 0 to 255, so these bounds mean a light window behind dark text.
    EXPECT_EQ(QApplication::style()->name(), u"fusion"_s);
    EXPECT_GT(QApplication::palette().color(QPalette::Window).lightness(), 200);
    EXPECT_LT(QApplication::palette().color(QPalette::WindowText).lightness(), 50);
}

TEST(LightPalette, HoldsWhenTheDesktopPaletteChanges)
{
    const QPalette desktop = QApplication::palette();
    useLightPalette();
    const QPalette chosen = QApplication::palette();
    // A platform theme whose palette changes has the application palette filled in from its new one.
    const QPalette refilled = chosen.resolve(darkPalette());
    // The desktop palette is put back before checking, so a failure leaves later tests unaffected.
    QApplication::setPalette(desktop);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto colourRole = static_cast<QPalette::ColorRole>(role);
            EXPECT_EQ(refilled.color(group, colourRole), chosen.color(group, colourRole)) << group << " " << role;
        }
}

} // namespace
