#pragma once

#include "common/Result.h"

#include <QString>

#include <memory>

class QWidget;
namespace common {
class Catalogue;
}
namespace setup {
class Setup;
}

namespace mainwindow {

class MainWindow;

// One tab page of the main window. The main window owns the setup; a page
// shows it and writes every change of a control into it at once. While the
// main window fills pages it raises MainWindow::fillingControls(); change
// handlers return at once while it is raised.
//
// The main window calls, for every page:
//   FillCatalogueLists once at start-up, after the catalogue has loaded;
//   SetDefaults when it starts a new setup (start-up, File New and Close,
//     before a setup is received), in a fixed page order;
//   Show after that, and after a project has been opened or received;
//   Clear right after all pages have been shown: no row selected, detail
//     controls disabled;
//   Refresh when the page comes into view;
//   Validate before the page is left and before save, print and transmit.
// SetDefaults, Show and Refresh return a reason when they fail; the main
// window then reports the project as unreadable and starts a new setup.
class Page {
public:
    virtual ~Page() = default;

    // The page's container; the main window places it in the page area and
    // keeps it hidden and disabled while another page is on view.
    virtual QWidget *pageWidget() = 0;

    // Fills the page's lists that come from the configuration catalogue
    // (engine makers, fuel formulas); once, right after it has loaded.
    virtual void FillCatalogueLists(const common::Catalogue &catalogue);
    virtual common::Status SetDefaults(setup::Setup &project);
    virtual common::Status show(setup::Setup &project);
    virtual void Clear();
    virtual common::Status Refresh(setup::Setup &project);
    // True when the page may be left; a bad value has been reported to the
    // user by the page itself.
    virtual bool Validate();
};

// A page whose editor is not part of this build: an empty container with
// the page's title.
class PlaceholderPage : public Page {
public:
    explicit PlaceholderPage(const QString &title);
    ~PlaceholderPage() override;
    QWidget *pageWidget() override;

private:
    std::unique_ptr<QWidget> m_widget;
};

} // namespace mainwindow
