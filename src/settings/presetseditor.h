#pragma once

#include <QDialog>

class Program;
struct Preset;
class QListWidget;
class QPushButton;

/// Renames, reorders and deletes the presets; each change is written at once.
class PresetsEditor final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PresetsEditor)

public:
    PresetsEditor(Program& program, QWidget* parent);
    ~PresetsEditor() override;

    QListWidget& list() const { return *m_list; }

    void Rename_Click();
    void MoveUp_Click();
    void MoveDown_Click();
    void Delete_Click();

private:
    /// Shows the presets with the one at current chosen.
    void fill(qsizetype current);
    /// Writes the presets; on a failure says so and shows them as they were.
    void write(const QList<Preset>& presets, qsizetype current);
    void updateButtons();
    QString language(int line) const;

    Program& m_program;
    QListWidget* const m_list;
    QPushButton* const m_rename;
    QPushButton* const m_up;
    QPushButton* const m_down;
    QPushButton* const m_delete;
};
