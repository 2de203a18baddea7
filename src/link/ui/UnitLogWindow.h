#pragma once

// The downloaded unit log as a document of the program: a read-only text in
// a fixed-width font with Save As..., Copy, Print (only where a printer
// exists) and Close. Nothing is written until the user saves: no file in the
// temporary folder, no desktop viewer that may not be installed.

#include "common/Result.h"

#include <QDateTime>
#include <QDialog>

#include <functional>

class QPlainTextEdit;
class QPushButton;

namespace unitlink::ui {

struct UnitLogWindowHooks {
    // The project's file, whose folder the save dialog starts in; empty for
    // a project without a file.
    QString projectFilePath;
    // When the log was received; it names the offered file.
    QDateTime received = QDateTime::currentDateTime();
    // Whether a printer exists, and printing the text (with the system's
    // print dialog); empty entries use the system's.
    std::function<bool()> hasPrinter;
    std::function<void(QWidget *owner, const QString &text)> print;
};

class UnitLogWindow : public QDialog {
    Q_OBJECT
public:
    using Hooks = UnitLogWindowHooks;

    UnitLogWindow(const QString &text, QWidget *parent = nullptr, Hooks hooks = {});

    // "Control Unit Log 2026-12-17 19-05-33.txt": colons would not do in a
    // file name on every system the file may travel to.
    QString offeredFileName() const;

    // Save As...: asks for a file (through the desktop shell) and writes the
    // text with the program's one writer; a failure is shown and named.
    void saveAs();
    void copy();

    QPlainTextEdit *textView() const { return m_view; }
    QPushButton *saveButton() const { return m_save; }
    QPushButton *copyButton() const { return m_copy; }
    // Null where no printer exists.
    QPushButton *printButton() const { return m_print; }

private:
    Hooks m_hooks;
    QString m_text;
    QPlainTextEdit *m_view = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_copy = nullptr;
    QPushButton *m_print = nullptr;
};

} // namespace unitlink::ui
