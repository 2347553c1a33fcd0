/*
 * Checks that WebLinkLabel shows a new caption as soon as it is set, and opens its address through
 * the injected link opener only on a left click.
 */
#include "fakes/fakes.h"
#include "platform/weblink.h"

#include <QTest>

#include <gtest/gtest.h>

TEST(WebLinkLabel, ClickOpensItsAddressAndCaptionChangesAtOnce)
{
    FakeLinkOpener opener;
    const QUrl address(QStringLiteral("https://example.org/download"));
    WebLinkLabel link(QStringLiteral("Download..."), address, opener);
    link.resize(120, 20);
    link.setCaption(QStringLiteral("Get it"));
    EXPECT_EQ(link.text(), QStringLiteral("Get it"));

    // A right click must reach the opener not at all; only the following left click opens the
    // address, exactly once.
    QTest::mouseClick(&link, Qt::RightButton);
    EXPECT_TRUE(opener.opened.empty());
    QTest::mouseClick(&link, Qt::LeftButton);
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened.front(), address);
}
