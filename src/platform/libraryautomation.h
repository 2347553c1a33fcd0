#pragma once

#include "platform/automation.h"

/// Creates controls from the libraries that a registration file names, one "ProgID=library" a line, the
/// library a bare file name in the file's folder. The libraries speak finvex's C interface.
class LibraryAutomation final : public Automation
{
public:
    explicit LibraryAutomation(QString registrationFile)
        : m_registrationFile(std::move(registrationFile))
    { }

    /// The controls registered in the file controls.reg beside the running program, or in its installed library
    /// folder.
    static std::unique_ptr<LibraryAutomation> installed();

    std::unique_ptr<AutomationObject> create(const QString& progId) override;

private:
    QString m_registrationFile;
};
