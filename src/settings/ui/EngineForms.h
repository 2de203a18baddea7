#pragma once

// The building blocks the engine pages share: frames with a form inside, a
// field followed by its unit, range status texts, refused stores and the
// report of a failed page check.

#include "common/Result.h"
#include "settings/RangeChecks.h"

#include <QList>
#include <QString>

#include <initializer_list>
#include <optional>

class QFormLayout;
class QGroupBox;
class QLabel;
class QWidget;

namespace pagekit {
class Binder;
class NumberBox;
class PageHost;
} // namespace pagekit

namespace settings::ui::forms {

// A form inside a frame; fields keep their natural width.
QFormLayout *formIn(QGroupBox *frame);

// The form of a group of controls inside a frame that is enabled on its
// own; indent moves it under the check box that enables it.
QFormLayout *innerForm(QWidget *group, bool indent = false);

// A field followed by what belongs to it (its unit, a caption), kept at
// their natural widths.
QWidget *fieldRow(std::initializer_list<QWidget *> widgets);

// Rows of a form that are enabled or shown together, while their fields
// stay aligned with the rest of the form.
class RowGroup {
public:
    void add(QWidget *widget) { m_widgets.append(widget); }
    void setEnabled(bool enabled);
    void setVisible(bool visible);
    bool isEnabled() const { return m_enabled; }
    bool isHidden() const { return m_hidden; }

private:
    QList<QWidget *> m_widgets;
    bool m_enabled = true;
    bool m_hidden = false;
};

// A form row: the label (with its access key) names the field, and the
// widgets after the field (its unit, a caption) follow it on the row.
// With a group, the row joins it.
QLabel *addField(QFormLayout *form, const QString &label, QWidget *field,
                 std::initializer_list<QWidget *> after = {}, RowGroup *group = nullptr);

// A store the setup refused is named in the status bar, so that no edit is
// lost without a word; the control shows the stored value again (a typed
// number outside its box's limits the binder names by its range message).
void reportRefusal(pagekit::PageHost &host, const common::Status &stored);
void reportRefusedStores(pagekit::Binder &binder, pagekit::PageHost &host);

// Shows the failed check's message with the warning icon and puts the
// focus into its field (fields[check.field]). True when nothing failed.
bool reportCheck(pagekit::PageHost &host, const std::optional<settings::RangeCheck> &failure,
                 const QList<QWidget *> &fields);

} // namespace settings::ui::forms
