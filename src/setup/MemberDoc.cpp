/*
 * Turns the member descriptions into markdown, a heading and a table for each group but one, with
 * meaningTable() walking groups and members in table order and small helpers each writing one kind
 * of cell.
 */
#include "MemberDoc.h"

#include "MemberTable.h"

#include <cmath>

namespace setup {

namespace {

QString number(double v)
{
    // Nine significant digits keep a count such as 2559999 in full, where the default six would
    // give 2.56e+06; the decimal point does not follow the user's locale.
    return QString::number(v, 'g', 9);
}

QString valueText(const MemberDesc &m, double v)
{
    return m.kind == Kind::Bool ? (v != 0 ? QStringLiteral("True") : QStringLiteral("False")) : number(v);
}

QString defaultText(const MemberDesc &m)
{
    // A count of 0 stands for the kind's blank value, so a number gives "0 (blank)" and a flag
    // "False (blank)".
    if (m.defaults.count == 0) {
        switch (m.kind) {
        case Kind::String:
            return QStringLiteral("empty");
        case Kind::Date:
            return QStringLiteral("none");
        case Kind::Signal:
            return QStringLiteral("all 0");
        default:
            return QStringLiteral("%1 (blank)").arg(valueText(m, 0));
        }
    }
    QStringList values;
    for (int i = 0; i < m.defaults.count; ++i)
        values << valueText(m, m.defaults.values[std::size_t(i)]);
    return values.join(QStringLiteral(", "));
}

QString limitsText(const MemberDesc &m)
{
    if (!hasLimits(m))
        return QString();
    // Limits stay in stored units, like the step: with scale 10, a limit of 600 is written as 600,
    // not 60.
    return QStringLiteral("%1..%2").arg(number(lowerLimit(m)), number(upperLimit(m)));
}

QString textsText(const CodeTexts &t)
{
    switch (t.form) {
    case CodeTexts::Form::List:
        return QStringLiteral("%1-%2").arg(t.first).arg(t.last);
    case CodeTexts::Form::ByCode:
        return QStringLiteral("%1 + code").arg(t.first);
    case CodeTexts::Form::None:
        break;
    }
    return QString();
}

} // namespace

QString meaningTable()
{
    QString out;
    for (const GroupDesc &g : allGroups()) {
        if (g.id == Group::TerminalCardRelay)
            continue; // the same members as the relay card's
        out += QStringLiteral("\n### %1\n\n").arg(QLatin1String(g.isCollection() ? g.collection : g.name));
        out += QStringLiteral("| member | type | unit | scale | step | limits | new setup | texts |\n");
        out += QStringLiteral("| --- | --- | --- | --- | --- | --- | --- | --- |\n");
        for (const MemberDesc &m : g.members) {
            QString name = QLatin1String(m.name);
            if (m.count > 1)
                name += QStringLiteral("(0-%1)").arg(m.count - 1);
            // One arg() call fills all the cells in a single pass, so a percent sign in a unit is
            // not taken for a placeholder.
            out += QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 | %7 | %8 |\n")
                       .arg(name, QLatin1String(kindName(m.kind)), QLatin1String(m.unit),
                            m.scale > 1 ? QString::number(m.scale) : QString(),
                            m.step > 0 ? number(m.step) : QString(), limitsText(m), defaultText(m),
                            textsText(m.texts));
        }
    }
    return out;
}

} // namespace setup
