/*
 * Tests the link control and the about box: how a click, a caption or saved properties change the
 * link, how the box sizes and places its controls from its labels, and that each label shows plain
 * text.
 */
#include "fileinfo/ahlink.h"
#include "fileinfo/frmabout.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace finvex;
using namespace Qt::StringLiterals;

TEST(AHLink, ClickOpensTheLinkThenRaisesClickUnlessTheLinkIsEmpty)
{
    AHLink link;
    std::vector<QUrl> opened;
    link.setOpener([&](const QUrl& address) { opened.push_back(address); });
    link.setCaption(u"Corvala"_s);
    QSignalSpy clicks(&link, &AHLink::Click);

    link.setHyperLink(u"https://corvala.example.org/"_s);
    QTest::mouseClick(&link, Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front(), QUrl(u"https://corvala.example.org/"_s));
    EXPECT_EQ(clicks.size(), 1);

    // With an empty link, a click neither opens anything nor raises Click, so both counts stay at
    // one.
    link.setHyperLink(QString());
    QTest::mouseClick(&link, Qt::LeftButton);
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(clicks.size(), 1);
    EXPECT_EQ(AHLink().HyperLink(), u"http://"_s);
}

TEST(AHLink, CaptionResizesTheControlToItsText)
{
    AHLink link;
    link.setCaption(u"short"_s);
    const QSize small = link.size();
    link.setCaption(u"a much longer caption than before"_s);
    EXPECT_GT(link.width(), small.width());
    EXPECT_EQ(link.Caption(), u"a much longer caption than before"_s);
}

TEST(AHLink, SavedPropertiesRoundTripWithTheirDefaults)
{
    AHLink link;
    link.setObjectName(u"aLink"_s);
    // An empty property map gives the defaults, and the caption falls back to the object name;
    // writing back at the defaults saves nothing.
    link.ReadProperties({});
    EXPECT_EQ(link.HyperLink(), u"http://"_s);
    EXPECT_EQ(link.Caption(), u"aLink"_s);
    EXPECT_EQ(link.WriteProperties(), QVariantMap());

    const QVariantMap saved {{u"HyperLink"_s, u"https://corvala.example.org/"_s}, {u"Caption"_s, u"Corvala"_s}};
    link.ReadProperties(saved);
    EXPECT_EQ(link.Caption(), u"Corvala"_s);
    EXPECT_EQ(link.WriteProperties(), saved);
}

TEST(frmAbout, AsWideAsItsCopyrightLineWhateverTheOtherLines)
{
    frmAbout box;
    const auto expectedWidth = [&] { return box.lbl[1]->x() + box.lbl[1]->width() + box.imgMain->width() / 2; };
    EXPECT_EQ(box.width(), expectedWidth());
    EXPECT_EQ(box.imgMain->size(), QSize(62, 62));
    // 120 twips are converted at the box's logical DPI, with 1440 twips per inch; at 96 DPI this
    // is 8 pixels, so the text starts 70 pixels right of the image's left edge.
    const int textLeft = box.imgMain->x() + 62 + qRound(120 * box.logicalDpiX() / 1440.0);
    for (const QLabel* label : box.lbl)
        EXPECT_EQ(label->x(), textLeft);
    EXPECT_EQ(box.lbl[3]->text(), u"Version 1.0"_s);
    EXPECT_EQ(box.cmdOK->x(), box.width() / 2 - box.cmdOK->width() / 2);

    const int width = box.width();
    box.lbl[0]->setText(u"A product name far longer than the copyright line of the library"_s);
    box.lbl[0]->adjustSize();
    box.Form_Load();
    EXPECT_EQ(box.width(), width);

    box.lbl[1]->setText(box.lbl[1]->text() + u" and a few more words"_s);
    box.lbl[1]->adjustSize();
    box.Form_Load();
    EXPECT_EQ(box.width(), expectedWidth());
    EXPECT_GT(box.width(), width);
}

TEST(FinvexTexts, EveryLabelShowsItsTextAsWritten)
{
    AHLink link;
    // Markup in a caption must show up as literal characters, so every label with text must use
    // plain text and never rich text.
    link.setCaption(u"<b>x</b><img src=\"x.png\">"_s);
    frmAbout box;
    for (const QWidget* control : std::initializer_list<const QWidget*> {&link, &box}) {
        for (const QLabel* label : control->findChildren<QLabel*>()) {
            if (!label->text().isEmpty()) {
                EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
            }
        }
    }
}
