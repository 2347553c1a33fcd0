#pragma once

#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

/// A control created at run time and driven by dispatch identifiers.
class AutomationObject
{
public:
    virtual ~AutomationObject() = default;
    virtual std::optional<QVariant> get(int dispatchId) = 0;
    [[nodiscard]] virtual bool put(int dispatchId, const QVariant& value) = 0;
    virtual std::optional<QVariant> call(int dispatchId, const QVariantList& arguments) = 0;
};

class Automation
{
public:
    virtual ~Automation() = default;
    /// nullptr when no control is registered for the ProgID or it cannot be created.
    virtual std::unique_ptr<AutomationObject> create(const QString& progId) = 0;
};
