#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class Config;
}

class Program;

/// The options dialog. Its controls are the settings: other windows read them when they need them.
class Config final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Config)

public:
    explicit Config(Program& program);
    ~Config() override;

    Ui::Config& controls() const { return *ui; }

    void Form_Load();
    void Form_Unload();
    void Start_Timer();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Program& m_program;
    const std::unique_ptr<Ui::Config> ui;
};
