#pragma once

#include <QDialog>

class Program;
class QCheckBox;
class QSlider;
class QSpinBox;

/// The options beyond the settings file: how long a snooze is, and whether the end's sound repeats until it is
/// dismissed, at what volume. OK writes CORVALA-EXTRA.INI.
class SnoozeAndSound final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SnoozeAndSound)

public:
    SnoozeAndSound(Program& program, QWidget* parent);
    ~SnoozeAndSound() override;

    QSpinBox& snoozeMinutes() const { return *m_snooze; }
    QCheckBox& repeatSound() const { return *m_repeat; }
    QSlider& volume() const { return *m_volume; }

    void OK_Click();

private:
    QString language(int line) const;

    Program& m_program;
    QSpinBox* const m_snooze;
    QCheckBox* const m_repeat;
    QSlider* const m_volume;
};
