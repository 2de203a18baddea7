#pragma once

// The Additional Switch inputs page: one fixed function (or none) for each
// of the terminals 61 and 62, chosen in a list bound to its entry and
// written into the setup at once.

#include "inputs/InputLists.h"

#include "pagekit/Binder.h"
#include "pagekit/Page.h"

#include <QObject>

#include <array>
#include <memory>

class QComboBox;

namespace pagekit {
class PageHost;
}

namespace inputs::ui {

class AdditionalSwitchInputPage : public QObject, public pagekit::Page {
    Q_OBJECT
public:
    explicit AdditionalSwitchInputPage(pagekit::PageHost &host);
    ~AdditionalSwitchInputPage() override;

    QWidget *widget() override;
    common::Status setDefaults(setup::Setup &project) override;
    common::Status showSetup(setup::Setup &project) override;
    common::Status refresh(setup::Setup &project) override;

    // Rebuilds both lists and selects each entry's function. Outside a
    // rebuild of all pages the shown choice is written back into the setup.
    void fillAdditionalSwitchInputCombos();
    // The list of entry 1 (terminal 61) or 2 (terminal 62).
    QComboBox *combo(int number) const { return m_combos.at(number - 1); }

private:
    pagekit::PageHost &m_host;
    std::unique_ptr<QWidget> m_widget;
    std::array<QComboBox *, 2> m_combos{};
    pagekit::Binder m_binder;
    CodedList m_functions;
};

} // namespace inputs::ui
