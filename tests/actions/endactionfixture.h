#pragma once

#include "actions/both.h"
#include "actions/snapshot.h"
#include "countdown/compact.h"
#include "countdown/count.h"
#include "countdown/main.h"
#include "fakes/testprogram.h"
#include "settings/config.h"
#include "ui_both.h"
#include "ui_compact.h"
#include "ui_config.h"
#include "ui_main.h"
#include "ui_snapshot.h"

#include <gtest/gtest.h>

/// A program on fakes, its main window loaded, an end effect chosen on the options dialog.
class EndActionTest : public ::testing::Test
{
protected:
    EndActionTest()
    {
        fakes().screenCapture->screen = QImage(64, 48, QImage::Format_RGB32);
        fakes().screenCapture->screen.fill(Qt::darkCyan);
        main().show();
    }

    Program& program() { return test.program(); }
    FakeFacilities& fakes() { return test.fakes; }
    Main& main() { return program().main(); }
    Ui::Config& options() { return program().config().controls(); }
    QString language(int line) { return program().texts().line(line); }
    QString snapshotFile() const { return test.file(QStringLiteral("snapshot.bmp")); }

    void chooseEffect(int index) { options().Combo_Effect->setCurrentIndex(index); }
    /// Ends a count started with the options as they stand, as its last tick does.
    void endCount()
    {
        Count& count = program().count();
        static_cast<void>(count.start(program().config().options()));
        count.end();
    }
    void lockWith(const QString& password)
    {
        options().chk_Password->setChecked(true);
        options().txt_Password->setText(password);
    }
    /// The texts of the message boxes shown so far.
    QStringList messages() const
    {
        QStringList texts;
        for (const FakeDialogs::Message& message : test.fakes.dialogs->messages)
            texts << message.text;
        return texts;
    }

    TestProgram test;
};
