/*
 * Lists the setup's SPN alarms in use and runs adding, editing, removing and the file exchange on
 * them. The setup holds the data: fillList rebuilds the rows from it after an edit or an import,
 * while a removal takes out just its own row. Each row carries its entry number as a key, and
 * m_items keeps the alarm on view, with 0 for none. Rows are changed inside m_items->changeRows
 * and the alarm on view is set afterwards with showItem, so a new path that touches the rows
 * should keep to that order.
 */
#include "SpnAlarmsPage.h"

#include "DialogRunner.h"
#include "SpnEditDialog.h"
#include "pagekit/Page.h"
#include "settings/SpnAlarmFile.h"
#include "settings/SpnAlarmTable.h"

#include "common/DialogFolders.h"
#include "common/KeyState.h"
#include "common/Messages.h"
#include "common/ui/ListControls.h"
#include "pagekit/ItemBinder.h"
#include "pagekit/PageHost.h"
#include "pagekit/ProgramState.h"
#include "setup/Setup.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace settings::ui {

namespace {

constexpr int kAskClear = 305;
// Column 0 holds the row's key under this role: an asterisk and the entry number, such as "*7" for
// entry 7.
constexpr int kKeyRole = Qt::UserRole;
const QString kSpnFilter = QStringLiteral("SPN Alarm Files (*.xml)");
using Request = pagekit::PageHost::FileDialogRequest;

// Identifies an alarm by the key fillList stored, not by its place in the list: with entries 2 and
// 5 in use, the second row stands for entry 5.
int entryOf(const QTreeWidgetItem *row)
{
    return setup::detail::CollectionBase::numberOfKey(row->data(0, kKeyRole).toString());
}

} // namespace

SpnAlarmsPage::SpnAlarmsPage(pagekit::PageHost &host) : m_host(host), m_widget(std::make_unique<QWidget>())
{
    buildForm();
}

SpnAlarmsPage::~SpnAlarmsPage() = default;

QWidget *SpnAlarmsPage::widget()
{
    return m_widget.get();
}

void SpnAlarmsPage::buildForm()
{
    QWidget *page = m_widget.get();
    QVBoxLayout *layout = pagekit::titledPageLayout(page, QStringLiteral("SPN Alarms"));
    Form &f = m_form;
    f.list = new QTreeWidget(page);
    common::ui::repaintResizedColumnsAtOnce(f.list);
    f.list->setColumnCount(3);
    f.list->setHeaderLabels({QString(), QStringLiteral("SPN-FMI"), QStringLiteral("Text")});
    f.list->setRootIsDecorated(false);
    f.list->setUniformRowHeights(true);
    f.list->setAllColumnsShowFocus(true);
    f.list->setSelectionMode(QAbstractItemView::SingleSelection);
    f.list->setAccessibleName(QStringLiteral("SPN Alarms"));
    f.list->header()->setStretchLastSection(true);
    // Room for a three-digit entry number, with 40 pixels more for the icon beside it and the
    // margins.
    f.list->setColumnWidth(0, f.list->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 40);
    f.list->setColumnWidth(1, f.list->fontMetrics().horizontalAdvance(QStringLiteral("000000-00")) + 24);
    // Mouse presses reach the viewport and keys reach the list itself, so the filter has to sit on
    // both. The viewport's address is kept so that eventFilter need not ask the list for it.
    m_viewport = f.list->viewport();
    m_viewport->installEventFilter(this);
    f.list->installEventFilter(this);

    f.add = new QPushButton(QStringLiteral("&Add..."), page);
    f.remove = new QPushButton(QStringLiteral("&Remove..."), page);
    f.importFile = new QPushButton(QStringLiteral("&Import..."), page);
    f.exportFile = new QPushButton(QStringLiteral("E&xport..."), page);
    auto *buttons = new QVBoxLayout;
    for (QPushButton *b : {f.add, f.remove})
        buttons->addWidget(b);
    buttons->addSpacing(12);
    for (QPushButton *b : {f.importFile, f.exportFile})
        buttons->addWidget(b);
    buttons->addStretch(1);
    auto *row = new QHBoxLayout;
    row->addWidget(f.list, 1);
    row->addLayout(buttons);
    layout->addLayout(row, 1);

    connect(f.add, &QPushButton::clicked, this, &SpnAlarmsPage::addAlarm);
    connect(f.remove, &QPushButton::clicked, this, &SpnAlarmsPage::removeSelected);
    connect(f.importFile, &QPushButton::clicked, this, &SpnAlarmsPage::importAlarms);
    connect(f.exportFile, &QPushButton::clicked, this, &SpnAlarmsPage::exportAlarms);
    // Must exist before showSetup or clear runs, since both go through it. The function passed in
    // lets it ask the setup whether an entry number exists.
    m_items = new pagekit::ItemBinder(
        m_host, f.list, [](const setup::Setup &s, int n) { return s.spnAlarms().contains(n); }, {}, this);
    // Remove takes the alarm on view; with none on view it is disabled.
    m_items->control(f.remove, {}).enabledWhen([](const setup::Setup &, int) { return true; });
    // The signal does not tell which mouse button was used, so the press noted by eventFilter
    // decides; a right double click opens nothing. The second click arrives as a double-click
    // event, so the button noted is that of the first press.
    connect(f.list, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *row) {
        if (m_lastButton == Qt::LeftButton)
            editRow(row);
    });
    QWidget::setTabOrder(f.list, f.add);
    QWidget::setTabOrder(f.add, f.remove);
    QWidget::setTabOrder(f.remove, f.importFile);
    QWidget::setTabOrder(f.importFile, f.exportFile);
}

