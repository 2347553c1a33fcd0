#include "countdown/clocklabel.h"

#include <QImage>

#include <gtest/gtest.h>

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

TEST_P(ClockLabelLooks, AsAPlainLabelBeforeAndAfterTheChange)
{
    ClockLabel clock;
    QLabel plain;
    prepare(clock);
    prepare(plain);
    const QImage before = look(clock);
    ASSERT_EQ(before, look(plain));

    GetParam().apply(clock);
    GetParam().apply(plain);
    const QImage after = look(clock);
    EXPECT_EQ(after, look(plain));
    EXPECT_NE(after, before);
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
        Change {"alignment", [](QLabel& l) { l.setAlignment(Qt::AlignLeft | Qt::AlignVCenter); }}));

} // namespace
