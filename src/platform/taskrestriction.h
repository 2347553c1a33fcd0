#pragma once

/// The system restriction that keeps the user from leaving a locked program by system means.
class TaskRestriction
{
public:
    virtual ~TaskRestriction() = default;
    virtual void apply() = 0;
    virtual void lift() = 0;
};
