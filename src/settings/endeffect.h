#pragma once

#include <optional>

/// The end effects, in the order of the options dialog's list (CORVALA.INI stores the position + 1).
enum class EndEffect
{
    Sound,
    Blink,
    SwitchOff,
    HangUp,
    HangUpAndSwitchOff,
    Picture,
    Hibernate,
    Program,
    LockWorkstation,
    Message,
};

inline constexpr int EndEffectCount = 10;
/// The list position of no effect.
inline constexpr int NoEndEffect = -1;

/// The effect at a position of the list; nothing for no effect and for any position outside the list.
constexpr std::optional<EndEffect> endEffectAt(int position)
{
    if (position < 0 || position >= EndEffectCount)
        return std::nullopt;
    return static_cast<EndEffect>(position);
}

/// The effect's position in the list; NoEndEffect for none.
constexpr int positionOf(std::optional<EndEffect> effect)
{
    return effect ? static_cast<int>(*effect) : NoEndEffect;
}

/// The language line that names the effect in the options dialog's list.
constexpr int nameLineOf(EndEffect effect)
{
    constexpr int lines[EndEffectCount] = {30, 32, 37, 38, 39, 47, 60, 61, 65, 67};
    return lines[static_cast<int>(effect)];
}
