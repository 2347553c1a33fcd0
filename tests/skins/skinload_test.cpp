/*
 * Tests how the main window loads the skin named in the skin ini. A valid skin loads silently. A
 * broken skin falls back to Metal after a warning and rewrites the ini. A skin that cannot be
 * found, or a default skin that is itself broken, ends the program with a fatal status. The
 * fixture lays out a program folder, writes skins from Metal's pictures plus chosen driver lines,
 * and maps every message the fake dialogs recorded to its language line, so expectations compare
 * line numbers and icons.
 */
#include "core/printers.h"
#include "core/textlines.h"
#include "countdown/clocklook.h"
#include "countdown/main.h"
#include "fakes/testprogram.h"
#include "skins/skinvalues.h"
#include "ui_main.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A message box seen during loading: the language line whose text it showed, and its icon.
struct Shown
{
    int line;
    MessageIcon icon;
    bool operator==(const Shown&) const = default;
    friend void PrintTo(const Shown& s, std::ostream* os) { *os << "line " << s.line; }
};

const Shown Restored {232, MessageIcon::Warning};
const Shown Unreadable {225, MessageIcon::Critical};

/// A program folder laid out from data/, with skins made from Metal's driver and pictures.
class SkinLoadTest : public testing::Test
{
protected:
    static QStringList metalLines()
    {
        return readTextLines(QStringLiteral(CORVALA_DATA_DIR "/skins/Metal/SKIN.DRV")).value();
    }

    /// Writes a skin folder (relative to the program folder) with Metal's pictures and these driver lines.
    void writeSkin(const QString& folder, const QStringList& lines)
    {
        // The pictures are copied from Metal, so a test skin differs from Metal only in its driver
        // lines.
        QDir().mkpath(test.file(folder));
        for (const QString& picture : QDir(test.file(u"skins/Metal"_s)).entryList({u"*.png"_s}))
            QFile::copy(test.file(u"skins/Metal/"_s + picture), test.file(folder + u'/' + picture));
        ASSERT_TRUE(writeTextLines(test.file(folder + u"/SKIN.DRV"_s), lines));
    }

    void writeSkinIni(const QByteArray& bytes) { test.writeFile(u"SKIN.INI"_s, bytes); }

    QByteArray skinIni() const
    {
        QFile file(test.file(u"SKIN.INI"_s));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    /// Loads the main window and gives the boxes it showed, by language line.
    std::vector<Shown> load()
    {
        test.program().main();
        StringTable& texts = test.program().texts();
        std::vector<Shown> shown;
        // Every message the fake dialogs have recorded so far is gathered, so a later call also
        // returns messages shown after the first load.
        for (const FakeDialogs::Message& message : test.fakes.dialogs->messages) {
            // A text found on no line gives texts.count(), which no expected Shown uses.
            int line = 0;
            while (line < texts.count() && texts.line(line) != message.text)
                ++line;
            shown.push_back({line, message.icon});
        }
        return shown;
    }

    Main& main() { return test.program().main(); }
    Ui::Main& clock() { return main().controls(); }

    TestProgram test;
};

struct InstalledCase
{
    QByteArray ini;
    const char16_t* skin;
    bool shadowHidden;

