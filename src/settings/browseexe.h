#pragma once

#include "settings/browsepicker.h"

#include <memory>

namespace Ui {
class Browse_EXE;
}

/// Picks the program that the run-a-program end effect starts.
class Browse_EXE final : public BrowsePicker
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Browse_EXE)

public:
    explicit Browse_EXE(Program& program);
    ~Browse_EXE() override;

    Ui::Browse_EXE& controls() const { return *ui; }

    void Get_Language() override;

private:
    void unload() override;
    /// Programs on Linux carry no extension: what may run is listed too.
    bool listsExecutables() const override { return true; }

    const std::unique_ptr<Ui::Browse_EXE> ui;
};
