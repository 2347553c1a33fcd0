#pragma once

#include "settings/browsepicker.h"

#include <memory>

namespace Ui {
class Browse_IMAGE;
}

/// Picks the picture that the picture end effect shows, with a small stretched preview.
class Browse_IMAGE final : public BrowsePicker
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Browse_IMAGE)

public:
    explicit Browse_IMAGE(Program& program);
    ~Browse_IMAGE() override;

    Ui::Browse_IMAGE& controls() const { return *ui; }

    void Get_Language() override;

private:
    void unload() override;
    void preview(const QString& path) override;

    const std::unique_ptr<Ui::Browse_IMAGE> ui;
};
