#pragma once

#include <QtGlobal>

#include <optional>

/// Lets the user pick a colour; colours are 0x00BBGGRR values.
class ColourChooser
{
public:
    virtual ~ColourChooser() = default;
    /// std::nullopt when the user closes the chooser without a choice.
    virtual std::optional<quint32> chooseColour(quint32 initial) = 0;
};
