#include "NumberBox.h"

#include "setup/Member.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMetaMethod>
#include <QPalette>
#include <QToolTip>
#include <QValidator>

#include <cmath>

namespace pagekit {

namespace {

// Whether a text may become a number while typing: an optional minus sign,
// digits 0 to 9 and, for a decimal box, the one decimal separator of the
// user's locale with at most the box's decimals after it. Checked by hand:
// the filter asks once per edit, every time a box's text is set.
bool mayBecomeNumber(QStringView text, QStringView separator, int decimals)
{
    qsizetype i = 0;
    const auto digitsFrom = [&](qsizetype most) {
        for (qsizetype n = 0; n < most && i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++n)
            ++i;
    };
    if (i < text.size() && text[i] == u'-')
        ++i;
    digitsFrom(text.size());
    if (i == text.size())
        return true;
    if (decimals <= 0 || separator.isEmpty() || !text.sliced(i).startsWith(separator))
        return false;
    i += separator.size();
    digitsFrom(decimals);
    return i == text.size();
}

// Takes an edit only while the whole text may become a number: a keystroke
// or a paste that cannot be part of one is refused whole (the line edit
// then reports the rejected input), so nothing is dropped without a word
// and no digits run together.
class TypingFilter : public QValidator {
public:
    TypingFilter(int decimals, QObject *parent)
        : QValidator(parent), m_decimals(decimals), m_separator(QLocale().decimalPoint())
    {
    }

    State validate(QString &input, int &) const override
    {
        // The box itself tells a whole number from one on its way.
        return mayBecomeNumber(input, m_separator, m_decimals) ? Acceptable : Invalid;
    }

private:
    int m_decimals;
    QString m_separator;
};

} // namespace

NumberBox::NumberBox(QWidget *parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(new TypingFilter(m_decimals, this));
    connect(this, &QLineEdit::textEdited, this, &NumberBox::onTextEdited);
    connect(this, &QLineEdit::inputRejected, this, [this] {
        m_afterRefusal = true;
        refuseInput();
    });
}

void NumberBox::refuseInput()
{
    emit inputRefused(takesText());
    // A box no page listens to (one of a dialog) says it beside itself.
    if (!isSignalConnected(QMetaMethod::fromSignal(&NumberBox::inputRefused)))
        QToolTip::showText(mapToGlobal(QPoint(0, height())), takesText(), this);
}

QString NumberBox::takesText() const
{
    if (m_decimals == 0)
        return QStringLiteral("This box takes whole numbers only.");
    const QString separator = QLocale().decimalPoint();
    if (m_decimals == 1)
        return QStringLiteral("This box takes numbers with one decimal after \"%1\".").arg(separator);
    return QStringLiteral("This box takes numbers with up to %1 decimals after \"%2\".")
        .arg(m_decimals)
        .arg(separator);
}

void NumberBox::setRange(double minimum, double maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
}

void NumberBox::setMember(const setup::MemberDesc &member)
{
    m_member = &member;
    m_pageLimits = false;
    setDecimals(setup::shownDecimals(member));
    m_step = member.step / member.scale;
    setRange(setup::shownValue(member, setup::lowerLimit(member)),
             setup::shownValue(member, setup::upperLimit(member)));
}

void NumberBox::setUnitLabel(QLabel *label)
{
    const auto update = [this, label] {
        if (m_member)
            label->setText(setup::unitWord(*m_member, value()));
    };
    connect(this, &QLineEdit::textChanged, label, update);
    update();
}

void NumberBox::setPageLimits(double minimum, double maximum)
{
    m_pageLimits = true;
    setRange(minimum, maximum);
}

void NumberBox::setDecimals(int decimals)
{
    m_decimals = std::max(0, decimals);
    setValidator(new TypingFilter(m_decimals, this));
}

std::optional<double> NumberBox::value() const
{
    QString t = text().trimmed();
    if (t.isEmpty() || t == QLatin1String("-"))
        return std::nullopt;
    bool ok = false;
    double v = QLocale().toDouble(t, &ok);
    if (!ok)
        v = QLocale::c().toDouble(t, &ok);
    if (!ok)
        return std::nullopt;
    return v;
}

void NumberBox::setValue(std::optional<double> value)
{
    m_afterRefusal = false;
    setMarked(false);
    setText(value ? textOf(*value) : QString());
}

void NumberBox::setMarked(bool marked)
{
    if (marked == m_marked)
        return;
    m_marked = marked;
    // Only the groups of a usable box turn red: a disabled box keeps the
    // look of a disabled box, marked or not.
    QPalette shown = palette();
    const QPalette plain = QApplication::palette(this);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        shown.setColor(group, QPalette::Base,
                       marked ? QColor(255, 214, 214) : plain.color(group, QPalette::Base));
    shown.setColor(QPalette::Disabled, QPalette::Base, plain.color(QPalette::Disabled, QPalette::Base));
    setPalette(shown);
}

bool NumberBox::inRange() const
{
    const std::optional<double> v = value();
    return v && *v >= m_minimum && *v <= m_maximum;
}

QString NumberBox::textOf(double value) const
{
    // No group separator: the box shows what the user may type back.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    if (m_decimals == 0)
        return locale.toString(qint64(std::llround(value)));
    return locale.toString(value, 'f', m_decimals);
}

void NumberBox::onTextEdited(const QString &)
{
    if (isBlank()) {
        emit cleared();
        return;
    }
    const std::optional<double> v = value();
    if (!v) {
        emit cleared(); // a sign alone: no number yet
        return;
    }
    if (*v < m_minimum || *v > m_maximum) {
        emit outOfRange(m_minimum, m_maximum);
        return;
    }
    emit valueEdited(*v);
}

void NumberBox::stepBy(int steps)
{
    if (isReadOnly() || !isEnabled())
        return;
    const double from = value().value_or(m_minimum);
    const double to = std::clamp(from + steps * m_step, m_minimum, m_maximum);
    if (value() && to == *value())
        return;
    setText(textOf(to));
    emit valueEdited(to);
}

void NumberBox::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        stepBy(1);
        return;
    case Qt::Key_Down:
        stepBy(-1);
        return;
    default:
        break;
    }
    const QString typed = event->text();
    const bool typing = !typed.isEmpty() && typed.at(0).isPrint();
    // A digit typed right after a refused keystroke would run together with
    // the digits before it ("12,5" giving 125): it is refused as well, until
    // the user types something else, deletes, or moves the cursor.
    if (typing && m_afterRefusal && typed.at(0).isDigit()) {
        refuseInput();
        return;
    }
    m_afterRefusal = false;
    QLineEdit::keyPressEvent(event);
}

void NumberBox::mousePressEvent(QMouseEvent *event)
{
    m_afterRefusal = false;
    QLineEdit::mousePressEvent(event);
}

void NumberBox::focusOutEvent(QFocusEvent *event)
{
    m_afterRefusal = false;
    QLineEdit::focusOutEvent(event);
}

DecimalBox::DecimalBox(QWidget *parent, int decimals) : NumberBox(parent)
{
    setDecimals(decimals);
    setStep(std::pow(10.0, -decimals));
}

} // namespace pagekit
