#pragma once

// The user pastes a text over the whole of a box, with Ctrl+V.

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

inline void pasteOver(QLineEdit *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    QApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}
