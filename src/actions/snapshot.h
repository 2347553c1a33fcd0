#pragma once

#include <QImage>
#include <QWidget>

#include <memory>

namespace Ui {
class SnapShot;
}

class Program;

/// Shows the saved screen capture, opens it in the desktop's picture viewer, or deletes it.
class SnapShot final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SnapShot)

public:
    explicit SnapShot(Program& program);
    ~SnapShot() override;

    /// The capture's file in the program folder.
    static QString fileName() { return QStringLiteral("snapshot.bmp"); }

    Ui::SnapShot& controls() const { return *ui; }
    /// The picture the preview shows; null when there is none.
    const QImage& Picture_Snapshot() const { return m_picture; }
    void setPicture(const QImage& picture);

    void Form_Load();
    void Form_Unload() { }
    void Get_Language();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QString snapshotPath() const;

    Program& m_program;
    const std::unique_ptr<Ui::SnapShot> ui;
    QImage m_picture;
};