    friend void PrintTo(const InstalledCase& c, std::ostream* os) { *os << '"' << c.ini.toStdString() << '"'; }
};

class InstalledSkin : public SkinLoadTest, public testing::WithParamInterface<InstalledCase>
{ };

TEST_P(InstalledSkin, LoadsWithoutAnyMessageAndShapesTheWindowBeforeItFirstShows)
{
    writeSkinIni(GetParam().ini);
    // The current directory is compared afterwards, because loading must leave it unchanged.
    const QString before = QDir::currentPath();
    EXPECT_EQ(load(), std::vector<Shown> {});
    EXPECT_FALSE(test.program().hasEnded());
    EXPECT_EQ(test.program().look().lst_Skin.line(1), QString::fromUtf16(GetParam().skin));
    EXPECT_EQ(main().txt_InitDir, test.folder());
    EXPECT_EQ(QDir::currentPath(), before);

    const FakeWindowShaper& shaper = *test.fakes.shaper;
    // Shaping waits for the first show and runs only once across a hide and a second show. It
    // happens before the native window exists, uses pure red as the mask colour, and uses the
    // stopped picture, whose size the window takes.
    EXPECT_EQ(shaper.calls, 0) << "the stopped picture is decoded and the outline cut only when needed";
    main().show();
    main().hide();
    main().show();
    EXPECT_EQ(shaper.calls, 1);
    EXPECT_EQ(shaper.shapedWindow, &main());
    EXPECT_TRUE(shaper.shapedBeforeCreated);
    EXPECT_EQ(shaper.shapedMask, qRgb(255, 0, 0));
    EXPECT_EQ(shaper.shapedPicture, test.program().look().pic_OFF.pixmap().toImage());
    EXPECT_EQ(shaper.shapedPicture.size(), main().size());
    EXPECT_EQ(main().picture().cacheKey(), test.program().look().pic_OFF.pixmap().cacheKey());
    EXPECT_FALSE(test.program().look().pic_ON.pixmap().isNull());
    EXPECT_FALSE(test.program().look().pic_Compact.pixmap().isNull());
    EXPECT_EQ(clock().lbl_TimeShadow->isHidden(), GetParam().shadowHidden);
    EXPECT_EQ(clock().lbl_Time->font().family(), u"Digital Readout"_s);
}

// The ini's last line names the skin, with or without a final line end. Ember hides the time
// shadow and Metal shows it.
INSTANTIATE_TEST_SUITE_P(Cases, InstalledSkin,
    testing::Values(InstalledCase {"Metal\r\n", u"Metal", false}, InstalledCase {"Ember\r\n", u"Ember", true},
        InstalledCase {"Ember\r\nMetal\r\n", u"Metal", false}, InstalledCase {"Metal\r\nEmber", u"Ember", true}));

TEST_F(SkinLoadTest, EachLineReachesItsControl)
{
    // Driver lines by index: 7 time colour, 8 digits font, 9 symbol font, 10 snapshot symbol, 13
    // restart symbol, 14 size label font, 15 and 16 size labels, 17 shadow colour, 19 digits size,
    // 20 command colour.
    QStringList lines = metalLines();
    lines[7] = u"&HFF"_s;
    lines[8] = u"DejaVu Sans"_s;
    lines[9] = u"DejaVu Serif"_s;
    lines[10] = u"S"_s;
    lines[13] = u""_s;
    lines[14] = u"DejaVu Sans Mono"_s;
    lines[15] = u"P"_s;
    lines[16] = u"M"_s;
    // Colours are read with red in the low byte. &HFF (0xFF) gives red, 65280 (0x00FF00) green and
    // 16711680 (0xFF0000) blue.
    lines[17] = u"65280"_s;
    lines[19] = u"1000"_s;
    lines[20] = u"16711680"_s;
    writeSkin(u"skins/Test"_s, lines);
    writeSkinIni("Test\r\n");
    ASSERT_EQ(load(), std::vector<Shown> {});

    const auto colour = [](const QWidget* widget) { return widget->palette().color(QPalette::WindowText); };
    EXPECT_EQ(colour(clock().lbl_Time), QColor(Qt::red));
    EXPECT_EQ(colour(clock().lbl_TimeShadow), QColor(Qt::green));
    EXPECT_FALSE(clock().lbl_TimeShadow->isHidden());
    for (const QLabel* digits : {clock().lbl_Time, clock().lbl_TimeShadow}) {
        EXPECT_EQ(digits->font().family(), u"DejaVu Sans"_s);
        EXPECT_EQ(digits->font().pointSizeF(), 300) << "sizes beyond the clock bounds are brought within";
    }
    for (const QLabel* symbol : {clock().lbl_SnapShot, clock().lbl_Play_Pause, clock().lbl_Restart})
        EXPECT_EQ(symbol->font().family(), u"DejaVu Serif"_s);
    EXPECT_EQ(clock().lbl_SnapShot->text(), u"S"_s);
    // The empty restart symbol line is shown as a single space.
    EXPECT_EQ(clock().lbl_Restart->text(), u" "_s);
    EXPECT_EQ(clock().lbl_FontPiu->text(), u"P"_s);
    EXPECT_EQ(clock().lbl_FontMeno->text(), u"M"_s);
    for (const QLabel* size : {clock().lbl_FontPiu, clock().lbl_FontMeno})
        EXPECT_EQ(size->font().family(), u"DejaVu Sans Mono"_s);
    for (const QLabel* command : {clock().lbl_SnapShot, clock().lbl_FontPiu, clock().lbl_FontMeno,
             clock().lbl_Play_Pause, clock().lbl_Restart, clock().lbl_Effect})
        EXPECT_EQ(colour(command), QColor(Qt::blue));
}

struct BrokenLineCase
{
    int line;
    /// The line's new text; nullptr drops it and every line after it.
    const char16_t* text;

