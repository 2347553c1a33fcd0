#pragma once

#include <QLabel>
#include <QUrl>

/// Opens a web address in the user's default browser.
class LinkOpener
{
public:
    virtual ~LinkOpener() = default;
    [[nodiscard]] virtual bool openUrl(const QUrl& address) = 0;
};

class DesktopLinkOpener final : public LinkOpener
{
public:
    bool openUrl(const QUrl& address) override;
};

/// A one-line label that opens its address when clicked. The address is fixed when it is created.
class WebLinkLabel final : public QLabel
{
    Q_OBJECT

public:
    WebLinkLabel(const QString& caption, const QUrl& address, LinkOpener& opener, QWidget* parent = nullptr);

    void setCaption(const QString& caption) { setText(caption); }
    QString caption() const { return text(); }
    QUrl address() const { return m_address; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QUrl m_address;
    LinkOpener& m_opener;
};
