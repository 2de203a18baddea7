/*
 * Reads the access key out of the text of each label, button and group box below a widget, and
 * picks out the keys found more than once by counting them in the collected list.
 */
#include "AccessKeys.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

namespace pagetest {

namespace {

QString accessKeyOf(const QString &text)
{
    // Stops one short of the end, so a trailing "&" gives no key.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        // Both characters of the pair are passed over: "A && &B" gives B.
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].toUpper();
    }
    return {};
}

} // namespace

QStringList accessKeys(const QWidget *page)
{
    QStringList keys;
    for (const QWidget *w : page->findChildren<const QWidget *>()) {
        QString text;
        if (const auto *label = qobject_cast<const QLabel *>(w))
            text = label->text();
        else if (const auto *button = qobject_cast<const QAbstractButton *>(w))
            text = button->text();
        else if (const auto *frame = qobject_cast<const QGroupBox *>(w))
            text = frame->title();
        if (const QString key = accessKeyOf(text); !key.isEmpty())
            keys << key;
    }
    return keys;
}

QStringList sharedAccessKeys(const QWidget *page)
{
    const QStringList keys = accessKeys(page);
    QStringList shared;
    for (const QString &key : keys) {
        // A key used three times is still reported once.
        if (keys.count(key) > 1 && !shared.contains(key))
            shared << key;
    }
    return shared;
}

} // namespace pagetest
