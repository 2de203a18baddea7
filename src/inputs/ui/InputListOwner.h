#pragma once

// What an input page gives the list it edits (InputList): the page's own
// answers to the list's events. The switch page and the analog page each
// implement it for their inputs and detail area.

#include "common/Result.h"

namespace pagekit {
class PageHost;
}

namespace inputs::ui {

class InputListOwner {
public:
    virtual ~InputListOwner() = default;

    virtual pagekit::PageHost &host() = 0;

    // The input the list has on view now (0: none), chosen by the user or
    // the program: load it into the detail area.
    virtual void showInput(int channel) = 0;
    // The user chose another row: the input on view finishes its edits
    // first. False keeps it on view and its row selected (the page has
    // told the user why).
    virtual bool finishInput(int channel)
    {
        (void)channel;
        return true;
    }

    virtual bool inputActive(int channel) const = 0;
    virtual int inputType(int channel) const = 0;

    // The page's Active box: its state, and setting it as a user's click
    // does (its click rules run).
    virtual bool activeBoxTicked() const = 0;
    virtual void clickActiveBox(bool tick) = 0;
    // Where the focus goes after a double click has made the input active.
    virtual void focusAfterActivation(int channel) = 0;

    // Writes the cleared values into the input and shows it.
    virtual void clearInput(int channel) = 0;

    // False when the input on view must be corrected before a row may be
    // dragged (the page has told the user why).
    virtual bool dragMayStart() { return true; }
    // Copies or moves one input onto another in the setup.
    virtual common::Status copyInput(int sourceChannel, int targetChannel, bool move) = 0;
    // The row's texts, icon and look from its input.
    virtual void refreshRow(int channel) = 0;
    // Runs after every drop that was not refused or declined (the count
    // caption, the analog page's arrangement).
    virtual void afterDrop() = 0;
};

} // namespace inputs::ui
