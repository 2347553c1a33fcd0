#pragma once

#include "settings/browsepicker.h"

#include <memory>

namespace Ui {
class BrowseWAV;
}

/// Picks the sound of the sound end effect, with a preview through the program's sound player. The options
/// dialog disables itself while this picker is open; OK and Cancel enable it again.
class BrowseWAV final : public BrowsePicker
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BrowseWAV)

public:
    explicit BrowseWAV(Program& program);
    ~BrowseWAV() override;

    Ui::BrowseWAV& controls() const { return *ui; }

    void Get_Language() override;
    void Check1_Click();

private:
    void unload() override;
    void preview(const QString& path) override;

    const std::unique_ptr<Ui::BrowseWAV> ui;
};
