#pragma once

#include "actions/displaywindow.h"

#include <memory>

namespace Ui {
class Display_Text;
}

/// A message as the options dialog sets it.
struct DisplayedText
{
    QString text;
    QString fontFamily;
    /// Points as typed; text that is not a usable size keeps the label's size.
    QString points;
    quint32 colour = 0;
    quint32 background = 0;
};

/// The text end effect: a message in a chosen font, size and colours, centred on the screen.
class Display_Text final : public DisplayWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Display_Text)

public:
    explicit Display_Text(Program& program);
    ~Display_Text() override;

    Ui::Display_Text& controls() const { return *ui; }

    void Form_Load();
    /// Shows the message wrapped within the screen width less a margin on each side, centred both ways.
    void display(const DisplayedText& message);

    void Command1_Click();

private:
    const std::unique_ptr<Ui::Display_Text> ui;
};
