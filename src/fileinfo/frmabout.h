#pragma once

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;

namespace finvex {

class AHLink;

/// The control's about box: picture, four lines, the maker's link and OK, laid out around the copyright line.
class frmAbout final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmAbout)

public:
    explicit frmAbout(QWidget* parent = nullptr);

    void Form_Load();
    void cmdOK_Click() { accept(); }

    QLabel* imgMain;
    std::array<QLabel*, 4> lbl;
    AHLink* aLink;
    QPushButton* cmdOK;

private:
    int toPixelsX(int twips) const;
    int toPixelsY(int twips) const;
};

/// Shows the about box modally and releases it when it closes.
void showAboutBox();

} // namespace finvex
