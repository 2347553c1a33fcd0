#pragma once

#include <QPixmap>
#include <QSize>

/// The splash window's face: the program's name over a seven-segment clock on a night-blue ground.
QPixmap splashPicture(QSize size);
