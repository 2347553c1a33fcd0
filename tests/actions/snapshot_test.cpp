/*
 * Covers the screen snapshot: the main window announcing a saved one at start, capture to a BMP
 * file at the fixture's snapshot path, the viewer window, and deletion. saveSnapshot writes a 32 x
 * 24 picture, smaller than the 64 x 48 fake screen, so each test can tell an earlier file from a
 * new capture by its size. The parameterised tests check that every capture made at a count's end
 * happens with no top-level window visible.
 */
#include "endactionfixture.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

class SnapshotTest : public EndActionTest
{
protected:
    void saveSnapshot()
    {
        QImage picture(32, 24, QImage::Format_RGB32);
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(snapshotFile(), "BMP"));
    }
};

} // namespace

TEST_F(SnapshotTest, StartWithoutASnapshotAnnouncesNothing)
{
    EXPECT_TRUE(main().controls().lbl_SnapShot->isHidden());
    EXPECT_FALSE(fakes().trayIcon->shown);
}

TEST_F(SnapshotTest, StartWithASnapshotShowsItsCommandAndIcon)
{
    // A fresh program is needed because the file must exist before the main window is first built,
    // which is when it is checked.
    TestProgram fresh;
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(fresh.file(u"snapshot.bmp"_s), "BMP"));
    fresh.program().main();
    EXPECT_FALSE(fresh.program().main().controls().lbl_SnapShot->isHidden());
    EXPECT_TRUE(fresh.fakes.trayIcon->shown);
    EXPECT_EQ(fresh.fakes.trayIcon->toolTip, u"Corvala Snapshot"_s);
}

TEST_F(SnapshotTest, CaptureWritesTheScreenAsABitmapAndPreviewsIt)
{
    saveSnapshot();
    main().Esegui_SaveScreenCapture();
    QFile written(snapshotFile());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // "BM" is the bitmap file signature, so the capture was written as BMP.
    EXPECT_TRUE(written.read(2) == "BM");
    EXPECT_EQ(QImage(snapshotFile()).size(), QSize(64, 48));
    EXPECT_EQ(program().snapShot().Picture_Snapshot().size(), QSize(64, 48));
    // The preview is loaded without the viewer being shown.
    EXPECT_FALSE(program().snapShot().isVisible());
    EXPECT_TRUE(main().controls().lbl_SnapShot->isHidden()) << "a new capture is announced at the next start";
}

TEST_F(SnapshotTest, AFailedCaptureKeepsTheEarlierSnapshot)
{
    saveSnapshot();
    // A null screen image makes the capture fail, so the earlier 32 x 24 file must stay and the
    // preview stays empty.
    fakes().screenCapture->screen = QImage();
    main().Esegui_SaveScreenCapture();
    EXPECT_EQ(QImage(snapshotFile()).size(), QSize(32, 24));
    EXPECT_TRUE(program().snapShot().Picture_Snapshot().isNull());
}

struct CapturePath
{
    const char* name;
    int effect;
    // The number of grace-window ticks fired after the end; 30 reaches the capture made at
    // switch-off.
    int graceTicks;

    // Gives each case its name in gtest output.
    friend void PrintTo(const CapturePath& c, std::ostream* os) { *os << c.name; }
};

class CaptureWithoutWindows : public SnapshotTest, public testing::WithParamInterface<CapturePath>
{ };

TEST_P(CaptureWithoutWindows, NoWindowIsShownWhileTheScreenIsCaptured)
{
    chooseEffect(GetParam().effect);
    options().chk_Snapshot->setChecked(true);
    QStringList shownAtCapture;
    // Runs at capture time and lists every top-level window visible at that moment.
    fakes().screenCapture->observer = [&] {
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible())
                shownAtCapture << window->objectName();
        }
    };
    endCount();
    for (int tick = 0; tick < GetParam().graceTicks; ++tick)
        TestProgram::fire(program().both().Timer1());
    // With 30 grace ticks there are two captures, one at the count's end and one at switch-off;
    // otherwise there is one.
    EXPECT_EQ(fakes().screenCapture->captures, GetParam().graceTicks > 0 ? 2 : 1);
    EXPECT_EQ(shownAtCapture, QStringList());
}

INSTANTIATE_TEST_SUITE_P(Cases, CaptureWithoutWindows,
    testing::Values(CapturePath {"SwitchOff", 2, 0}, CapturePath {"GraceWindowOpening", 4, 0},
        CapturePath {"GraceWindowEnd", 4, 30}),
    [](const testing::TestParamInfo<CapturePath>& info) { return info.param.name; });

