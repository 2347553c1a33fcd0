/*
 * A dialog that edits the snooze length, whether the end's sound repeats, and that sound's volume,
 * all held by the program's ExtraOptions. The constructor copies the current options into the
 * controls and lays them out in a form. OK_Click writes the controls back into the same options
 * object and saves it. The dialog closes only after a save that succeeds. The volume slider
 * follows the repeat box, so it can be changed only while repeating is on.
 */
#include "settings/snoozeandsound.h"

#include "app/program.h"
#include "i18n/messagetext.h"
#include "platform/dialogs.h"
#include "settings/extraoptions.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

namespace {

// Language lines.
constexpr int Cancel = 44;
constexpr int Ok = 45;
constexpr int SnoozeLength = 339;
constexpr int Repeat = 340;
constexpr int Volume = 341;
constexpr int Damaged = 342;
constexpr int NotSaved = 344;
constexpr int Title = 346;

} // namespace

SnoozeAndSound::SnoozeAndSound(Program& program, QWidget* parent)
    : QDialog(parent)
    , m_program(program)
    , m_snooze(new QSpinBox(this))
    , m_repeat(new QCheckBox(this))
    , m_volume(new QSlider(Qt::Horizontal, this))
{
    setWindowTitle(language(Title));
    const ExtraOptions& options = m_program.extraOptions();
    // The spin box starts at 1, so a snooze of zero minutes cannot be entered; QSpinBox clamps a
    // stored value outside the range when it is set.
    m_snooze->setRange(1, ExtraOptions::MaxSnoozeMinutes);
    m_snooze->setValue(options.snoozeMinutes());
    m_repeat->setText(language(Repeat));
    m_repeat->setChecked(options.repeatSound());
    m_volume->setRange(0, 100);
    m_volume->setPageStep(10);
    m_volume->setValue(options.volume());
    // The toggled connection is made after the box is checked, so the slider's first state has to
    // be set here by hand.
    m_volume->setEnabled(m_repeat->isChecked());
    connect(m_repeat, &QCheckBox::toggled, m_volume, &QSlider::setEnabled);

    auto* form = new QFormLayout(this);
    auto* snoozeLabel = new QLabel(language(SnoozeLength), this);
    snoozeLabel->setBuddy(m_snooze);
    form->addRow(snoozeLabel, m_snooze);
    form->addRow(m_repeat);
    auto* volumeLabel = new QLabel(language(Volume), this);
    volumeLabel->setBuddy(m_volume);
    form->addRow(volumeLabel, m_volume);
    // Screen readers name the fields by their labels; the slider's own name says what it sets.
    m_snooze->setAccessibleName(language(SnoozeLength));
    m_volume->setAccessibleName(language(Volume));
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(language(Ok), QDialogButtonBox::AcceptRole);
    buttons->addButton(language(Cancel), QDialogButtonBox::RejectRole);
    form->addRow(buttons);
    // OK goes through OK_Click rather than straight to accept, so that a failed save keeps the
    // dialog open; Cancel rejects without touching the options.
    connect(buttons, &QDialogButtonBox::accepted, this, &SnoozeAndSound::OK_Click);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The warning comes while the dialog is being built, before it shows; the controls already
    // hold whatever values the damaged options gave.
    if (options.damaged())
        m_program.dialogs().warning(language(Damaged));
}

SnoozeAndSound::~SnoozeAndSound() = default;

QString SnoozeAndSound::language(int line) const
{
    return messageText(m_program.texts(), line);
}

void SnoozeAndSound::OK_Click()
{
    ExtraOptions& options = m_program.extraOptions();
    options.setSnoozeMinutes(m_snooze->value());
    options.setRepeatSound(m_repeat->isChecked());
    options.setVolume(m_volume->value());
    // The setters have already changed the options in memory, so a failed save leaves them changed
    // while the dialog stays open for another try.
    if (!options.save()) {
        m_program.dialogs().warning(language(NotSaved));
        return;
    }
    accept();
}
