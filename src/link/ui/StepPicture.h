#pragma once

// The state picture of one transfer step: a triangle while it works, a
// check mark when done, a cross when it failed, blank before it is reached.
// The state is kept, so every repaint draws it again.

#include "link/TransferRun.h"

#include <QWidget>

#include <optional>

namespace unitlink::ui {

class StepPicture : public QWidget {
    Q_OBJECT
public:
    explicit StepPicture(QWidget *parent = nullptr);

    void setState(StepState state);
    std::optional<StepState> state() const { return m_state; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<StepState> m_state;
};

} // namespace unitlink::ui
