#include "clocklabel.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace {

/// A clock shows a dozen glyphs at a few fractions of a pixel; more than this is no clock and need not be kept.
constexpr qsizetype KeptGlyphs = 64;

/// Where Qt's text drawing puts a position: on a grid of 1/64 pixel.
qreal onTextGrid(qreal value)
{
    return std::round(value * 64) / 64;
}

/// Records where text drawing puts each run of text, and draws nothing.
class PlacementRecorder final : public QPaintEngine
{
public:
    QList<std::pair<QPointF, QString>> runs;

    bool begin(QPaintDevice* /*device*/) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& /*state*/) override { }
    void drawPixmap(const QRectF& /*to*/, const QPixmap& /*picture*/, const QRectF& /*from*/) override { }
    void drawTextItem(const QPointF& baseline, const QTextItem& item) override { runs.append({baseline, item.text()}); }
    Type type() const override { return User; }
};

/// A paint device with the metrics of another that records where the text drawn on it goes.
class TextPlacement final : public QPaintDevice
{
public:
    explicit TextPlacement(const QPaintDevice& like)
        : m_like(like)
    { }

    const QList<std::pair<QPointF, QString>>& runs() const { return m_recorder.runs; }
    QPaintEngine* paintEngine() const override { return &m_recorder; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_like.width();
        case PdmHeight:
            return m_like.height();
        case PdmWidthMM:
            return m_like.widthMM();
        case PdmHeightMM:
            return m_like.heightMM();
        case PdmNumColors:
            return m_like.colorCount();
        case PdmDepth:
            return m_like.depth();
        case PdmDpiX:
            return m_like.logicalDpiX();
        case PdmDpiY:
            return m_like.logicalDpiY();
        case PdmPhysicalDpiX:
            return m_like.physicalDpiX();
        case PdmPhysicalDpiY:
            return m_like.physicalDpiY();
        case PdmDevicePixelRatio:
            return m_like.devicePixelRatio();
        case PdmDevicePixelRatioScaled:
            return int(m_like.devicePixelRatioF() * devicePixelRatioFScale());
        }
        return 0;
    }

private:
    const QPaintDevice& m_like;
    mutable PlacementRecorder m_recorder;
};

bool isClockCharacter(QChar character)
{
    return (character >= u'0' && character <= u'9') || character == u':' || character == u'-' || character == u' ';
}

} // namespace

void ClockLabel::paintEvent(QPaintEvent* /*event*/)
{
    if (m_picture.isNull() || m_picture.size() != size() * devicePixelRatioF() || m_pictureText != text()
        || m_pictureAlignment != alignment())
        render();
    QPainter(this).drawImage(0, 0, m_picture);
}

void ClockLabel::render()
{
    m_pictureText = text();
    m_pictureAlignment = alignment();
    const qreal ratio = devicePixelRatioF();
    if (m_picture.size() != size() * ratio || m_picture.devicePixelRatio() != ratio) {
        m_picture = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
        m_picture.setDevicePixelRatio(ratio);
        m_placedStart.reset();
    }
    if (composeFromGlyphs())
        return;
    m_placedStart.reset();
    m_picture.fill(Qt::transparent);
    QPainter painter(&m_picture);
    // The widget's own resolution, so that the points come out as the same pixels as on screen.
    painter.setFont(QFont(font(), this));
    // What a plain-text label without frame, margin or indent draws.
    style()->drawItemText(&painter, contentsRect(), QStyle::visualAlignment(layoutDirection(), m_pictureAlignment),
        palette(), isEnabled(), m_pictureText, foregroundRole());
}

