#include "countdown/clocklabel.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <ostream>

namespace {

struct Change
{
    const char* name;
    std::function<void(QLabel&)> apply;

    friend void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }
};

class ClockLabelLooks : public testing::TestWithParam<Change>
{ };

void prepare(QLabel& label)
{
    QFont font = label.font();
    // Above the glyph-cache size, as the main window's clock is.
    font.setPixelSize(84);
    label.setFont(font);
    label.setAlignment(Qt::AlignCenter);
    label.setFixedSize(480, 88);
    label.setText(QStringLiteral("00:59:59"));
}

QImage look(QLabel& label)
{
    return label.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

/// The largest difference of a colour channel between two pictures of one size.
int largestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max(
                {largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

/// Glyphs placed one by one over the background differ from the whole text drawn there only by the rounding of
/// edge pixels' shading; a glyph a fraction of a pixel out of place, or out of date, differs by far more.
constexpr int EdgeShading = 2;

TEST_P(ClockLabelLooks, AsAPlainLabelBeforeAndAfterTheChange)
{
    ClockLabel clock;
    QLabel plain;
    prepare(clock);
    prepare(plain);
    const QImage before = look(clock);
    ASSERT_EQ(before.size(), look(plain).size());
    ASSERT_LE(largestDifference(before, look(plain)), EdgeShading);

    GetParam().apply(clock);
    GetParam().apply(plain);
    const QImage after = look(clock);
    const QImage plainAfter = look(plain);
    ASSERT_EQ(after.size(), plainAfter.size());
    EXPECT_LE(largestDifference(after, plainAfter), EdgeShading);
    if (after.size() == before.size()) {
        EXPECT_GT(largestDifference(after, before), EdgeShading);
    }
}

INSTANTIATE_TEST_SUITE_P(Changes, ClockLabelLooks,
    testing::Values(Change {"text", [](QLabel& l) { l.setText(QStringLiteral("00:59:58")); }},
        Change {"font",
            [](QLabel& l) {
                QFont font = l.font();
                font.setPixelSize(70);
                l.setFont(font);
            }},
        Change {"colour",
            [](QLabel& l) {
                QPalette palette = l.palette();
                palette.setColor(QPalette::WindowText, Qt::red);
                l.setPalette(palette);
            }},
        Change {"enabled", [](QLabel& l) { l.setEnabled(false); }},
        Change {"size", [](QLabel& l) { l.setFixedSize(400, 100); }},
        Change {"longer text", [](QLabel& l) { l.setText(QStringLiteral("100:00:00")); }},
        Change {"alignment", [](QLabel& l) { l.setAlignment(Qt::AlignLeft | Qt::AlignVCenter); }},
        // Each text is painted before the next, so the picture is changed from the one before each time.
        Change {"a run of ticks",
            [](QLabel& l) {
                for (const char* clock : {"00:59:58", "00:59:50", "00:59:49", "00:58:59", "00:00:00", "00:00:0-1",
                         "00:00:01", "10:00:00", "1:00"}) {
                    l.setText(QLatin1String(clock));
                    l.grab();
                }
            }},
        Change {"shorter text", [](QLabel& l) { l.setText(QStringLiteral("0:59")); }}));

} // namespace
