#pragma once

// Number and decimal boxes of the pages. Unlike a spin box they may be
// blank, they never clamp, and they tell apart what the user typed from
// what the program shows:
// - setValue (the program filling the page) shows the value as it is, also
//   outside the limits, and emits nothing;
// - a typed or stepped value inside the limits emits valueEdited;
// - a typed value outside them emits outOfRange with the limits, so the
//   page can name the range in the status bar; the setup keeps its value;
// - a box the user empties, or leaves with a sign alone, emits cleared.
// A keystroke or a paste that cannot be part of a number the box takes
// (a letter, the other separator, a second decimal mark, a decimal mark in
// a whole-number box, a decimal too many) is refused whole and reported by
// inputRefused with a word naming what the box takes (a box nobody
// listens to shows it as a tip beside itself): the user's decimal
// separator is the one decimal mark. A box whose text the setup refused is
// marked until it shows a value again. Numbers are shown right-aligned in
// the user's locale.

#include <QLineEdit>

#include <functional>
#include <optional>

class QLabel;

namespace setup {
struct MemberDesc;
}

namespace pagekit {

class NumberBox : public QLineEdit {
    Q_OBJECT
public:
    explicit NumberBox(QWidget *parent = nullptr);

    void setRange(double minimum, double maximum);
    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }
    // Up and Down add and take the step (within the limits).
    void setStep(double step) { m_step = step; }
    double step() const { return m_step; }
    // Digits after the decimal separator; 0 takes whole numbers only.
    void setDecimals(int decimals);
    int decimals() const { return m_decimals; }

    // Takes the limits, step and decimals of a member in its shown unit
    // (a member held in tenths shows one decimal), as the member table
    // gives them.
    void setMember(const setup::MemberDesc &member);
    // The member the box shows; none for a box of no member.
    const setup::MemberDesc *member() const { return m_member; }
    // A label after the box that names its member's unit, in the singular
    // while the box holds 1; it follows the box's text.
    void setUnitLabel(QLabel *label);
    // True once a page rule set the limits instead of the member table.
    bool pageLimits() const { return m_pageLimits; }
    void setPageLimits(double minimum, double maximum);

    // The number shown; none when the box is blank or holds no number.
    std::optional<double> value() const;
    // Shows a value as it is (none: blank). Emits nothing.
    void setValue(std::optional<double> value);
    bool isBlank() const { return text().trimmed().isEmpty(); }
    bool inRange() const;

    // The text of a value in this box's form.
    QString textOf(double value) const;

    // Marks the box as holding text the setup refused (its background
    // turns red); setValue takes the mark away.
    void setMarked(bool marked);
    bool isMarked() const { return m_marked; }

    // What the box takes, in words ("This box takes whole numbers only.").
    QString takesText() const;
    // The text that names the box's range when the box refuses a value, as
    // the binder it is bound with names it (its member's range message);
    // empty for a box that names none.
    QString rangeText() const { return m_rangeText ? m_rangeText() : QString(); }
    void setRangeText(std::function<QString()> text) { m_rangeText = std::move(text); }

signals:
    void valueEdited(double value);
    void outOfRange(double minimum, double maximum);
    void cleared();
    // A keystroke or paste the box refused; takes names what it takes.
    void inputRefused(const QString &takes);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void onTextEdited(const QString &text);
    // Tells what the box takes: to its page, or as a tip beside it.
    void refuseInput();
    void stepBy(int steps);

    double m_minimum = 0;
    double m_maximum = 99999;
    double m_step = 1;
    int m_decimals = 0;
    const setup::MemberDesc *m_member = nullptr;
    bool m_pageLimits = false;
    bool m_marked = false;
    // The last keystroke was refused; the digits typed next are too.
    bool m_afterRefusal = false;
    std::function<QString()> m_rangeText;
};

// A number box with one decimal by default: values held in tenths of their
// display unit show as decimals of that unit.
class DecimalBox : public NumberBox {
    Q_OBJECT
public:
    explicit DecimalBox(QWidget *parent = nullptr, int decimals = 1);
};

} // namespace pagekit
