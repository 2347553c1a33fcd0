/*
 * A dialog that lists the presets, with buttons and list keys to rename, move and delete them.
 * Each change is made on a copy of the list and written at once through Presets::replace. The list
 * is then rebuilt from the stored presets, with the selection on the changed row. A failed write
 * warns and shows the presets as they were. updateButtons keeps the buttons in step with the
 * selected row.
 */
#include "settings/presetseditor.h"

#include "app/program.h"
#include "i18n/messagetext.h"
#include "platform/dialogs.h"
#include "settings/presets.h"

#include <QBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>

using namespace Qt::StringLiterals;

namespace {

// Language lines.
constexpr int Close = 15;
constexpr int NamePrompt = 321;
constexpr int Title = 322;
constexpr int Rename = 323;
constexpr int MoveUp = 324;
constexpr int MoveDown = 325;
constexpr int Delete = 326;
constexpr int BadName = 329;
constexpr int NotSaved = 337;
constexpr int Damaged = 338;
constexpr int NameTaken = 347;
constexpr int DeleteQuestion = 348;

} // namespace

PresetsEditor::PresetsEditor(Program& program, QWidget* parent)
    : QDialog(parent)
    , m_program(program)
    , m_list(new QListWidget(this))
    , m_rename(new QPushButton(this))
    , m_up(new QPushButton(this))
    , m_down(new QPushButton(this))
    , m_delete(new QPushButton(this))
{
    setWindowTitle(language(Title));
    m_list->setAccessibleName(language(Title));
    auto* close = new QPushButton(language(Close), this);
    const std::pair<QPushButton*, int> texts[]
        = {{m_rename, Rename}, {m_up, MoveUp}, {m_down, MoveDown}, {m_delete, Delete}};
    auto* buttons = new QVBoxLayout;
    for (const auto& [button, line] : texts) {
        button->setText(language(line));
        // With auto-default off, none of these buttons becomes the dialog's default button when it
        // takes the focus.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    resize(480, 320);

    connect(m_rename, &QPushButton::clicked, this, &PresetsEditor::Rename_Click);
    connect(m_up, &QPushButton::clicked, this, &PresetsEditor::MoveUp_Click);
    connect(m_down, &QPushButton::clicked, this, &PresetsEditor::MoveDown_Click);
    connect(m_delete, &QPushButton::clicked, this, &PresetsEditor::Delete_Click);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_list, &QListWidget::currentRowChanged, this, &PresetsEditor::updateButtons);
    // The list's own keys: F2 renames, Delete deletes, Ctrl+Up and Ctrl+Down move.
    const std::pair<QKeySequence, void (PresetsEditor::*)()> keys[] = {{Qt::Key_F2, &PresetsEditor::Rename_Click},
        {QKeySequence::Delete, &PresetsEditor::Delete_Click}, {Qt::CTRL | Qt::Key_Up, &PresetsEditor::MoveUp_Click},
        {Qt::CTRL | Qt::Key_Down, &PresetsEditor::MoveDown_Click}};
    for (const auto& [key, handler] : keys)
        connect(new QShortcut(key, m_list, nullptr, nullptr, Qt::WidgetShortcut), &QShortcut::activated, this, handler);

    Presets& presets = m_program.presets();
    // The file is read again when the editor opens, and any damage is reported after the list is
    // filled.
    presets.forget();
    fill(0);
    if (presets.damaged())
        m_program.dialogs().warning(language(Damaged));
}

PresetsEditor::~PresetsEditor() = default;

QString PresetsEditor::language(int line) const
{
    return messageText(m_program.texts(), line);
}

void PresetsEditor::fill(qsizetype current)
{
    const Presets& presets = m_program.presets();
    m_list->clear();
    for (const Preset& preset : presets.all()) {
        auto* item = new QListWidgetItem(presets.describe(preset), m_list);
        if (const QString refusal = presets.refusal(preset); !refusal.isEmpty()) {
            // Greyed but still chosen, so that it can be deleted or renamed.
            item->setText(item->text() + u" \u2014 "_s + refusal);
            // The refusal is appended to the entry's text, and its text colour is taken from the
            // palette's disabled group.
            item->setForeground(palette().brush(QPalette::Disabled, QPalette::Text));
        }
    }
    if (m_list->count() > 0)
        m_list->setCurrentRow(static_cast<int>(std::clamp<qsizetype>(current, 0, m_list->count() - 1)));
    // Also covers the empty list, where no row is set.
    updateButtons();
}

void PresetsEditor::updateButtons()
{
    const int row = m_list->currentRow();
    m_rename->setEnabled(row >= 0);
    m_delete->setEnabled(row >= 0);
    // Up needs a row above; Down needs a row below.
    m_up->setEnabled(row > 0);
    m_down->setEnabled(row >= 0 && row + 1 < m_list->count());
}

void PresetsEditor::write(const QList<Preset>& presets, qsizetype current)
{
    // When the write fails, the stored presets are unchanged, so fill shows them as before.
    if (!m_program.presets().replace(presets))
        m_program.dialogs().warning(language(NotSaved));
    fill(current);
}

void PresetsEditor::Rename_Click()
{
    const int row = m_list->currentRow();
    if (row < 0)
        return;
    Presets& model = m_program.presets();
    QList<Preset> presets = model.all();
    const std::optional<QString> typed = m_program.dialogs().inputBox(
        language(NamePrompt), language(Title), model.nameOf(presets[row]), InputEcho::Normal);
    if (!typed)
        return;
    const QString name = typed->trimmed();
    if (!PresetsFile::isValidName(name)) {
        m_program.dialogs().warning(language(BadName).arg(PresetsFile::MaxNameLength));
        return;
    }
    qsizetype kept = row;
    // find may return a unique case-insensitive match. When that match is the renamed row itself,
    // as when only the case changes, no question is asked.
    const std::optional<qsizetype> other = model.find(name);
    if (other && *other != row) {
        if (m_program.dialogs().messageBox(
                language(NameTaken).arg(name), MessageIcon::Question, MessageButtons::YesNo, Dialogs::programTitle())
            != MessageAnswer::Yes)
            return;
        presets.removeAt(*other);
        // Removing a preset above the renamed one moves it up a row. Renaming row 3 to the name of
        // row 1 removes row 1 and renames what is now row 2.
        kept = *other < row ? row - 1 : row;
    }
    presets[kept].name = name;
    // With nameLine 0, the typed name is shown instead of the language line.
    presets[kept].nameLine = 0;
    write(presets, kept);
}

void PresetsEditor::MoveUp_Click()
{
    const int row = m_list->currentRow();
    if (row <= 0)
        return;
    QList<Preset> presets = m_program.presets().all();
    presets.swapItemsAt(row, row - 1);
    // The selection follows the moved preset to its new row.
    write(presets, row - 1);
}

void PresetsEditor::MoveDown_Click()
{
    const int row = m_list->currentRow();
    if (row < 0 || row + 1 >= m_list->count())
        return;
    QList<Preset> presets = m_program.presets().all();
    presets.swapItemsAt(row, row + 1);
    write(presets, row + 1);
}

void PresetsEditor::Delete_Click()
{
    const int row = m_list->currentRow();
    if (row < 0)
        return;
    Presets& model = m_program.presets();
    QList<Preset> presets = model.all();
    if (m_program.dialogs().messageBox(language(DeleteQuestion).arg(model.nameOf(presets[row])), MessageIcon::Question,
            MessageButtons::YesNo, Dialogs::programTitle())
        != MessageAnswer::Yes)
        return;
    presets.removeAt(row);
    // The same row is asked for again, and fill clamps it when the last preset was deleted.
    write(presets, row);
}
