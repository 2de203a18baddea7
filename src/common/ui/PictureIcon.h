#pragma once

#include <QIcon>
#include <QString>

namespace common::ui {

// An icon of one of the program's own PNG pictures, with its "@2x" twin on a
// screen of more than one device pixel per pixel, as QIcon(path) would make
// it. QIcon(path) asks every image format plugin first whether it reads the
// file, loading all of them into the program before the window can show;
// the pictures are PNG, which Qt reads itself.
QIcon pictureIcon(const QString &path);

} // namespace common::ui
