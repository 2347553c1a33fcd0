/*
 * Checks that a FaceDrag on a frameless window asks for a window move when the left button goes
 * down on the window or on a plain label over it. A press on a ClickLabel stays a click and is not
 * a move, and the right button does nothing. The move callback only counts calls, so each case
 * sees whether a move was asked for. The second test only checks that both countdown windows own a
 * FaceDrag child.
 */
#include "countdownfixture.h"

#include "countdown/clicklabel.h"
#include "countdown/facedrag.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// One press: which widget gets it, with which button, whether a move should be asked for, and how
// many clicks the command should report.
struct PressCase
{
    const char* where;
    Qt::MouseButton button;
    bool moves;
    int clicks;
};

TEST(FaceDrag, PressingTheFaceMovesTheWindowAndACommandStaysAClick)
{
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.resize(200, 100);
    QLabel face(&window);
    face.setGeometry(0, 0, 200, 60);
    ClickLabel command(&window);
    command.setGeometry(0, 60, 40, 40);
    int moves = 0;
    // FaceDrag is made with new and not deleted here, so its lifetime is left to the window it is
    // given.
    new FaceDrag(window, [&](QWindow&) {
        ++moves;
        return true;
    });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const PressCase cases[] = {
        {"window", Qt::LeftButton, true, 0},
        {"face", Qt::LeftButton, true, 0},
        {"command", Qt::LeftButton, false, 1},
        {"face", Qt::RightButton, false, 0},
    };
    for (const PressCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.where << " " << c.button);
        // Both counters are reset for every case, so each expectation counts only its own press.
        moves = 0;
        QSignalSpy clicks(&command, &ClickLabel::clicked);
        QWidget* target = std::string_view(c.where) == "command" ? static_cast<QWidget*>(&command)
            : std::string_view(c.where) == "face"                ? static_cast<QWidget*>(&face)
                                                                 : &window;
        // The window itself is pressed at (100, 99): x 100 is right of the command's 40-pixel
        // strip and y 99 is below the face's 60 pixels, so the press lands on no child. The other
        // widgets are pressed 5 pixels inside.
        QTest::mouseClick(target, c.button, {}, target == &window ? QPoint(100, 99) : QPoint(5, 5));
        EXPECT_EQ(moves, c.moves ? 1 : 0);
        EXPECT_EQ(clicks.count(), c.clicks);
    }
}

TEST_F(CountdownTest, MainAndCompactWindowsMoveByTheirFaces)
{
    EXPECT_NE(main().findChild<FaceDrag*>(), nullptr);
    EXPECT_NE(compact().findChild<FaceDrag*>(), nullptr);
}

} // namespace
