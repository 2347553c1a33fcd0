/*
 * Checks that text from a language driver, a skin driver or a caller is shown exactly as written
 * and never read as rich text. Each window case writes a driver whose every line is markup, marks
 * up each skin's details, opens one window through the program, and then requires every label to
 * use plain format and every tooltip to read back unchanged. A ResourceRequests object records any
 * picture Qt asks for while the window renders, and any recorded name fails the test. The box
 * cases apply the same checks to message and input boxes, with BoxReader catching each box as it
 * shows and then closing it.
 */
#include "about/about.h"
#include "actions/both.h"
#include "actions/displayimage.h"
#include "actions/displaytext.h"
#include "actions/snapshot.h"
#include "app/splash.h"
#include "core/printers.h"
#include "core/textlines.h"
#include "countdown/compact.h"
#include "countdown/main.h"
#include "fakes/testprogram.h"
#include "i18n/language.h"
#include "lock/mylock.h"
#include "platform/qtdialogs.h"
#include "settings/browseexe.h"
#include "settings/browseimage.h"
#include "settings/browsewav.h"
#include "settings/config.h"
#include "skins/skins.h"

#include <QApplication>
#include <QDir>
#include <QHelpEvent>
#include <QLabel>
#include <QTextDocument>
#include <QToolTip>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

/// Markup that Qt would show bold, with a picture it would read.
QString markup(const QString& key)
{
    // For key "L5" this yields <b>L5</b><img src="L5.png">. Shown as rich text it would lose its
    // tags and ask for L5.png, so a plain label is the only one that keeps the string unchanged.
    return u"<b>"_s + key + u"</b><img src=\""_s + key + u".png\">"_s;
}

/// Qt asks the default provider for a picture before it reads any file: this one notes each request and answers
/// with nothing, so that no file is read either way.
class ResourceRequests
{
public:
    ResourceRequests()
    {
        // The provider is application-wide, so every rich-text document in the process reports
        // here. The lambda captures this, which is why the destructor resets it.
        QTextDocument::setDefaultResourceProvider([this](const QUrl& name) {
            m_names << name.toString();
            // An empty byte array gives back no picture data.
            return QVariant(QByteArray());
        });
    }
    // Resetting the provider stops later documents from calling into a destroyed object.
    ~ResourceRequests() { QTextDocument::setDefaultResourceProvider({}); }
    // Copying is blocked because the installed lambda points at this instance, so a copy would
    // never see the requests.
    ResourceRequests(const ResourceRequests&) = delete;
    ResourceRequests& operator=(const ResourceRequests&) = delete;

    const QStringList& names() const { return m_names; }

private:
    QStringList m_names;
};

/// A driver whose every line is markup, up to the last line any window reads.
QByteArray markupDriver()
{
    QByteArray driver;
    for (int line = 0; line <= 242; ++line)
        driver += markup(u"L"_s + QString::number(line)).toUtf8() + "\r\n";
    return driver;
}

/// Gives every skin markup for its name, version and creator (lines 1 to 3 of its driver).
void markUpSkinDetails(const TestProgram& test)
{
    const QDir skins(test.file(u"skins"_s));
    for (const QString& skin : skins.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString driver = skins.filePath(skin + u"/SKIN.DRV"_s);
        QStringList lines = readTextLines(driver).value_or(QStringList());
        // At least four lines are needed so that indices 1 to 3 exist. ASSERT returns only from
        // this helper, so the calling test goes on after a failure here.
        ASSERT_GT(lines.size(), 3);
        for (int line = 1; line <= 3; ++line)
            lines[line] = markup(u"S"_s + QString::number(line));
        ASSERT_TRUE(writeTextLines(driver, lines));
    }
}

/// The tooltip on screen, if one shows.
QLabel* shownToolTip()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // The tooltip window is matched by class name because its class is internal to Qt. A
        // hidden tip left over from earlier does not count.
        if (window->inherits("QTipLabel") && window->isVisible())
            return static_cast<QLabel*>(window);
    }
    return nullptr;
}

