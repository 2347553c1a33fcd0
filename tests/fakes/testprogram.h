#pragma once

#include "app/program.h"
#include "fakes/fakes.h"

#include <QTemporaryDir>

/// A Program on fakes, in a temporary program folder laid out from the installation template.
class TestProgram
{
public:
    /// withData: copy data/ (without the first-run marker) into the program folder; otherwise it starts empty.
    explicit TestProgram(bool withData = true);

    Program& program() { return *m_program; }
    const QString& folder() const { return m_folderPath; }
    QString file(const QString& name) const;
    void writeFile(const QString& name, const QByteArray& bytes) const;

    FakeFacilities fakes;

    /// Fires a window's timer, which must be a ManualTimer.
    static bool fire(Timer& timer) { return static_cast<ManualTimer&>(timer).fire(); }
    /// Runs deferred deletions, so unloaded windows are really gone.
    static void settle();

private:
    QTemporaryDir m_folder;
    QString m_folderPath;
    std::unique_ptr<Program> m_program;
};
