#pragma once

// Message boxes on QMessageBox: the presenter that message access
// (messages::showMessage and friends) shows its boxes through.

#include "common/Messages.h"

#include <QMessageBox>
#include <QPointer>

#include <cstdint>
#include <memory>

class QWidget;

namespace common::ui {

// The box for a text and a message style (buttons, icon, default button,
// foreground bit; see messages::Style), titled with the program's title
// unless the extras give another, with the extras' detail text.
// Not shown: the caller runs it, tests inspect it.
std::unique_ptr<QMessageBox> buildMessageBox(const QString &text, std::uint32_t style,
                                             QWidget *parent = nullptr,
                                             const common::messages::MessageBoxExtras &extras = {});

// The messages::Button code of a standard button; NoButton for any other.
int buttonCode(QMessageBox::StandardButton button);

// The answer given on a platform where nobody can see a box (the offscreen
// and minimal platforms): the one that changes nothing, that is Cancel when
// the box has it, No for Yes/No, Abort for Abort/Retry/Ignore, else OK.
int unattendedAnswer(std::uint32_t style);

// True on a platform plugin that shows no windows to anyone.
bool isUnattendedPlatform();

// Shows the box modally and returns the messages::Button pressed. On an
// unattended platform it writes the text to standard error and returns
// unattendedAnswer() instead of waiting for an answer that cannot come.
int showMessageBox(const QString &text, std::uint32_t style, QWidget *parent = nullptr,
                   const common::messages::MessageBoxExtras &extras = {});

// The program's main window, which boxes are shown over while no dialog is
// open: centred on it, with its icon. Held until the window goes.
common::Seam<QPointer<QWidget>> &messageBoxMainWindowSeam();

// The parent of the next box: the open modal dialog, else the main window
// while it is shown, else the active window (none at start-up).
QWidget *messageBoxParent();

// Makes showMessageBox (over messageBoxParent()) the presenter of message
// access while the guard lasts. The program's main calls it once, before
// anything is shown.
common::SeamGuard installMessageBoxPresenter();

} // namespace common::ui
