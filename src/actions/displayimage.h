#pragma once

#include "actions/displaywindow.h"

#include <memory>

namespace Ui {
class Display_Image;
}

/// The picture end effect: a picture at its natural size on a coloured screen.
class Display_Image final : public DisplayWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Display_Image)

public:
    explicit Display_Image(Program& program);
    ~Display_Image() override;

    Ui::Display_Image& controls() const { return *ui; }

    void Form_Load();
    /// Shows the picture placed by the placement codes (0 or 2 centred, 1 left or top, 3 right or bottom, any other
    /// where the design puts it). A picture that cannot be read leaves the window without one.
    void display(const QString& picturePath, int horizontal, int vertical, quint32 background);

    void Command1_Click();

private:
    const std::unique_ptr<Ui::Display_Image> ui;
};
