#pragma once

#include <QImage>
#include <QString>

// The base pictures of the list state icons, drawn in code (22 by 16 pixels,
// transparent where nothing is drawn, so that they can be laid over each other).
namespace common::ui::stateicons {

// The coloured picture of a base key: "NC", "NO", "ANALOG", "ALARM",
// "SHUTDOWN", "WARNING", "WARNING2", "2SETPOINTS", "ABOVE", "BELOW", "RUN",
// and for the relay lists "EVENT", "BELL" (the relay list's "ALARM"), "RELAY".
// A null image for an unknown key.
QImage drawBasePicture(const QString &key);

// The same picture in lighter grey tones, for channels that are not active.
// Every pixel keeps its transparency; red, green and blue become equal.
QImage greyTwin(const QImage &picture);

} // namespace common::ui::stateicons
