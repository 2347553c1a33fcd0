#pragma once

#include <QString>

/// The application id: the desktop entry's name without ".desktop", and the Wayland app id of every window.
inline const QString ApplicationId = QStringLiteral("org.example.corvala");

/// Names the program to the desktop, so that docks match its windows with its desktop entry: the name (which is
/// also the class of the X11 WM_CLASS, the entry's StartupWMClass), the version and the desktop entry.
void identifyApplication();
