#pragma once

#include <QWidget>

namespace unitlink::ui {

// A drawing of the unit's back with its terminal rows and the
// communication socket marked, whole or enlarged around the socket. Drawn,
// not loaded, so it scales with the screen.
class UnitBackPicture : public QWidget {
    Q_OBJECT
public:
    enum class View { Whole, Enlarged };

    explicit UnitBackPicture(View view, QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintWhole(class QPainter &painter, const QRectF &area) const;
    void paintSocket(class QPainter &painter, const QRectF &area) const;

    View m_view;
};

// The two pictures in one place: the whole back, and the enlarged one while
// a mouse button is held down on it.
class UnitBackView : public QWidget {
    Q_OBJECT
public:
    explicit UnitBackView(QWidget *parent = nullptr);

    bool enlarged() const;

protected:
    void mousePressEvent(class QMouseEvent *event) override;
    void mouseReleaseEvent(class QMouseEvent *event) override;

private:
    void showEnlarged(bool enlarged);

    UnitBackPicture *m_whole = nullptr;
    UnitBackPicture *m_enlarged = nullptr;
};

} // namespace unitlink::ui
