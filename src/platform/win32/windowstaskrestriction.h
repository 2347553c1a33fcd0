#pragma once

#include "platform/taskrestriction.h"
#include "platform/win32/win32restriction.h"

/// The task-manager policy or the screen-saver flag, whichever the system folder selects.
class WindowsTaskRestriction final : public TaskRestriction
{
public:
    explicit WindowsTaskRestriction(win32::Restriction restriction)
        : m_restriction(restriction)
    { }

    /// The restriction for the running system.
    static win32::Restriction forThisSystem();

    // A restriction the system refuses is skipped: the lock itself still holds.
    void apply() override { set(true); }
    void lift() override { set(false); }

private:
    void set(bool on);

    win32::Restriction m_restriction;
};
