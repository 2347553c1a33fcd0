#pragma once

#include <QFrame>

/// A filled rectangle that shows a colour (0x00BBGGRR) and holds it as a setting.
class ColourSwatch final : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(quint32 fillColour READ fillColour WRITE setFillColour)

public:
    explicit ColourSwatch(QWidget* parent = nullptr);

    quint32 fillColour() const { return m_fillColour; }
    void setFillColour(quint32 bgr);

private:
    quint32 m_fillColour = 0;
};
