#include "NumberBox.h"

#include "setup/Member.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPalette>
#include <QValidator>

#include <cmath>

namespace pagekit {

namespace {

// Whether a text may become a number while typing: an optional minus sign,
// digits 0 to 9 and, for a decimal box, one decimal separator of the user's locale
// (or a point) with at most the box's decimals after it. Checked by hand:
// the filter asks once per character, every time a box's text is set.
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
    if (decimals <= 0)
        return false;
    if (text[i] == u'.')
        ++i;
    else if (!separator.isEmpty() && text.sliced(i).startsWith(separator))
        i += separator.size();
    else
        return false;
    digitsFrom(decimals);
    return i == text.size();
}

// Keeps of a text what may become a number, character by character, so
// that a paste is filtered as the same characters typed one by one are. An
// edit of which nothing is kept is refused whole: a letter typed over a
// selected number leaves the number.
class TypingFilter : public QValidator {
public:
    TypingFilter(int decimals, QObject *parent)
        : QValidator(parent), m_decimals(decimals), m_separator(QLocale().decimalPoint())
    {
    }

    State validate(QString &input, int &position) const override
    {
        QString kept;
        int keptBeforeCursor = 0;
        for (qsizetype i = 0; i < input.size(); ++i) {
            const QString tried = kept + input.at(i);
            if (!mayBecomeNumber(tried, m_separator, m_decimals))
                continue;
            kept = tried;
            if (i < position)
                ++keptBeforeCursor;
        }
        if (kept.isEmpty() && !input.isEmpty())
            return Invalid;
        input = kept;
        position = keptBeforeCursor;
        // The box itself tells a whole number from one on its way.
        return Acceptable;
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
    setMarked(false);
    setText(value ? textOf(*value) : QString());
}

void NumberBox::setMarked(bool marked)
{
    if (marked == m_marked)
        return;
    m_marked = marked;
    QPalette shown = palette();
    shown.setColor(QPalette::Base, marked ? QColor(255, 214, 214) : QPalette().color(QPalette::Base));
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
        QLineEdit::keyPressEvent(event);
    }
}

DecimalBox::DecimalBox(QWidget *parent, int decimals) : NumberBox(parent)
{
    setDecimals(decimals);
    setStep(std::pow(10.0, -decimals));
}

} // namespace pagekit
