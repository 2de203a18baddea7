#pragma once

// One tab page of the main window. The setup is the only store of the
// project's data: a page shows it and writes every change of a control into
// it at once. A page reaches the window only through its PageHost.
//
// The main window calls, for every page:
//   fillCatalogueLists once at start-up, after the catalogue has loaded;
//   setDefaults when it starts a new setup (start-up, File New and Close,
//     before a setup is received), in a fixed page order;
//   showSetup after that, and after a project has been opened or received;
//   clear right after all pages have been shown: no row selected, detail
//     controls disabled;
//   refresh when the page comes into view;
//   validate before the page is left and before save, print and transmit.
// setDefaults, showSetup and refresh return a reason when they fail; the
// main window then reports the project as unreadable and starts a new setup.

#include "common/Result.h"

#include <QString>

#include <memory>

class QVBoxLayout;
class QWidget;
namespace common {
class Catalogue;
}
namespace setup {
class Setup;
}

namespace pagekit {

class Page {
public:
    virtual ~Page() = default;

    // The page's container; the main window places it in the page area and
    // keeps it hidden and disabled while another page is on view.
    virtual QWidget *widget() = 0;

    // Fills the page's lists that come from the configuration catalogue
    // (engine makers, fuel formulas); once, right after it has loaded.
    virtual void fillCatalogueLists(const common::Catalogue &catalogue);
    // Writes the page's defaults into a new setup (members the member table
    // gives defaults for already hold them).
    virtual common::Status setDefaults(setup::Setup &project);
    virtual common::Status showSetup(setup::Setup &project);
    virtual void clear();
    virtual common::Status refresh(setup::Setup &project);
    // True when the page may be left; a bad value has been reported to the
    // user by the page itself, and the focus is in its control.
    virtual bool validate();
};

// The page's layout, top to bottom, with the page's bold title as its first
// row: every page starts the same way.
QVBoxLayout *titledPageLayout(QWidget *page, const QString &title);

// A page with no editor: an empty container with the page's title.
class PlaceholderPage : public Page {
public:
    explicit PlaceholderPage(const QString &title);
    ~PlaceholderPage() override;
    QWidget *widget() override;

private:
    std::unique_ptr<QWidget> m_widget;
};

} // namespace pagekit
