#pragma once

#include <QLabel>
#include <QStyle>

namespace common::ui {

// The style's small picture beside a notice (warning, information), taken
// from the style when the notice first shows. On a desktop with an icon
// theme the style's first picture reads the theme's whole index, which no
// window should wait for while its notices are hidden. The label holds the
// picture's room from the start, so nothing moves when it comes.
class NoticePicture : public QLabel {
public:
    explicit NoticePicture(QStyle::StandardPixmap picture, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    int side() const;

    QStyle::StandardPixmap m_picture;
};

} // namespace common::ui