bool SpnAlarmsPage::eventFilter(QObject *watched, QEvent *event)
{
    // Compared by address only: the list may be half destroyed.
    if (watched == m_viewport && event->type() == QEvent::MouseButtonPress)
        m_lastButton = static_cast<QMouseEvent *>(event)->button();
    if (watched == m_form.list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Shift+Delete arrives here as the same key; deleteSelected looks at Shift itself.
        // Returning true keeps the key from the list's own handling.
        if (key == Qt::Key_Delete) {
            deleteSelected();
            return true;
        }
        // Space and Enter keep the focus on the list and do nothing else.
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return QObject::eventFilter(watched, event);
}

// Writes to the setup only. The rows stay as they are until showSetup fills the list again.
common::Status SpnAlarmsPage::setDefaults(setup::Setup &project)
{
    return spn::writeSpnDefaults(project);
}

// The argument goes unused: fillList takes the setup from the host's state, which must therefore
// already hold the one to be shown.
common::Status SpnAlarmsPage::showSetup(setup::Setup &)
{
    fillList();
    return common::Status::ok();
}

// Keeps the rows and drops just the selection and the alarm on view.
void SpnAlarmsPage::clear()
{
    m_items->changeRows([this] {
        m_form.list->setCurrentItem(nullptr);
        m_form.list->clearSelection();
    });
    m_items->showItem(0);
}

// Rebuilds the list from the setup and leaves no alarm on view, which disables Remove until a row
// is chosen. A caller that wants an alarm shown afterwards, as editEntry does, has to call
// showItem after this.
void SpnAlarmsPage::fillList()
{
    const setup::Setup &project = m_host.state().setup();
    QTreeWidget *list = m_form.list;
    m_items->changeRows([&project, list] {
        list->clear();
        const QIcon warning = list->style()->standardIcon(QStyle::SP_MessageBoxWarning);
        const QIcon alarm = list->style()->standardIcon(QStyle::SP_MessageBoxCritical);
        for (const int number : spn::entriesInUse(project)) {
            // Dereferenced without a check, relying on entriesInUse to name existing entries only.
            const setup::SPNAlarmView entry = *project.spnAlarms().item(number);
            auto *row =
                new QTreeWidgetItem(list, {QString::number(number), spn::spnFmiText(entry), entry.Text()});
            row->setData(0, kKeyRole, QStringLiteral("*%1").arg(number));
            row->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
            // An action that is neither a warning nor an alarm gets no icon.
            if (entry.Action() == spn::kWarningAction)
                row->setIcon(0, warning);
            else if (entry.Action() == spn::kAlarmAction)
                row->setIcon(0, alarm);
        }
    });
    m_items->showItem(0);
    updateAdd();
}

// The list is flat, so the row of the model index is also the top-level position. Gives null when
// the binder has no row for its item, which callers take as nothing to remove.
QTreeWidgetItem *SpnAlarmsPage::rowOnView() const
{
    const QModelIndex index = m_items->rowOf(m_items->item());
    return index.isValid() ? m_form.list->topLevelItem(index.row()) : nullptr;
}

// One row stands for one entry in use, so the row count tells whether the table is full: at
// kEntries - 1 rows Add is still enabled, at kEntries it is not. Needed after each change in the
// number of rows.
void SpnAlarmsPage::updateAdd()
{
    m_form.add->setEnabled(m_form.list->topLevelItemCount() < spn::kEntries);
}

void SpnAlarmsPage::addAlarm()
{
    const int entry = spn::firstFreeEntry(m_host.state().setup());
    // Entry numbers start at 1, so 0 means that no entry is free.
    if (entry == 0) {
        m_host.beep();
        return;
    }
    // The entry is not marked in use here; the editor does that on OK.
    editEntry(entry);
}

void SpnAlarmsPage::editRow(QTreeWidgetItem *row)
{
    if (row)
        editEntry(entryOf(row));
}

// Opens the editor on an entry, then sorts, refills and puts the edited alarm back on view.
// Sorting can move the alarm to another entry: one in entry 1 whose SPN is raised above that of
// entry 2 may come out as entry 2. Its SPN-FMI text is therefore taken before the sort and looked
// up in the new rows afterwards, as the old number may by then belong to another alarm.
void SpnAlarmsPage::editEntry(int entry)
{
    setup::Setup &project = m_host.state().setup();
    SpnEditDialog dialog(project, entry, m_host.dialogParent());
    if (runDialog(dialog) == QDialog::Accepted) {
        const QString wanted = spn::spnFmiText(*project.spnAlarms().item(entry));
        if (const common::Status sorted = spn::sortAlarms(project); !sorted)
            m_host.setStatusText(sorted.error());
        fillList();
        // Column 1 holds the SPN-FMI text. When several alarms share the same pair, the first row
        // found is shown.
        const QList<QTreeWidgetItem *> found = m_form.list->findItems(wanted, Qt::MatchExactly, 1);
        // An alarm without SPN shows no "SPN-FMI" text to be found by.
        if (!wanted.isEmpty() && !found.isEmpty())
            m_items->showItem(entryOf(found.first()));
    }
    updateAdd();
}

// Clears the alarm on view in the setup and deletes its row. Callers must have found a row with
// rowOnView first, since the entry is dereferenced unchecked. No sort follows, so the other rows
// keep valid keys and the list need not be refilled.
void SpnAlarmsPage::removeEntryOnView()
{
    QTreeWidgetItem *row = rowOnView();
    if (const common::Status cleared =
            spn::clearAlarm(*m_host.state().setup().spnAlarms().item(m_items->item()));
        !cleared)
        m_host.setStatusText(cleared.error());
    // Qt would make the next row current and draw it selected; the page
    // holds no alarm after a removal, so no row may look like it does.
    QTreeWidget *list = m_form.list;
    m_items->changeRows([row, list] {
        delete row;
        list->setCurrentItem(nullptr);
        list->clearSelection();
    });
    m_items->showItem(0);
    updateAdd();
}

// Serves the Remove button and asks every time, unlike deleteSelected. The position in the
// question counts rows from 1, so the second row is 2 whatever its entry number.
void SpnAlarmsPage::removeSelected()
{
    QTreeWidgetItem *row = rowOnView();
    if (!row)
        return;
    const int position = m_form.list->indexOfTopLevelItem(row) + 1;
    const QString question = spn::removeQuestion(position, row->text(1), row->text(2));
    if (m_host.showFixedMessage(question, common::messages::YesNo | common::messages::Question) ==
        common::messages::Yes)
        removeEntryOnView();
}

// Serves the Delete key. Holding Shift or working in expert mode skips the question; otherwise No
// is the default button, so a hasty Enter removes nothing.
void SpnAlarmsPage::deleteSelected()
{
    QTreeWidgetItem *row = rowOnView();
    if (!row)
        return;
    const int position = m_form.list->indexOfTopLevelItem(row) + 1;
    const bool ask = !m_host.keysDown({common::vk::Shift}) && !m_host.state().expertMode();
    if (!ask || m_host.showMessage(
                    kAskClear,
                    common::messages::YesNo | common::messages::Question | common::messages::DefaultButton2,
                    {QStringLiteral("SPN channel"), QString::number(position)}) == common::messages::Yes)
        removeEntryOnView();
    // Returns the focus to the list whether the alarm was removed or kept, so the keyboard can go
    // on from there.
    m_form.list->setFocus();
}

void SpnAlarmsPage::showError(const QString &title, const QString &text)
{
    m_host.showFixedMessage(text, common::messages::OkOnly | common::messages::Exclamation, title);
}

void SpnAlarmsPage::exportAlarms()
{
    const QString path =
        m_host.chooseFile({Request::Save, QStringLiteral("Export SPN Alarm to file"), kSpnFilter, QString(),
                           QString::fromUtf8(common::dialogkind::SpnAlarms)});
    // An empty path means the file dialog was cancelled, which ends the export without a message.
    if (path.isEmpty())
        return;
    const common::Status written = spnfile::exportFile(path, m_host.state().setup());
    if (!written) {
        showError(QStringLiteral("An error occured during export"),
                  spnfile::failureText({spnfile::kWriteFailure, written.error()}));
        return;
    }
    m_host.setStatusText(QStringLiteral("SPN Alarms exported!"));
}

// Replaces the alarms with those of a file. The steps run from harmless to final: ask if rows
// would be lost, choose the file, read it whole, and only then write to the setup. A cancelled
// dialog or a file that cannot be read thus leaves the present alarms as they were.
void SpnAlarmsPage::importAlarms()
{
    if (m_form.list->topLevelItemCount() > 0) {
        const QString question =
            QStringLiteral("Import of SPN Alarms will clear any items already in the list.\n"
                           "Do you want to continue?");
        if (m_host.showFixedMessage(question, common::messages::YesNo | common::messages::Question |
                                                  common::messages::DefaultButton2) != common::messages::Yes)
            return;
    }
    const QString path = m_host.chooseFile({Request::Open, QStringLiteral("Import SPN Alarms"), kSpnFilter,
                                            QString(), QString::fromUtf8(common::dialogkind::SpnAlarms)});
    if (path.isEmpty())
        return;
    const spnfile::ImportRead read = spnfile::readImportFile(path);
    const QString title = QStringLiteral("An error occured during import");
    if (read.failure) {
        showError(title, spnfile::failureText(*read.failure));
        return;
    }
    if (const common::Status applied = spnfile::applyImport(m_host.state().setup(), read.alarms); !applied) {
        showError(title, spnfile::failureText({spnfile::kWriteFailure, applied.error()}));
        // Some entries may already have been written when applying fails, so the list is refilled
        // to show what the setup holds now.
        fillList();
        return;
    }
    fillList();
    m_host.setStatusText(QStringLiteral("SPN Alarms imported!"));
}

} // namespace settings::ui
