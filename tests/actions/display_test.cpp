/*
 * Checks how the picture and text windows shown at a count's end lay out their contents on a fake
 * 1024 x 768 screen. Each test sets options on the config dialog and starts a count with them
 * through takeOptions. It then calls Main's Esegui_Display_Image or Esegui_Display_Text and
 * inspects the resulting window. Looping tests close the window with Command1_Click and settle
 * before the next case, so each case works on a newly opened window.
 */
#include "actions/displayimage.h"
#include "actions/displaytext.h"
#include "countdown/count.h"
#include "countdown/main.h"
#include "fakes/testprogram.h"
#include "settings/config.h"
#include "ui_config.h"
#include "ui_displayimage.h"
#include "ui_displaytext.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

/// The fake screen: 1024 x 768 pixels.
constexpr int ScreenWidth = 1024;
constexpr int ScreenHeight = 768;

// Every helper reaches into one TestProgram; options() returns the config dialog's controls, where
// each test sets its inputs.
class DisplayTest : public ::testing::Test
{
protected:
    Main& main() { return test.program().main(); }
    Ui::Config& options() { return test.program().config().controls(); }
    Display_Image& imageWindow() { return test.program().displayImage(); }
    Display_Text& textWindow() { return test.program().displayText(); }
    QString language(int line) { return test.program().texts().line(line); }
    /// Starts the count with the options as they stand, so that its end shows them.
    void takeOptions() { test.program().count().start(test.program().config().options()); }

    /// Writes a picture of the size and chooses it with the placement codes.
    void choosePicture(QSize size, int horizontal, int vertical)
    {
        // The picture is written to disk so that the window loads it from a path, as it would any
        // chosen file.
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::green);
        // An ASSERT in this helper returns only from the helper, so the calling test carries on
        // even if the save failed.
        ASSERT_TRUE(picture.save(test.file(u"picture.png"_s)));
        options().txt_Image->setText(test.file(u"picture.png"_s));
        options().Combo_Horizontal->setCurrentIndex(horizontal);
        options().Combo_Vertical->setCurrentIndex(vertical);
    }

    TestProgram test;
};

TEST_F(DisplayTest, PlacementCodesPutThePictureOnTheScreen)
{
    struct Case
    {
        int horizontal;
        int vertical;
        QSize picture;
        QPoint expected;
    };
    // Codes 0 and 2 centre the picture: x = (1024 - 200) / 2 = 412 and y = (768 - 100) / 2 = 334.
    // Code 1 puts it at the left or top edge, 0. Code 3 puts it at the right or bottom, 1024 - 200
    // = 824 and 768 - 100 = 668.
    const Case cases[] = {
        {0, 0, {200, 100}, {412, 334}},
        {2, 2, {200, 100}, {412, 334}},
        {1, 1, {200, 100}, {0, 0}},
        {3, 3, {200, 100}, {824, 668}},
        {1, 3, {200, 100}, {0, 668}},
        // Nothing chosen: where the design puts the image.
        {-1, -1, {200, 100}, {64, 80}},
        {3, 3, {ScreenWidth, ScreenHeight}, {0, 0}},
        // Larger than the screen: no scaling, it overhangs.
        {0, 0, {1100, 800}, {-38, -16}},
        {3, 1, {1100, 800}, {-76, 0}},
    };
    // For the 1100 x 800 picture, centring gives (1024 - 1100) / 2 = -38 and (768 - 800) / 2 =
    // -16, and right-aligning gives 1024 - 1100 = -76, so negative positions are expected.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.horizontal << "," << c.vertical << " " << c.picture.width());
        choosePicture(c.picture, c.horizontal, c.vertical);
        takeOptions();
        main().Esegui_Display_Image();
        const QLabel& image = *imageWindow().controls().img_Image;
        // The label's geometry must equal the picture's own size at the expected corner, which
        // shows it was not scaled.
        EXPECT_EQ(image.geometry(), QRect(c.expected, c.picture));
        EXPECT_TRUE(image.isVisible());
        EXPECT_TRUE(imageWindow().isVisible());
        imageWindow().Command1_Click();
        // Closing and settling unloads the window, as the next test confirms, so the next case
        // gets a new one.
        TestProgram::settle();
    }
}

TEST_F(DisplayTest, ThePictureWindowCoversTheScreenInTheChosenColourUntilItsButtonClosesIt)
{
    choosePicture({10, 10}, 0, 0);
    // The colour value holds red in its low byte: 0x00336699 must come out as red 0x99, green 0x66
    // and blue 0x33.
    options().shp_Background->setFillColour(0x00336699);
    takeOptions();
    main().Esegui_Display_Image();
    Display_Image& window = imageWindow();
    // The window spans the whole fake screen, and so does its Shape1 background.
    EXPECT_EQ(window.size(), QSize(ScreenWidth, ScreenHeight));
    EXPECT_EQ(window.controls().Shape1->width(), ScreenWidth);
    EXPECT_EQ(window.controls().Command1->text(), language(15));
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(0x99, 0x66, 0x33));

    window.controls().Command1->click();
    TestProgram::settle();
    // After the button and settle, the picture window no longer exists.
    EXPECT_FALSE(test.program().hasDisplayImage());
}

