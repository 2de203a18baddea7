/*
 * Builds form rows and passes refusals on to the host's status bar or message box. addField wraps
 * a field with fieldRow when something follows it, and can hand caption and holder to a RowGroup,
 * which then switches them together.
 */
#include "EngineForms.h"

#include "common/Messages.h"
#include "pagekit/Binder.h"
#include "pagekit/NumberBox.h"
#include "pagekit/PageHost.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>

namespace settings::ui::forms {

QFormLayout *formIn(QGroupBox *frame)
{
    auto *form = new QFormLayout(frame);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    return form;
}

QFormLayout *innerForm(QWidget *group, bool indent)
{
    auto *form = new QFormLayout(group);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    // The indent is a check box's indicator plus its gap, so the fields line up with the check
    // box's text.
    const int left = indent ? group->style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                                  group->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing)
                            : 0;
    form->setContentsMargins(left, 0, 0, 0);
    return form;
}

QWidget *fieldRow(std::initializer_list<QWidget *> widgets)
{
    auto *holder = new QWidget;
    auto *layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget *w : widgets)
        layout->addWidget(w);
    layout->addStretch(1);
    return holder;
}

void RowGroup::setEnabled(bool enabled)
{
    m_enabled = enabled;
    for (QWidget *w : std::as_const(m_widgets))
        w->setEnabled(enabled);
}

void RowGroup::setVisible(bool visible)
{
    // Kept as a flag of its own, since a widget's isVisible() is also false while its parent is
    // not shown.
    m_hidden = !visible;
    for (QWidget *w : std::as_const(m_widgets))
        w->setVisible(visible);
}

QLabel *addField(QFormLayout *form, const QString &label, QWidget *field,
                 std::initializer_list<QWidget *> after, RowGroup *group)
{
    auto *caption = new QLabel(label);
    caption->setBuddy(field);
    QWidget *holder = field;
    if (after.size() > 0) {
        holder = fieldRow({field});
        // fieldRow ends with a stretch, so each widget goes in just before it: with the field at 0
        // and the stretch at 1 the count is 2, and a unit lands at index 1.
        for (QWidget *w : after)
            static_cast<QHBoxLayout *>(holder->layout())->insertWidget(holder->layout()->count() - 1, w);
    }
    form->addRow(caption, holder);
    if (group) {
        group->add(caption);
        // The holder joins rather than the bare field, so that the units switch with it.
        group->add(holder);
    }
    return caption;
}

void reportRefusal(pagekit::PageHost &host, const common::Status &stored)
{
    if (!stored)
        host.setStatusText(stored.error());
}

void reportRefusedStores(pagekit::Binder &binder, pagekit::PageHost &host)
{
    // The binder is also the context, so the connection ends with it. The host is held by
    // reference and must live as long.
    QObject::connect(&binder, &pagekit::Binder::storeRefused, &binder,
                     [&host](QWidget *, const QString &reason) { host.setStatusText(reason); });
}

bool reportCheck(pagekit::PageHost &host, const std::optional<settings::RangeCheck> &failure,
                 const QList<QWidget *> &fields)
{
    if (!failure)
        return true;
    host.showMessage(failure->messageId, common::messages::OkOnly | common::messages::Exclamation,
                     failure->messageArgs());
    // An index outside the list, such as -1, leaves the focus where it is; the check still counts
    // as failed.
    if (failure->field >= 0 && failure->field < fields.size())
        fields[failure->field]->setFocus(Qt::OtherFocusReason);
    return false;
}

} // namespace settings::ui::forms
