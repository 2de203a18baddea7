#pragma once

// The windows the input pages open over the main window: the jumper
// reminder, the enlarged RPM graph and the warning of a signal that cannot
// be scaled. The pages open them only through this seam, so tests record
// them instead of blocking on a modal window.

#include <QString>

#include <memory>

class QWidget;

namespace inputs::ui {

struct SetpointsView;

class InputDialogs {
public:
    virtual ~InputDialogs() = default;
    // Shows the jumper reminder of that setting modally.
    virtual void showJumperNotice(int dipSetting) = 0;
    // Shows the enlarged RPM graph modally.
    virtual void showSetpoints(const SetpointsView &view) = 0;
    // A warning with an OK button, titled with the program's title.
    virtual void showWarningText(const QString &text) = 0;
};

// The real windows, over `parent` (none on a platform nobody sees).
std::unique_ptr<InputDialogs> windowInputDialogs(QWidget *parent);

} // namespace inputs::ui