TEST_F(DisplayTest, APictureThatCannotBeReadShowsTheWindowWithoutIt)
{
    test.writeFile(u"broken.jpg"_s, "not a picture");
    // Both an undecodable file and a missing path must still show the window, with only the image
    // label hidden.
    for (const QString& path : {test.file(u"broken.jpg"_s), test.file(u"missing.jpg"_s)}) {
        SCOPED_TRACE(path.toStdString());
        options().txt_Image->setText(path);
        takeOptions();
        main().Esegui_Display_Image();
        EXPECT_TRUE(imageWindow().isVisible());
        EXPECT_FALSE(imageWindow().controls().img_Image->isVisible());
    }
}

TEST_F(DisplayTest, ALongTextWrapsWithinTheScreenAndStaysCentred)
{
    options().txt_Text->setText(u"The count has ended and this message is far too long for one line"_s);
    options().Combo1->setEditText(u"48"_s);
    // In the same low-byte-red order, 0x00000080 gives a dark red background and 0x0000FFFF gives
    // yellow text.
    options().Shape14->setFillColour(0x00000080);
    options().Shape15->setFillColour(0x0000FFFF);
    takeOptions();
    main().Esegui_Display_Text();

    Display_Text& window = textWindow();
    const QLabel& label = *window.controls().lbl_DisplayText;
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.size(), QSize(ScreenWidth, ScreenHeight));
    EXPECT_EQ(window.controls().Command1->text(), language(15));
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(0x80, 0, 0));
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(0xFF, 0xFF, 0));
    EXPECT_EQ(label.font().pointSizeF(), 48);
    // 500 twips less than the screen, 250 on each side.
    EXPECT_EQ(label.width(), 991);
    // The width leaves 1024 - 991 = 33 pixels, 17 of them on the left.
    EXPECT_EQ(label.x(), 17);
    // A height of at least two line heights shows that the text wrapped rather than being cut off.
    EXPECT_GT(label.height(), 2 * label.fontMetrics().height() - 1);
    // The label's vertical middle must lie within one pixel of 384, the middle of the screen.
    EXPECT_LE(std::abs(label.y() + label.height() / 2 - ScreenHeight / 2), 1);
}

TEST_F(DisplayTest, AWordLongerThanTheLineBreaksWithinTheWidth)
{
    // The 120 W characters form one word wider than the label at 48 points, so it has to break
    // inside the word.
    const QString text = u"Go "_s + QString(120, u'W') + u" now"_s;
    options().txt_Text->setText(text);
    options().Combo1->setEditText(u"48"_s);
    takeOptions();
    main().Esegui_Display_Text();

    const QLabel& label = *textWindow().controls().lbl_DisplayText;
    const QRect area = label.contentsRect();
    // Measures the space the shown text needs with word wrap, inside the label's own area and
    // alignment.
    const QRect used = label.fontMetrics().boundingRect(area, Qt::TextWordWrap | label.alignment(), label.text());
    EXPECT_LE(used.width(), area.width());
    EXPECT_LE(used.height(), area.height());
    QString shown = label.text();
    // Zero-width spaces may be inserted to break the long word; removing them must give back the
    // typed text unchanged.
    EXPECT_EQ(shown.remove(QChar(0x200B)), text);
}

TEST_F(DisplayTest, ASizeThatIsNoUsableNumberKeepsTheLabelsSize)
{
    struct Case
    {
        QString typed;
        qreal points;
    };
    // The design size is read before any input, as the value that unusable entries must keep.
    const qreal design = textWindow().controls().lbl_DisplayText->font().pointSizeF();
    // Only "14" is taken; the empty, non-numeric, negative and very large entries all keep the
    // design size.
    for (const Case& c : {Case {u"14"_s, 14}, Case {u""_s, design}, Case {u"big"_s, design}, Case {u"-3"_s, design},
             Case {u"100000"_s, design}}) {
        SCOPED_TRACE(c.typed.toStdString());
        options().Combo1->setEditText(c.typed);
        takeOptions();
        main().Esegui_Display_Text();
        EXPECT_EQ(textWindow().controls().lbl_DisplayText->font().pointSizeF(), c.points);
        textWindow().Command1_Click();
        TestProgram::settle();
    }
}

TEST_F(DisplayTest, TheMessageIsPlainTextInTheChosenFont)
{
    // The markup and the image tag must be shown literally, not rendered.
    options().txt_Text->setText(u"<b>Time</b> <img src=\"x.png\">"_s);
    QFont font = options().lbl_TextFontPreview->font();
    font.setFamily(u"DejaVu Serif"_s);
    options().lbl_TextFontPreview->setFont(font);
    takeOptions();
    main().Esegui_Display_Text();
    const QLabel& label = *textWindow().controls().lbl_DisplayText;
    EXPECT_EQ(label.text(), u"<b>Time</b> <img src=\"x.png\">"_s);
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
    EXPECT_EQ(label.font().family(), u"DejaVu Serif"_s);
}

TEST_F(DisplayTest, AnEmptyTextShowsOnlyTheWindow)
{
    // With no text, the window still shows, with an empty label.
    options().txt_Text->clear();
    takeOptions();
    main().Esegui_Display_Text();
    EXPECT_TRUE(textWindow().isVisible());
    EXPECT_TRUE(textWindow().controls().lbl_DisplayText->text().isEmpty());
}

} // namespace
