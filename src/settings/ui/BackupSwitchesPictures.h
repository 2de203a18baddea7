#pragma once

// Pictures of the backup system's switches on the unit's back panel: a
// hexadecimal switch showing the digit to turn it to, and the row of six
// on/off levers.

#include <QFrame>
#include <QWidget>

#include <array>

class QLabel;

namespace settings::ui {

class HexSwitchPicture : public QFrame {
    Q_OBJECT
public:
    explicit HexSwitchPicture(QWidget *parent = nullptr);
    void setDigit(const QString &digit);
    QString digit() const;

private:
    QLabel *m_digit;
};

class LeverRowPicture : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLevers = 6;

    explicit LeverRowPicture(QWidget *parent = nullptr);
    void setLevers(const std::array<bool, kLevers> &on);
    bool leverOn(int lever) const { return m_on[std::size_t(lever)]; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::array<bool, kLevers> m_on{};
};

} // namespace settings::ui
