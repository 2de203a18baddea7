/*
 * Finds the letter a caption marks with "&" and moves or removes that mark when the letter is
 * already used. fitAccessKeys reads each child widget's caption, has withFreeAccessKey adjust it,
 * writes it back when it changed and adds the resulting letter to the used set for the widgets
 * that follow. Letters are compared upper-cased, so the used set must hold upper-case ones.
 */
#include "AccessKeys.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

namespace common::ui {

namespace {

// The position of the marking "&", or -1.
qsizetype markAt(const QString &caption)
{
    // Stops before the last character, so a trailing "&" marks nothing and caption[i + 1] exists.
    // In "A&&B&C" the pair is stepped over and the result is 4.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return i;
    }
    return -1;
}

QString captionOf(const QWidget *w)
{
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    if (const auto *frame = qobject_cast<const QGroupBox *>(w))
        return frame->title();
    // Other widget kinds count as having no caption, so fitAccessKeys skips them.
    return {};
}

void setCaptionOf(QWidget *w, const QString &caption)
{
    if (auto *label = qobject_cast<QLabel *>(w))
        label->setText(caption);
    else if (auto *button = qobject_cast<QAbstractButton *>(w))
        button->setText(caption);
    else if (auto *frame = qobject_cast<QGroupBox *>(w))
        frame->setTitle(caption);
}

} // namespace

QChar accessKeyOf(const QString &caption)
{
    const qsizetype at = markAt(caption);
    return at < 0 ? QChar() : caption[at + 1].toUpper();
}

QString withFreeAccessKey(const QString &caption, const QSet<QChar> &taken)
{
    const qsizetype at = markAt(caption);
    if (at < 0 || !taken.contains(caption[at + 1].toUpper()))
        return caption;
    QString plain = caption;
    // Takes the old mark out first so that the caption does not end up with two. With F taken,
    // "&File" becomes "File" and then "F&ile".
    plain.remove(at, 1);
    for (qsizetype i = 0; i < plain.size(); ++i) {
        if (plain[i] == QLatin1Char('&')) {
            ++i; // a plain ampersand, written "&&"
            continue;
        }
        if (plain[i].isLetterOrNumber() && !taken.contains(plain[i].toUpper()))
            return plain.insert(i, QLatin1Char('&'));
    }
    return plain;
}

void fitAccessKeys(QWidget *widget, QSet<QChar> taken)
{
    for (QWidget *w : widget->findChildren<QWidget *>()) {
        const QString caption = captionOf(w);
        if (accessKeyOf(caption).isNull())
            continue;
        const QString fitted = withFreeAccessKey(caption, taken);
        if (fitted != caption)
            setCaptionOf(w, fitted);
        if (const QChar key = accessKeyOf(fitted); !key.isNull())
            taken.insert(key);
    }
}

} // namespace common::ui
