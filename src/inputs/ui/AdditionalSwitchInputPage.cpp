/*
 * Ties one combo box per terminal to its entry in the setup. The constructor only builds empty
 * boxes and their bindings; showSetup and refresh both call fillAdditionalSwitchInputCombos, which
 * fills the boxes, has the binder show the stored choices and may then write them back. The
 * bindings look up positions in m_functions, so that list has to match the entries in the boxes
 * before the binder shows anything.
 */
#include "AdditionalSwitchInputPage.h"

#include "PageFrame.h"

#include "inputs/AdditionalSwitchInputRules.h"
#include "inputs/InputCodes.h"

#include "common/ui/EntryWidth.h"

#include "pagekit/Binder.h"
#include "pagekit/Page.h"
#include "pagekit/PageHost.h"
#include "pagekit/ProgramState.h"
#include "setup/Setup.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace inputs::ui {

AdditionalSwitchInputPage::AdditionalSwitchInputPage(pagekit::PageHost &host)
    : m_host(host), m_widget(std::make_unique<QWidget>()), m_binder(host)
{
    auto *frame = new QGroupBox(QStringLiteral("Additional Switch Inputs"), m_widget.get());
    auto *form = new QFormLayout(frame);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    for (int i = 0; i < kAdditionalSwitchInputs; ++i) {
        const int number = i + 1;
        m_combos[i] = new QComboBox(frame);
        common::ui::fitWidthToEntries(m_combos[i]);
        // "Terminal 61" and "Terminal 62", the last digit the access key.
        auto *label = new QLabel(QStringLiteral("Terminal 6&%1").arg(number), frame);
        label->setBuddy(m_combos[i]);
        form->addRow(label, m_combos[i]);
        QComboBox *list = m_combos[i];
        m_binder.comboIndex(
            list,
            [this, number](const setup::Setup &s) { return additionalShownPosition(s, number, m_functions); },
            [number, list](setup::Setup &s, int position) {
                // Each entry carries its function's code as item data, 0 for the blank one at
                // position 0; position 1 is therefore the first function in m_functions.
                return storeAdditionalChoice(s, number, position, list->itemData(position).toInt(),
                                             list->itemText(position));
            });
    }
    connect(&m_binder, &pagekit::Binder::storeRefused, this, [this] { m_host.beep(); });

    QVBoxLayout *layout =
        pagekit::titledPageLayout(m_widget.get(), QStringLiteral("Additional Switch inputs"));
    layout->addWidget(frame, 0, Qt::AlignLeft);
    layout->addStretch();
}

// Members are destroyed in reverse order, so m_binder is gone before m_widget deletes the boxes
// bound to it.
AdditionalSwitchInputPage::~AdditionalSwitchInputPage() = default;

QWidget *AdditionalSwitchInputPage::widget()
{
    return m_widget.get();
}

common::Status AdditionalSwitchInputPage::setDefaults(setup::Setup &project)
{
    return setDefaultAdditionalSwitchInputs(project);
}

common::Status AdditionalSwitchInputPage::showSetup(setup::Setup &)
{
    fillAdditionalSwitchInputCombos();
    return common::Status::ok();
}

common::Status AdditionalSwitchInputPage::refresh(setup::Setup &)
{
    fillAdditionalSwitchInputCombos();
    return common::Status::ok();
}

void AdditionalSwitchInputPage::fillAdditionalSwitchInputCombos()
{
    // The entries are put in again only when their texts have changed (the
    // message texts were read anew): a list that changes its entries is
    // measured and drawn again.
    CodedList functions = additionalFunctionList();
    // The count covers the first fill: should the function list be empty, it equals the initial
    // m_functions, but a box with 0 entries instead of 1 still gets its blank one. Both boxes are
    // filled together, so the first speaks for both.
    const bool changed = functions != m_functions || m_combos[0]->count() != functions.size() + 1;
    m_functions = std::move(functions);
    for (QComboBox *list : m_combos) {
        if (!changed)
            break;
        // Clearing and refilling change the current index; unblocked, those signals could pass for
        // a user's choice.
        const QSignalBlocker quiet(list);
        list->clear();
        list->addItem(QString(), 0);
        for (const CodedEntry &function : std::as_const(m_functions))
            list->addItem(function.text, function.code);
    }
    const bool writeBack = !m_host.state().fillingControls();
    m_binder.showAll();
    // Runs after showAll, once the boxes show the stored choices. A refused entry beeps and the
    // loop goes on, so terminal 62 is still written when 61 is refused.
    for (int number = 1; number <= kAdditionalSwitchInputs && writeBack; ++number) {
        if (!writeBackShownChoice(m_host.state().setup(), number, m_functions))
            m_host.beep();
    }
}

} // namespace inputs::ui
