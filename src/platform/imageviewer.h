#pragma once

#include <QString>

/// Opens a picture in the system's picture viewer.
class ImageViewer
{
public:
    virtual ~ImageViewer() = default;
    [[nodiscard]] virtual bool open(const QString& path) = 0;
};
