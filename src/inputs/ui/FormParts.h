#pragma once

// Small pieces the input pages' detail forms share.

#include <QComboBox>
#include <QString>

#include <initializer_list>

class QLabel;

namespace inputs::ui {

// A warning icon whose tool tip is the notice; hidden until the page shows
// it, and keeping its room while hidden.
QLabel *noticeIcon(QWidget *parent, const QString &toolTip);
// The widget keeps its room in its box layout while hidden, so that a part
// of a form that comes and goes with the row on view moves nothing below it.
void keepRoomWhenHidden(QWidget *widget);
// The same for a row of a form layout, which gives a hidden widget's room
// away: the widget in a holder that stays shown, to put into the form.
QWidget *roomHolder(QWidget *parent, QWidget *widget);
// The widgets side by side in a container of their own, flush left unless
// `stretch` is false.
QWidget *controlRow(QWidget *parent, std::initializer_list<QWidget *> widgets, bool stretch = true);

// The input type and the signal list beside it, which takes the rest of the
// row; without the list the type stays at the left.
QWidget *typeAndSignalRow(QWidget *parent, QComboBox *type, QWidget *signal);
// Lists as wide as their entries, never narrower: a page too narrow for
// them scrolls rather than cut an entry short.
void keepEntriesWhole(std::initializer_list<QComboBox *> lists);
// A list that other entries fill from item to item stays as wide as the
// widest of all of them, so that what follows it on its row keeps its place.
void keepWidthOfEntries(QComboBox *list, const QStringList &allEntries);

// The list of engine-bus signals. Catalogue names run long: the list takes
// the room its row leaves, down to a few words of a name, and its drop-down
// shows every name whole. A name the box cuts short ends in an ellipsis,
// and the box's tool tip shows it whole.
class SignalCombo : public QComboBox {
public:
    explicit SignalCombo(QWidget *parent = nullptr);
    void showPopup() override;
    // The chosen name as the box shows it.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateToolTip();
};

} // namespace inputs::ui
