#pragma once

// The reminder to set the jumper J12 inside the control unit when an analog
// terminal input changes between a voltage and a current signal: the five
// pins and the caps for the chosen kind, with its sentence.

#include <QDialog>

class QLabel;

namespace inputs::ui {

// The five pins of J12 and the caps of one setting, drawn to scale.
class JumperPicture : public QWidget {
    Q_OBJECT
public:
    explicit JumperPicture(QWidget *parent = nullptr);
    void setDipSetting(int setting);
    // Caps shown, as the pairs of pins they bridge (1-based).
    QList<QPair<int, int>> caps() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double twipScale() const;

    int m_setting = 0;
};

class JumperNoticeDialog : public QDialog {
    Q_OBJECT
public:
    explicit JumperNoticeDialog(QWidget *parent = nullptr);

    // 1 voltage (0..10V), 2 current; any other value shows no caps and
    // neither sentence.
    void setDipSetting(int setting);

    JumperPicture *picture() const { return m_picture; }
    bool voltageTextShown() const;
    bool currentTextShown() const;

private:
    JumperPicture *m_picture;
    QLabel *m_voltageText;
    QLabel *m_currentText;
};

} // namespace inputs::ui