/// What the user reads in the tooltip the widget shows when the pointer rests on it.
QString toolTipRead(QWidget& widget)
{
    // The event uses local point (1, 1) with the matching global position, as a hover over that
    // point would.
    QHelpEvent request(QEvent::ToolTip, QPoint(1, 1), widget.mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(&widget, &request);
    QLabel* tip = shownToolTip();
    if (tip == nullptr)
        return u"(no tooltip)"_s;
    // The tip's text is run through a document in the format the tip itself uses. A rich-text tip
    // therefore yields the stripped text a user would see, such as "L5" instead of the raw markup,
    // and the comparison with the widget's tooltip fails.
    QTextDocument read;
    if (tip->textFormat() == Qt::PlainText)
        read.setPlainText(tip->text());
    else
        read.setHtml(tip->text());
    // Rendering the tip is the moment a rich-text tip would ask the provider for its picture.
    tip->grab();
    // Hiding the tip keeps it from being found again when the next widget is checked.
    QToolTip::hideText();
    return read.toPlainText();
}

/// Every label in the window, the window itself if it is one.
QList<QLabel*> labelsOf(QWidget& window)
{
    // findChildren searches recursively but leaves out the object itself, hence the extra step
    // below.
    QList<QLabel*> labels = window.findChildren<QLabel*>();
    if (auto* label = qobject_cast<QLabel*>(&window))
        labels << label;
    return labels;
}

struct WindowCase
{
    const char* name;
    // Returns the window opened within the given program. Some cases first click in the main
    // window before returning it.
    std::function<QWidget&(Program&)> open;
};

// Lets gtest name each parameter by its case name in test output.
void PrintTo(const WindowCase& windowCase, std::ostream* out)
{
    *out << windowCase.name;
}

const WindowCase Windows[] = {
    {"splash", [](Program& program) -> QWidget& { return program.splash(); }},
    {"main window", [](Program& program) -> QWidget& { return program.main(); }},
    {"compact window",
        [](Program& program) -> QWidget& {
            program.main().lbl_Minimize_Click();
            return program.compact();
        }},
    {"options dialog", [](Program& program) -> QWidget& { return program.config(); }},
    {"about",
        [](Program& program) -> QWidget& {
            program.main().lbl_About_Click();
            return program.about();
        }},
    {"skins manager", [](Program& program) -> QWidget& { return program.skins(); }},
    {"language changer", [](Program& program) -> QWidget& { return program.language(); }},
    {"grace window", [](Program& program) -> QWidget& { return program.both(); }},
    {"lock window", [](Program& program) -> QWidget& { return program.myLock(); }},
    {"sound picker", [](Program& program) -> QWidget& { return program.browseWav(); }},
    {"program picker", [](Program& program) -> QWidget& { return program.browseExe(); }},
    {"picture picker", [](Program& program) -> QWidget& { return program.browseImage(); }},
    {"snapshot viewer", [](Program& program) -> QWidget& { return program.snapShot(); }},
    {"picture display", [](Program& program) -> QWidget& { return program.displayImage(); }},
    {"text display",
        [](Program& program) -> QWidget& {
            Display_Text& display = program.displayText();
            // The display is given a markup message, so its message label has markup to show.
            display.display({markup(u"message"_s), u"Sans"_s, u"12"_s, 0xFFFFFF, 0});
            return display;
        }},
};

class MarkupInWindowsTest : public ::testing::TestWithParam<WindowCase>
{ };

TEST_P(MarkupInWindowsTest, EveryLabelAndTooltipShowsItsTextAsWrittenAndReadsNoPicture)
{
    TestProgram test;
    test.writeFile(u"LANGUAGE.DRV"_s, markupDriver());
    markUpSkinDetails(test);
    // Created after the drivers are written and before the window opens, so it catches every
    // picture request made while the window loads or renders.
    ResourceRequests requests;

    QWidget& window = GetParam().open(test.program());
    // Grabbing forces a paint, so a rich-text label would lay itself out and ask for its picture
    // now.
    window.grab();
    for (const QLabel* label : labelsOf(window))
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets << &window;
    for (QWidget* widget : widgets) {
        // Widgets without a tooltip are skipped, since toolTipRead would report "(no tooltip)" for
        // them.
        if (!widget->toolTip().isEmpty()) {
            EXPECT_EQ(toolTipRead(*widget), widget->toolTip()) << widget->objectName().toStdString();
        }
    }
    // Joining the names makes a failure list every picture that was asked for, such as "L12.png
    // S1.png", rather than only a count.
    EXPECT_EQ(requests.names().join(u' '), QString());
}

INSTANTIATE_TEST_SUITE_P(Windows, MarkupInWindowsTest, ::testing::ValuesIn(Windows));

struct BoxCase
{
    const char* name;
    std::function<void(Dialogs&, const QString&)> ask;
};

void PrintTo(const BoxCase& boxCase, std::ostream* out)
{
    *out << boxCase.name;
}

const BoxCase Boxes[] = {
    {"message box",
        [](Dialogs& dialogs, const QString& text) {
            // The same markup is used as both the box's title and its prompt.
            dialogs.messageBox(text, MessageIcon::Warning, MessageButtons::YesNo, text);
        }},
    {"input box", [](Dialogs& dialogs, const QString& text) { dialogs.inputBox(text, text, text, InputEcho::Normal); }},
};

/// Notes the plain texts of each message or input box as it opens, then closes the box.
class BoxReader final : public QObject
{
public:
    BoxReader() { QCoreApplication::instance()->installEventFilter(this); }

    QStringList plainTexts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The labels are read on Show, while the box is open and before the dialog call returns.
        if (event->type() == QEvent::Show && (watched->inherits("QMessageBox") || watched->inherits("QInputDialog"))) {
            auto* box = static_cast<QWidget*>(watched);
            box->grab();
            for (const QLabel* label : labelsOf(*box)) {
                if (label->textFormat() == Qt::PlainText)
                    plainTexts << label->text();
            }
            // The close is queued, so it runs from the event loop the box starts, and that lets
            // the blocking dialog call return.
            QMetaObject::invokeMethod(box, &QWidget::close, Qt::QueuedConnection);
        }
        // Returning false lets the Show event carry on to the box.
        return false;
    }
};

class MarkupInBoxesTest : public ::testing::TestWithParam<BoxCase>
{ };

TEST_P(MarkupInBoxesTest, ThePromptShowsAsWrittenAndReadsNoPicture)
{
    const QString text = markup(u"prompt"_s);
    ResourceRequests requests;
    BoxReader reader;
    QtDialogs dialogs;
    GetParam().ask(dialogs, text);
    // The prompt must appear unchanged in some plain label. On failure, the joined list shows what
    // was read.
    EXPECT_TRUE(reader.plainTexts.contains(text)) << reader.plainTexts.join(u'|').toStdString();
    EXPECT_EQ(requests.names().join(u' '), QString());
}

INSTANTIATE_TEST_SUITE_P(Boxes, MarkupInBoxesTest, ::testing::ValuesIn(Boxes));

} // namespace
