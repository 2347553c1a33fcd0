#pragma once

#include <QHash>
#include <QImage>
#include <QLabel>
#include <QList>

#include <optional>

/// A label for the large clock text. Qt rasterises glyphs above its glyph-cache size as outlines at every paint,
/// which for a clock is most of a count's work. This label keeps its text as a picture, and keeps each glyph it
/// has drawn, so a tick that changes one digit only clears and places that digit's picture.
class ClockLabel final : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct GlyphKey
    {
        QChar character;
        /// The position's fraction of a pixel, in 1/64.
        int fractionX;
        int fractionY;

        friend bool operator==(const GlyphKey&, const GlyphKey&) = default;
        friend size_t qHash(const GlyphKey& key, size_t seed = 0)
        {
            return qHashMulti(seed, key.character, key.fractionX, key.fractionY);
        }
    };
    struct Glyph
    {
        QImage picture;
        QPoint offset;
    };
    /// A glyph where the label's picture shows it.
    struct Placed
    {
        QChar character;
        QPointF at;
        QRect box;

        friend bool operator==(const Placed&, const Placed&) = default;
    };

    void render();
    bool composeFromGlyphs();
    const Glyph& glyph(QChar character, QPointF position);
    void forget();

    QImage m_picture;
    QString m_pictureText;
    Qt::Alignment m_pictureAlignment;
    /// The glyphs m_picture shows and where its text starts, while it is composed of glyphs.
    QList<Placed> m_placed;
    std::optional<QPointF> m_placedStart;
    QHash<GlyphKey, Glyph> m_glyphs;
};
