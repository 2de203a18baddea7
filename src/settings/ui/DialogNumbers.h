#pragma once

// The number boxes of the small settings dialogs. A blank box stands for 0;
// OK is offered only while every box's number (0 for a blank one) lies
// within the box's range, and a note under the boxes names the ranges that
// are not kept.

#include "common/Result.h"

#include <QList>
#include <QString>

#include <initializer_list>

class QLabel;
class QPushButton;

namespace pagekit {
class NumberBox;
}

namespace settings::ui {

struct NamedBox {
    pagekit::NumberBox *box;
    QString name;
};

// The box's number, 0 when it is blank.
qint64 numberOf(const pagekit::NumberBox *box);

// Shows the note and sets OK; true when every box fits.
bool checkNumbers(const QList<NamedBox> &boxes, QLabel *note, QPushButton *ok);

// The first refused store of several, each made; shown in the note, which
// is what the user sees when OK cannot write. True when all were stored.
bool storedAll(std::initializer_list<common::Status> stores, QLabel *note);

} // namespace settings::ui
