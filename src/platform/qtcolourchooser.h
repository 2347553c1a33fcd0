#pragma once

#include "platform/colourchooser.h"

/// The colour chooser on Qt's colour dialog.
class QtColourChooser final : public ColourChooser
{
public:
    std::optional<quint32> chooseColour(quint32 initial) override;
};