TEST_F(SnapshotTest, CancellingTheGraceWindowLeavesTheMainWindowInItsPlace)
{
    chooseEffect(4);
    options().chk_Snapshot->setChecked(true);
    const QPoint place = main().pos();
    endCount();
    program().both().Command1_Click();
    // After the grace window is cancelled, the main window is back where it was before the end.
    EXPECT_EQ(main().pos(), place);
}

TEST_F(SnapshotTest, ViewerShowsTheSnapshotAndItsDate)
{
    saveSnapshot();
    emit main().snapShotRequested();
    SnapShot& viewer = program().snapShot();
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_EQ(viewer.Picture_Snapshot().size(), QSize(32, 24));
    const QString info = viewer.controls().lbl_SnapShot_Info->text();
    EXPECT_TRUE(info.startsWith(language(20) + u' '));
    EXPECT_FALSE(info.contains(QFileInfo(snapshotFile()).lastModified().timeZoneAbbreviation())) << info.toStdString();
    EXPECT_EQ(viewer.controls().Command1->text(), language(15));
    EXPECT_EQ(viewer.controls().Command2->text(), language(21));
    EXPECT_EQ(viewer.controls().Command3->text(), language(80));

    viewer.Command2_Click();
    // Command2 passes the snapshot path to the image viewer fake and keeps the viewer open.
    EXPECT_EQ(fakes().imageViewer->opened, QStringList {snapshotFile()});
    EXPECT_TRUE(viewer.isVisible());
    viewer.Command1_Click();
    // Command1 closes and unloads the viewer.
    EXPECT_FALSE(program().hasSnapShot());
}

TEST_F(SnapshotTest, ViewerShowsTheDateOfASnapshotThatDoesNotDecode)
{
    QFile file(snapshotFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a bitmap");
    file.close();
    SnapShot& viewer = program().snapShot();
    // A file that does not decode still gets its date shown, next to an empty picture.
    EXPECT_TRUE(viewer.Picture_Snapshot().isNull());
    EXPECT_TRUE(viewer.controls().lbl_SnapShot_Info->text().startsWith(language(20) + u' '));
}

TEST_F(SnapshotTest, ViewerHeaderShowsItsPictures)
{
    const QImage shown = program().snapShot().grab().toImage();
    // Above the heading's text, at the left and under the second picture.
    for (const QPoint at : {QPoint(40, 4), QPoint(640, 4)})
        EXPECT_NE(shown.pixelColor(at), QColor(Qt::black)) << at.x();
}

TEST_F(SnapshotTest, ClosingTheViewerFromItsTitleBarUnloadsIt)
{
    program().snapShot().show();
    // Closing as if from the title bar must unload the viewer, just as Command1 does.
    program().snapShot().close();
    EXPECT_FALSE(program().hasSnapShot());
}

TEST_F(SnapshotTest, ViewerWithoutASnapshotKeepsItsDesignText)
{
    SnapShot& viewer = program().snapShot();
    EXPECT_TRUE(viewer.Picture_Snapshot().isNull());
    // With no file, the design text "-" is kept.
    EXPECT_EQ(viewer.controls().lbl_SnapShot_Info->text(), u"-"_s);
}

TEST_F(SnapshotTest, DeleteRemovesTheSnapshotOnceThenChangesNothing)
{
    saveSnapshot();
    // Check_Snapshot announces the saved file before it is deleted.
    main().Check_Snapshot();
    program().snapShot().show();
    program().snapShot().Command3_Click();
    // The first delete removes the file, hides the command and the tray icon, and unloads the
    // viewer.
    EXPECT_FALSE(QFile::exists(snapshotFile()));
    EXPECT_TRUE(main().controls().lbl_SnapShot->isHidden());
    EXPECT_FALSE(fakes().trayIcon->shown);
    EXPECT_FALSE(program().hasSnapShot());

    TestProgram::settle();
    main().controls().lbl_SnapShot->show();
    fakes().trayIcon->shown = true;
    SnapShot& viewer = program().snapShot();
    viewer.show();
    // With no file left, a second delete changes nothing: the viewer stays loaded and visible, and
    // the announcements restored by hand stay shown.
    viewer.Command3_Click();
    EXPECT_TRUE(program().hasSnapShot());
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_FALSE(main().controls().lbl_SnapShot->isHidden());
    EXPECT_TRUE(fakes().trayIcon->shown);
}
