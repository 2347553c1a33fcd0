#pragma once

#include <QUrl>
#include <QVariantMap>
#include <QWidget>

#include <functional>

class QLabel;

namespace finvex {

/// A one-line underlined link that opens its address when clicked; the control is always exactly as large
/// as its text.
class AHLink final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AHLink)

public:
    /// The opener asks the system to open an address; tests record instead.
    using Opener = std::function<void(const QUrl&)>;

    explicit AHLink(QWidget* parent = nullptr);

    /// A container's saved properties, "HyperLink" and "Caption"; absent ones take their defaults.
    void ReadProperties(const QVariantMap& bag);
    QVariantMap WriteProperties() const;

    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption);
    QString HyperLink() const { return m_hyperLink; }
    void setHyperLink(const QString& hyperLink) { m_hyperLink = hyperLink; }
    void setOpener(Opener opener) { m_opener = std::move(opener); }

    /// Opens the link and raises Click; an empty link ignores the click.
    void UserControl_Click();

signals:
    void Click();
    void DblClick();
    void MouseDown(qint16 button, qint16 shift, float x, float y);
    void MouseMove(qint16 button, qint16 shift, float x, float y);
    void MouseUp(qint16 button, qint16 shift, float x, float y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QLabel* lblMain;
    QString m_caption;
    QString m_hyperLink = QStringLiteral("http://");
    Opener m_opener;
};

} // namespace finvex