bool ClockLabel::composeFromGlyphs()
{
    // The style draws disabled text in its own ways; whole-text drawing covers those, other resolutions, and
    // text that is more than a clock's single characters in a row.
    if (!isEnabled() || devicePixelRatioF() != 1 || layoutDirection() != Qt::LeftToRight
        || !std::all_of(m_pictureText.cbegin(), m_pictureText.cend(), isClockCharacter))
        return false;
    const QFont look(font(), this);
    // Where the style's own text drawing puts the text, so that each glyph lands on the same fraction of a pixel.
    TextPlacement placement(*this);
    {
        QPainter measure(&placement);
        measure.setFont(look);
        style()->drawItemText(&measure, contentsRect(), QStyle::visualAlignment(layoutDirection(), m_pictureAlignment),
            palette(), true, m_pictureText, foregroundRole());
    }

    if (m_glyphs.size() > KeptGlyphs)
        m_glyphs.clear();
    const QFontMetricsF metrics(look, this);
    const bool oneRun = placement.runs().size() == 1;
    QList<Placed> placed;
    for (const auto& [start, run] : placement.runs()) {
        // A glyph's place depends on the text before it, so a run that starts where the shown one did keeps the
        // places up to its first changed character.
        qsizetype kept = 0;
        if (oneRun && m_placedStart == start)
            while (kept < run.size() && kept < m_placed.size() && m_placed[kept].character == run[kept])
                ++kept;
        for (qsizetype i = 0; i < run.size(); ++i) {
            const QPointF at = i < kept
                ? m_placed[i].at
                : QPointF(onTextGrid(start.x() + metrics.horizontalAdvance(run.left(i))), onTextGrid(start.y()));
            const Glyph& drawn = glyph(run[i], at);
            const QPoint pixel(int(std::floor(at.x())), int(std::floor(at.y())));
            placed.append({run[i], at, QRect(pixel + drawn.offset, drawn.picture.size())});
        }
    }

    // Only the boxes of glyphs that went, came or moved are cleared; every glyph reaching into them is drawn again.
    QRegion changed;
    if (m_placedStart) {
        for (qsizetype i = 0; i < std::max(placed.size(), m_placed.size()); ++i) {
            if (i < placed.size() && i < m_placed.size() && placed[i] == m_placed[i])
                continue;
            if (i < placed.size())
                changed += placed[i].box;
            if (i < m_placed.size())
                changed += m_placed[i].box;
        }
    } else {
        changed = m_picture.rect();
    }
    QPainter painter(&m_picture);
    painter.setClipRegion(changed);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(m_picture.rect(), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    for (const Placed& shown : placed)
        if (changed.intersects(shown.box))
            painter.drawImage(shown.box.topLeft(), glyph(shown.character, shown.at).picture);
    m_placed = placed;
    m_placedStart = oneRun ? std::optional(placement.runs().front().first) : std::nullopt;
    if (!oneRun)
        m_placed.clear();
    return true;
}

const ClockLabel::Glyph& ClockLabel::glyph(QChar character, QPointF position)
{
    const QPointF fraction(position.x() - std::floor(position.x()), position.y() - std::floor(position.y()));
    const GlyphKey key {character, qRound(fraction.x() * 64), qRound(fraction.y() * 64)};
    if (const auto found = m_glyphs.constFind(key); found != m_glyphs.cend())
        return *found;

    // Drawn as text in the label's font, so that the outline is hinted exactly as the whole text's would be.
    const QFont look(font(), this);
    const QRect bounds
        = QFontMetricsF(look, this).boundingRect(character).translated(fraction).toAlignedRect().adjusted(-2, -2, 2, 2);
    Glyph drawn {QImage(bounds.size(), QImage::Format_ARGB32_Premultiplied), bounds.topLeft()};
    drawn.picture.fill(Qt::transparent);
    QPainter painter(&drawn.picture);
    painter.setFont(look);
    painter.setPen(QPen(palette().brush(foregroundRole()), 1));
    painter.drawText(fraction - bounds.topLeft(), QString(character));
    return *m_glyphs.insert(key, std::move(drawn));
}

void ClockLabel::forget()
{
    m_picture = QImage();
    m_glyphs.clear();
}

void ClockLabel::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::EnabledChange:
    case QEvent::StyleChange:
    case QEvent::LayoutDirectionChange:
        forget();
        break;
    default:
        break;
    }
    QLabel::changeEvent(event);
}