    friend void PrintTo(const BrokenLineCase& c, std::ostream* os)
    {
        *os << "line " << c.line << ' ';
        PrintTo(c.text ? QString::fromUtf16(c.text) : u"dropped"_s, os);
    }
};

class BrokenSkin : public SkinLoadTest, public testing::WithParamInterface<BrokenLineCase>
{ };

TEST_P(BrokenSkin, FallsBackToMetalAfterAWarning)
{
    QStringList lines = metalLines();
    if (GetParam().text)
        lines[GetParam().line] = QString::fromUtf16(GetParam().text);
    else
        lines.resize(GetParam().line);
    writeSkin(u"skins/Broken"_s, lines);
    // A link inside the skin folder to a picture outside it, used by the outside.jpg case.
    QFile::link(test.file(u"Lang/English/English_2.jpg"_s), test.file(u"skins/Broken/outside.jpg"_s));
    // Over four screens of the fake's 1024 x 768 pixels, in a file of a few KiB.
    QImage huge(2000, 2000, QImage::Format_Mono);
    huge.fill(0);
    ASSERT_TRUE(huge.save(test.file(u"skins/Broken/huge.png"_s)));
    writeSkinIni("Broken\r\n");

    // There is exactly one warning, after which the ini names Metal and Metal's look replaces the
    // broken one.
    EXPECT_EQ(load(), std::vector<Shown> {Restored});
    EXPECT_FALSE(test.program().hasEnded());
    EXPECT_EQ(skinIni(), QByteArray("Metal\r\n"));
    EXPECT_EQ(test.program().look().lst_Skin.line(1), u"Metal"_s);
    EXPECT_FALSE(clock().lbl_TimeShadow->isHidden()) << "Metal's shadow replaces what the broken skin set";
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenSkin,
    testing::Values(BrokenLineCase {21, u"missing.png"}, BrokenLineCase {5, u"missing.png"},
        BrokenLineCase {6, u"SKIN.DRV"}, BrokenLineCase {17, u"no"}, BrokenLineCase {7, u""},
        BrokenLineCase {20, u"blue"}, BrokenLineCase {19, u"big"}, BrokenLineCase {19, u"0"},
        BrokenLineCase {21, nullptr}, BrokenLineCase {5, u"../Metal/metal_off.png"}, BrokenLineCase {5, u"."},
        BrokenLineCase {6, u"outside.jpg"}, BrokenLineCase {21, u"huge.png"}));

/// Cuts a skin's stopped picture short; its header, and so the picture's size, stays whole.
void cutStoppedPicture(const QString& path)
{
    QFile picture(path);
    ASSERT_TRUE(picture.open(QIODevice::ReadWrite));
    ASSERT_TRUE(picture.resize(picture.size() / 3));
}

TEST_F(SkinLoadTest, AStoppedPictureThatDoesNotDecodeFallsBackToMetalBeforeTheWindowShows)
{
    writeSkin(u"skins/Cut"_s, metalLines());
    cutStoppedPicture(test.file(u"skins/Cut/metal_off.png"_s));
    writeSkinIni("Cut\r\n");
    // Loading checks the picture without decoding it, so the cut file passes and no message is
    // shown yet.
    ASSERT_EQ(load(), std::vector<Shown> {});

    main().show();
    // Decoding fails on the first show, which falls back to Metal before shaping, so the one
    // shaping call uses Metal's stopped picture.
    EXPECT_EQ(load(), std::vector<Shown> {Restored});
    EXPECT_EQ(skinIni(), QByteArray("Metal\r\n"));
    EXPECT_EQ(test.program().look().lst_Skin.line(1), u"Metal"_s);
    EXPECT_EQ(test.fakes.shaper->calls, 1);
    EXPECT_EQ(test.fakes.shaper->shapedPicture,
        QImage(test.file(u"skins/Metal/metal_off.png"_s)).convertToFormat(test.fakes.shaper->shapedPicture.format()));
    EXPECT_FALSE(main().picture().isNull());
}

TEST_F(SkinLoadTest, ADefaultSkinWhoseStoppedPictureDoesNotDecodeEndsTheProgram)
{
    // Here the cut picture belongs to the default skin itself, so there is nothing to fall back
    // to.
    cutStoppedPicture(test.file(u"skins/Metal/metal_off.png"_s));
    writeSkinIni("Metal\r\n");
    ASSERT_EQ(load(), std::vector<Shown> {});

    main().show();
    EXPECT_EQ(load(), std::vector<Shown> {Unreadable});
    EXPECT_TRUE(test.program().hasEnded());
    EXPECT_EQ(test.program().exitStatus(), Program::FatalExitStatus);
    // The program ends before the window is ever shaped.
    EXPECT_EQ(test.fakes.shaper->calls, 0);
}

struct UnreadableCase
{
    const char* what;
    /// SKIN.INI's bytes; nullptr removes the file.
    const char* ini;

