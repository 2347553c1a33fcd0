#include "settings/settingsfile.h"

#include "core/textlines.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// The installed template's settings: the defaults, with the update check switched off so that nothing goes
// to the network until the user asks for it.
TEST(ShippedSettings, AreTheDefaultsWithoutTheUpdateCheck)
{
    QFile file(QStringLiteral(CORVALA_PACKAGING_DIR "/template/CORVALA.INI"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray shipped = file.readAll();

    SettingsRecord defaults;
    defaults.noUpdateCheck = 1;
    EXPECT_EQ(SettingsFile::bytes(defaults), shipped);
    EXPECT_EQ(SettingsFile::read(splitTextLines(shipped)).noUpdateCheck, 1);
}

} // namespace
