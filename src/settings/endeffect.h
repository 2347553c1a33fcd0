#pragma once

/// The end effects, by their index in the options dialog's list (stored in CORVALA.INI as index + 1).
namespace EndEffect {

inline constexpr int None = -1;
inline constexpr int Sound = 0;
inline constexpr int Blink = 1;
inline constexpr int SwitchOff = 2;
inline constexpr int HangUp = 3;
inline constexpr int HangUpAndSwitchOff = 4;
inline constexpr int Picture = 5;
inline constexpr int Hibernate = 6;
inline constexpr int Program = 7;
inline constexpr int LockWorkstation = 8;
inline constexpr int Message = 9;
inline constexpr int Count = 10;

} // namespace EndEffect