    friend void PrintTo(const UnreadableCase& c, std::ostream* os) { *os << c.what; }
};

class UnreadableSkin : public SkinLoadTest, public testing::WithParamInterface<UnreadableCase>
{ };

TEST_P(UnreadableSkin, EndsTheProgram)
{
    // NoDriver has no driver, and Outside sits beside the skins folder, linked in as Linked. Each
    // ini case therefore names a skin that must not load.
    QDir().mkpath(test.file(u"skins/NoDriver"_s));
    writeSkin(u"Outside"_s, metalLines());
    QFile::link(test.file(u"Outside"_s), test.file(u"skins/Linked"_s));
    if (GetParam().ini)
        writeSkinIni(GetParam().ini);
    else
        QFile::remove(test.file(u"SKIN.INI"_s));

    EXPECT_EQ(load(), std::vector<Shown> {Unreadable});
    EXPECT_TRUE(test.program().hasEnded());
    EXPECT_EQ(test.program().exitStatus(), Program::FatalExitStatus);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnreadableSkin,
    testing::Values(UnreadableCase {"no SKIN.INI", nullptr}, UnreadableCase {"empty SKIN.INI", ""},
        UnreadableCase {"no such skin", "Nowhere\r\n"}, UnreadableCase {"no driver", "NoDriver\r\n"},
        UnreadableCase {"a skin outside the skins", "../Outside\r\n"},
        UnreadableCase {"a skin folder that links out of the skins", "Linked\r\n"}));

struct BrokenDefaultCase
{
    const char* ini;
    std::vector<Shown> shown;

    friend void PrintTo(const BrokenDefaultCase& c, std::ostream* os) { *os << c.ini; }
};

class BrokenDefaultSkin : public SkinLoadTest, public testing::WithParamInterface<BrokenDefaultCase>
{ };

TEST_P(BrokenDefaultSkin, EndsTheProgramInsteadOfFallingBackForever)
{
    QStringList broken = metalLines();
    broken[21] = u"missing.png"_s;
    writeSkin(u"skins/Metal"_s, broken);
    writeSkin(u"skins/Broken"_s, broken);
    writeSkinIni(GetParam().ini);

    EXPECT_EQ(load(), GetParam().shown);
    EXPECT_TRUE(test.program().hasEnded());
    EXPECT_EQ(test.program().exitStatus(), Program::FatalExitStatus);
}

// A broken default gives only Unreadable. Broken gives the warning, falls back to the equally
// broken default, and then ends rather than falling back again.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenDefaultSkin,
    testing::Values(
        BrokenDefaultCase {"Metal\r\n", {Unreadable}}, BrokenDefaultCase {"Broken\r\n", {Restored, Unreadable}}));

} // namespace
