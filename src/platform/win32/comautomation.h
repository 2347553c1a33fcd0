#pragma once

#include "platform/automation.h"
#include "platform/win32/win32automation.h"

/// Controls created through COM by their registered ProgID and driven by IDispatch.
class ComAutomation final : public Automation
{
public:
    std::unique_ptr<AutomationObject> create(const QString& progId) override;

private:
    win32::ComApartment m_apartment;
};
