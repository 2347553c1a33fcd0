/*
 * Shows a message centred on the full-screen display window. display fixes the label's width to
 * the screen less the margins, then applies the colours and the font, taking a typed size only
 * when it reads as a size no larger than LargestPoints. It then lets over-wide words break
 * anywhere, sets the label's height to what the wrapped text needs, and centres the label
 * vertically.
 */
#include "displaytext.h"
#include "ui_displaytext.h"

#include "app/accessibility.h"
#include "app/dialogkeys.h"
#include "app/program.h"
#include "app/windowlooks.h"
#include "platform/systeminfo.h"
#include "skins/skinvalues.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QTextBoundaryFinder>

namespace {

/// Both side margins together.
constexpr int MarginsTwips = 500;
/// The largest size the options dialog previews; larger ones would only take time to draw.
constexpr qreal LargestPoints = 1000;

/// The text with a zero-width space between the characters of every word wider than the line, so that the
/// label's word wrap can break such a word anywhere; other words still wrap at blanks and hyphens only.
QString breakableWords(const QString& text, const QFontMetricsF& metrics, qreal width)
{
    constexpr QChar ZeroWidthSpace(0x200B);
    QString result;
    qsizetype start = 0;
    // Whitespace is copied as it is; each run of non-space characters is measured as one word.
    while (start < text.size()) {
        if (text[start].isSpace()) {
            result += text[start++];
            continue;
        }
        qsizetype end = start;
        while (end < text.size() && !text[end].isSpace())
            ++end;
        const QString word = text.sliced(start, end - start);
        start = end;
        if (metrics.horizontalAdvance(word) <= width) {
            result += word;
            continue;
        }
        // Splitting at grapheme boundaries rather than at single code units keeps a surrogate
        // pair, or a letter with its combining mark, together. The inserted spaces therefore never
        // cut a visible character.
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, word);
        qsizetype from = 0;
        // The finder starts at 0, and its first boundary ends the first grapheme; it returns -1
        // past the end, which stops the loop. For "abc" the result is a, zero-width space, b,
        // zero-width space, c.
        for (qsizetype to = graphemes.toNextBoundary(); to > 0; to = graphemes.toNextBoundary()) {
            if (from > 0)
                result += ZeroWidthSpace;
            result += word.sliced(from, to - from);
            from = to;
        }
    }
    return result;
}

} // namespace

Display_Text::Display_Text(Program& program)
    : DisplayWindow(program)
    , ui(std::make_unique<Ui::Display_Text>())
{
    ui->setupUi(this);
    setTextColour(*ui->lbl_DisplayText, Qt::white);
    connect(ui->Command1, &QPushButton::clicked, this, &Display_Text::Command1_Click);
    new DialogKeys(*this, {{ui->Command1, ui->Command1}});
}

Display_Text::~Display_Text() = default;

void Display_Text::Form_Load()
{
    fitToScreen(*ui->Shape1, *ui->Command1);
    nameWindow(*this, m_program.texts().line(67));
}

void Display_Text::display(const DisplayedText& message)
{
    show();
    setBackground(message.background);
    QLabel& label = *ui->lbl_DisplayText;
    const int screenTwips = m_program.system().screenSizeTwips().width();
    // On a 19200-twip screen the label is 18700 twips wide and starts at 9600 - 9350 = 250 twips,
    // so the 500 twips of margin split evenly.
    const int widthTwips = screenTwips - MarginsTwips;
    label.setFixedWidth(pixelsX(widthTwips));
    label.move(pixelsX(screenTwips / 2 - widthTwips / 2), label.y());
    setTextColour(label, colourFromBgr(message.colour));

    QFont font = label.font();
    font.setFamily(message.fontFamily);
    if (const std::optional<qreal> points = skinFontSize(message.points, QLocale()); points && *points <= LargestPoints)
        font.setPointSizeF(*points);
    label.setFont(font);

    // The measured width is the contents rect, inside the label's frame and margins, not the fixed
    // width set above.
    label.setText(breakableWords(message.text, QFontMetricsF(font), label.contentsRect().width()));
    // heightForWidth gives the height of the wrapped text at the fixed width. Fixing the label to
    // it lets the next line centre the label by its real height.
    label.setFixedHeight(label.heightForWidth(label.width()));
    label.move(label.x(), screenSize().height() / 2 - label.height() / 2);
}

void Display_Text::Command1_Click()
{
    m_program.unloadDisplayText();
}
