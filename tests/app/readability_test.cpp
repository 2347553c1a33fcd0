#include "about/about.h"
#include "actions/both.h"
#include "actions/displayimage.h"
#include "actions/displaytext.h"
#include "actions/snapshot.h"
#include "app/fixedpalette.h"
#include "app/splash.h"
#include "fakes/testprogram.h"
#include "i18n/language.h"
#include "lock/mylock.h"
#include "settings/browseexe.h"
#include "settings/browseimage.h"
#include "settings/browsewav.h"
#include "settings/config.h"
#include "skins/skins.h"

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

using namespace Qt::StringLiterals;

namespace {

double linear(int channel)
{
    const double value = channel / 255.0;
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(QRgb colour)
{
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}

double contrast(QRgb one, QRgb other)
{
    const auto [darker, lighter] = std::minmax({luminance(one), luminance(other)});
    return (lighter + 0.05) / (darker + 0.05);
}

/// The contrast of a text as drawn: the commonest colour of its area is the ground, the colour that stands
/// out most from it the ink.
double drawnContrast(const QImage& shot, const QRect& area)
{
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[shot.pixel(x, y)];
    const QRgb ground = std::max_element(counts.begin(), counts.end(), [](const auto& one, const auto& other) {
        return one.second < other.second;
    })->first;
    double most = 1;
    for (const auto& [colour, count] : counts)
        most = std::max(most, contrast(ground, colour));
    return most;
}

/// The contrast of every label, check box and group box with a text that the window shows, by object name.
std::map<QString, double> readings(QWidget& window)
{
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QImage shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    std::map<QString, double> found;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window))
            continue;
        QRect area;
        if (const auto* label = qobject_cast<QLabel*>(widget); label && !label->text().trimmed().isEmpty()) {
            area = label->contentsRect();
        } else if (const auto* box = qobject_cast<QCheckBox*>(widget); box && !box->text().isEmpty()) {
            QStyleOptionButton option;
            option.initFrom(box);
            option.text = box->text();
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
        area = QRect(widget->mapTo(&window, area.topLeft()), area.size()) & shot.rect();
        if (!area.isEmpty())
            found[widget->objectName()] = drawnContrast(shot, area);
    }
    return found;
}

QPalette darkPalette()
{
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
    ~Readability() override { QApplication::setPalette(m_desktop); }

    const QPalette m_desktop = QApplication::palette();
};

TEST_P(Readability, TextOnFixedGroundsReadsUnderADarkDesktopPalette)
{
    // The desktop's style gives its palette before the program starts.
    QApplication::setPalette(darkPalette());
    useLightPalette();
    TestProgram test;
    const std::map<QString, double> found = readings(GetParam().window(test.program()));
    ASSERT_FALSE(found.empty());
    for (const auto& [name, reading] : found) {
        SCOPED_TRACE(name.toStdString());
        const auto designed = designedContrast.find({GetParam().name, name});
        EXPECT_GE(reading, designed == designedContrast.end() ? 4.5 : designed->second - 0.05);
    }
}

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

/// A style whose own palette is dark, as Adwaita-Dark is.
class DarkStyle final : public QProxyStyle
{
public:
    DarkStyle()
        : QProxyStyle(QStyleFactory::create(u"Windows"_s))
    { }

    QPalette standardPalette() const override { return darkPalette(); }
};

TEST(LightPalette, ADarkStyleGivesWayToFusionWithItsLightPalette)
{
    QApplication::setStyle(new DarkStyle);
    QApplication::setPalette(darkPalette());
    useLightPalette();
    EXPECT_EQ(QApplication::style()->name(), u"fusion"_s);
    EXPECT_GT(QApplication::palette().color(QPalette::Window).lightness(), 200);
    EXPECT_LT(QApplication::palette().color(QPalette::WindowText).lightness(), 50);
}

} // namespace
