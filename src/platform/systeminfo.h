#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

/// Facts about the machine the windows are laid out for.
class SystemInfo
{
public:
    virtual ~SystemInfo() = default;

    /// Twips (1/1440 inch) per screen pixel on each axis: 15 at 96 DPI.
    virtual double twipsPerPixelX() const = 0;
    virtual double twipsPerPixelY() const = 0;
    virtual QSize screenSizeTwips() const = 0;
    /// Names of the installed screen fonts.
    virtual QStringList installedFonts() const = 0;
    /// The folder of the operating system's own programs.
    virtual QString systemFolder() const = 0;

    int toPixelsX(int twips) const { return roundToPixels(twips, twipsPerPixelX()); }
    int toPixelsY(int twips) const { return roundToPixels(twips, twipsPerPixelY()); }
    QSize screenSizePixels() const
    {
        return {toPixelsX(screenSizeTwips().width()), toPixelsY(screenSizeTwips().height())};
    }

private:
    static int roundToPixels(int twips, double factor);
};

class QtSystemInfo final : public SystemInfo
{
public:
    double twipsPerPixelX() const override;
    double twipsPerPixelY() const override;
    QSize screenSizeTwips() const override;
    QStringList installedFonts() const override;
    QString systemFolder() const override;
};
