#pragma once

// The answers to the input list that the switch page and the analog page
// give alike: the host, whether an input is active, its type, and the
// page's Active box. Each page names its Active box and its click rules;
// the rest of InputListOwner is its own.

#include "InputListOwner.h"

#include "inputs/ListEditRules.h"

class QAbstractButton;

namespace inputs::ui {

class InputListAnswers : public InputListOwner {
public:
    InputListAnswers(pagekit::PageHost &host, InputListKind kind) : m_host(host), m_kind(kind) {}

    pagekit::PageHost &host() override { return m_host; }
    bool inputActive(int channel) const override;
    // The stored type; a missing input counts as on the list's first type.
    int inputType(int channel) const override;
    bool activeBoxTicked() const override;
    // Sets the box as the user's click does, while it takes clicks.
    void clickActiveBox(bool tick) override;

protected:
    virtual QAbstractButton *activeBox() const = 0;
    // The page's rules of a click on its Active box.
    virtual void activeBoxClicked(bool ticked) = 0;

private:
    pagekit::PageHost &m_host;
    InputListKind m_kind;
};

} // namespace inputs::ui
