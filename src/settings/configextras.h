#pragma once

#include "settings/settingsfile.h"

#include <QObject>

#include <functional>
#include <optional>

class Program;
class QMenu;
class QPushButton;

/// The options dialog's button for what goes beyond its settings: saving the duration and the end effect as it is
/// set as a preset, the presets editor, and the snooze and sound options.
class ConfigExtras final : public QObject
{
    Q_OBJECT

public:
    /// What the options dialog holds: its values, and the language line of the warning that refuses to start them.
    struct AsSet
    {
        std::function<SettingsRecord()> options;
        std::function<std::optional<int>()> startRefusal;
    };

    /// Puts the button in the options dialog's bottom row, after the skins button.
    ConfigExtras(QWidget& dialog, Program& program, QPushButton& before, AsSet asSet);

    QPushButton& button() const { return *m_button; }
    QMenu& menu() const { return *m_menu; }

    void SaveAsPreset_Click();
    void Presets_Click();
    void SnoozeAndSound_Click();

private:
    QString language(int line) const;

    QWidget& m_dialog;
    Program& m_program;
    const AsSet m_asSet;
    QPushButton* const m_button;
    QMenu* const m_menu;
};
