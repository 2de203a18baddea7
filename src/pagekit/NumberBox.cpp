#include "NumberBox.h"

#include "setup/Member.h"

#include <QKeyEvent>
#include <QLocale>
#include <QRegularExpressionValidator>

#include <cmath>

namespace pagekit {

namespace {

// Accepts what may become a number while typing: a sign, digits and, for a
// decimal box, one decimal separator of the user's locale (or a point).
QRegularExpression typingPattern(int decimals)
{
    if (decimals <= 0)
        return QRegularExpression(QStringLiteral("^-?\\d*$"));
    // An alternation, not a class: "[.." would open a POSIX collating
    // element, which the expression engine refuses.
    const QString separator = QRegularExpression::escape(QLocale().decimalPoint());
    return QRegularExpression(QStringLiteral("^-?\\d*((?:\\.|%1)\\d{0,%2})?$").arg(separator).arg(decimals));
}

} // namespace

NumberBox::NumberBox(QWidget *parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(new QRegularExpressionValidator(typingPattern(m_decimals), this));
    connect(this, &QLineEdit::textEdited, this, &NumberBox::onTextEdited);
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

void NumberBox::setPageLimits(double minimum, double maximum)
{
    m_pageLimits = true;
    setRange(minimum, maximum);
}

void NumberBox::setDecimals(int decimals)
{
    m_decimals = std::max(0, decimals);
    setValidator(new QRegularExpressionValidator(typingPattern(m_decimals), this));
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
    setText(value ? textOf(*value) : QString());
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
    if (!v)
        return; // a sign alone: the user is still typing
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
        QLineEdit::keyPressEvent(event);
    }
}

DecimalBox::DecimalBox(QWidget *parent, int decimals) : NumberBox(parent)
{
    setDecimals(decimals);
    setStep(std::pow(10.0, -decimals));
}

} // namespace pagekit
