#pragma once

// The controls of the switch page's detail area and their layout; the page
// gives them their meaning. Every control but the Active box sits in the
// detail container, which is usable only while the input is active; the
// initial delay, the broken-wire box and the engine-bus signal sit in
// containers of their own inside it.

#include <QWidget>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace pagekit {
class NumberBox;
}

namespace inputs::ui {

class SwitchDetailForm : public QWidget {
    Q_OBJECT
public:
    explicit SwitchDetailForm(QWidget *parent = nullptr);

    // The input-type row is shown only where more than one type applies.
    void setInputTypeRowVisible(bool visible);
    bool inputTypeRowVisible() const;
    // The initial delay with its label and unit.
    void setInitialDelayEnabled(bool enabled);
    // With no input on view: what a new input holds, the first action and
    // the terminal as its type (the page disables the area).
    void showNoInput();

    QCheckBox *active;
    // "Channel has description, but is not activated"
    QLabel *inactiveNotice;
    QWidget *detail;
    QComboBox *inputType;
    QWidget *signalContainer;
    QComboBox *signal;
    QLineEdit *description;
    QComboBox *action;
    pagekit::NumberBox *delay;
    QLabel *delayUnit;
    // "Zero seconds delay before shutdown may result in an unstable system!"
    QLabel *zeroDelayNotice;
    QComboBox *switchType;
    QCheckBox *alarmOnRunOnly;
    QWidget *initialDelayContainer;
    pagekit::NumberBox *initialDelay;
    QLabel *initialDelayUnit;
    // "Channel Disabled this amount of time after RUN"
    QLabel *initialDelayNotice;
    QWidget *brokenWireContainer;
    QCheckBox *brokenWireDetection;
    QCheckBox *additionalRunDetection;
    QPlainTextEdit *comments;

private:
    QFormLayout *m_form;
    QLabel *m_inputTypeLabel;
    QWidget *m_inputTypeRow;
    QLabel *m_initialDelayLabel;
};

} // namespace inputs::ui
