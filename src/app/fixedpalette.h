#pragma once

/// The windows paint fixed grounds (black faces, orange bands, white panels, skins) and their texts and
/// controls are made for a light palette. Every window, and every control below a style sheet, takes its
/// colours from the application palette, so the program keeps the style's light palette under a dark desktop
/// palette. Where the style or the platform theme is dark, it draws with Fusion and a light palette of its own.
void useLightPalette();
