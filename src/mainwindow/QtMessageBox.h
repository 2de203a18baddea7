#pragma once

#include <QString>

#include <cstdint>

class QWidget;

// A message box titled with the program's title, with the buttons and icon
// that the style bits of messages::Style ask for; returns the
// messages::Button pressed.
int ShowMessageBox(const QString &text, std::uint32_t style, QWidget *parent = nullptr);
