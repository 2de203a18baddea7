/*
 * Builds the three-page options dialog, fills it from a settings store and hands the user's
 * choices to OptionsApplier on OK. The constructor first completes the hooks, then builds the
 * pages, loads the values and only then listens for page changes. Folder warnings are worked out
 * when the file page is entered or its controls are used, and the port list is read on the first
 * visit to the port page. m_commPortPageShown carries that visit to applyOptions, which leaves the
 * stored port alone without it.
 */
#include "OptionsDialog.h"

#include "common/ui/HourglassPointer.h"

#include "common/FileHelpers.h"
#include "common/KeyState.h"
#include "common/ui/ComboBoxSink.h"
#include "common/ui/DesktopShell.h"
#include "common/ui/ListControls.h"
#include "common/ui/NoticePicture.h"
#include "link/CommPortList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace mainwindow {

namespace {

const char *const kBrowseTitle = "PWF File Open Folder";
const char *const kFolderMissing = "Selected Folder does not exist";

QLabel *makeWarningMarker(QWidget *parent, const QString &objectName)
{
    // The marker starts hidden; refreshFolderWarnings alone decides when it shows.
    auto *marker = new common::ui::NoticePicture(QStyle::SP_MessageBoxWarning, parent);
    marker->setObjectName(objectName);
    marker->setToolTip(QString::fromLatin1(kFolderMissing));
    marker->setFixedSize(marker->minimumSize());
    marker->hide();
    return marker;
}

// Inserts a stored port that the list does not hold, marked as not
// available, at its place in the ascending list; its index.
int insertMissingPort(QComboBox *combo, int port, const QString &device)
{
    // Stops at the first entry whose number is not lower. With ports 1, 3 and 7 listed, port 5
    // stops at 7 and goes in at index 2; a port above all of them is appended.
    int at = 0;
    while (at < combo->count() && combo->itemData(at).toInt() < port)
        ++at;
    combo->insertItem(at, unitlink::commPortEntryText(port, device, false), port);
    return at;
}

} // namespace

OptionsDialog::OptionsDialog(QWidget *owner, Hooks hooks) : QDialog(owner), m_hooks(std::move(hooks))
{
    common::ui::HourglassPointer busy;
    // Gaps in the hooks are filled here so that later methods can use them unchecked.
    // m_hooks.settings only borrows its object: the fallback is owned by m_ownSettings, while a
    // store passed in must outlive the dialog. An empty showMessage is left alone because
    // OptionsApplier supplies its own fallback.
    if (!m_hooks.settings) {
        m_ownSettings = std::make_unique<ProgramOptionsSettings>();
        m_hooks.settings = m_ownSettings.get();
    }
    if (!m_hooks.browseForFolder)
        m_hooks.browseForFolder = [](QWidget *parent, const QString &title, const QString &initial) {
            return common::ui::browseForFolder(parent, title, initial);
        };
    if (!m_hooks.shiftHeld)
        m_hooks.shiftHeld = [] { return common::keysDown(common::vk::Shift); };
    if (!m_hooks.serialPorts)
        m_hooks.serialPorts = &unitlink::systemSerialPorts();

    setObjectName("frmOptions");
    setWindowTitle(tr("Options"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    if (owner)
        setWindowIcon(owner->windowIcon());

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName("tabOptions");
    // The index only names the page object; the tab position comes from the order of the addPage
    // calls. They must therefore follow the Page enum, since pageEntered and setCurrentIndex treat
    // its values as tab positions.
    const auto addPage = [this](int index, const char *key, const QString &caption) {
        auto *page = new QWidget(m_tabs);
        page->setObjectName(QStringLiteral("conOptions%1").arg(index));
        page->setProperty("tabKey", QString::fromLatin1(key));
        m_tabs->addTab(page, caption);
        return page;
    };
    buildPreferencesPage(addPage(PreferencesPage, "preferences", tr("&Preferences")));
    buildFilePage(addPage(FilePage, "file", tr("&File Load/Save")));
    buildCommPortPage(addPage(CommPortPage, "commport", tr("&Commport")));

    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName("okButton");
    ok->setDefault(true);
    auto *cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName("cancelButton");
    connect(ok, &QPushButton::clicked, this, &OptionsDialog::applyOptions);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addLayout(buttons);
    // Keeps the dialog at its layout's size hint, so it resizes itself when the wait notice or
    // port warning appears or goes.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    loadOptions();
    m_tabs->setCurrentIndex(PreferencesPage);
    // Connected last, so adding tabs and choosing the first page do not run pageEntered during
    // construction.
    connect(m_tabs, &QTabWidget::currentChanged, this, &OptionsDialog::pageEntered);
}

OptionsDialog::~OptionsDialog() = default;

void OptionsDialog::showOptions(QWidget *owner)
{
    // The dialog lives on the stack and exec blocks until it closes. Its return code is dropped
    // because the settings carry the outcome.
    OptionsDialog dialog(owner);
    dialog.exec();
}

void OptionsDialog::buildPreferencesPage(QWidget *page)
{
    auto *label = new QLabel(tr("Parvel R3 Mode"), page);
    label->setObjectName("preferencesLabel");
    m_mode = new QComboBox(page);
    m_mode->setObjectName("pwfModeCombo");
    m_mode->addItems({tr("Normal Mode"), tr("Expert Mode")});
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(label);
    layout->addWidget(m_mode);
    layout->addStretch();
}

void OptionsDialog::buildFilePage(QWidget *page)
{
    auto *layout = new QGridLayout(page);
    const auto addRow = [&](int row, const QString &caption, const QString &name, QCheckBox *&box,
                            QWidget *&container, QLineEdit *&text, QLabel *&marker, int markerIndex) {
        box = new QCheckBox(caption, page);
        box->setObjectName("pwfDir" + name + "Check");
        container = new QWidget(page);
        container->setObjectName("conPWFDir" + name);
        text = new QLineEdit(container);
        text->setObjectName("pwfDir" + name + "Box");
        text->setMinimumWidth(260);
        auto *browseButton = new QPushButton(tr("Browse..."), container);
        browseButton->setObjectName("pwfDir" + name + "Button");
        auto *rowLayout = new QHBoxLayout(container);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->addWidget(text);
        rowLayout->addWidget(browseButton);
        marker = makeWarningMarker(page, QStringLiteral("picActionText%1").arg(markerIndex));
        layout->addWidget(box, row, 0, 1, 2);
        layout->addWidget(container, row + 1, 0);
        layout->addWidget(marker, row + 1, 1);

        // The captures copy the pointers, so the handler stays valid after addRow returns. The
        // clicked signal fires for user actions but not for setChecked, which is why loadOptions
        // sets the enabled state of the rows itself.
        connect(box, &QCheckBox::clicked, this, [this, box, container] {
            container->setEnabled(box->isChecked());
            refreshFolderWarnings();
        });
        connect(browseButton, &QPushButton::clicked, this, [this, text] { browse(text); });
    };
    addRow(0, tr("Default File Open Folder"), "Open", m_openAlways, m_openRow, m_openFolder, m_openWarning,
           0);
    addRow(2, tr("Default File Save Folder"), "Save", m_saveAlways, m_saveRow, m_saveFolder, m_saveWarning,
           1);
    layout->setRowStretch(4, 1);
}

void OptionsDialog::buildCommPortPage(QWidget *page)
{
    auto *label = new QLabel(tr("Parvel R3 COM Port"), page);
    label->setObjectName("commSetupLabel");
    m_port = new QComboBox(page);
    m_port->setObjectName("commPortCombo");
    // Wide enough for the longest device name behind a port.
    m_port->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_portWait = new QWidget(page);
    m_portWait->setObjectName("picCommMessage");
    auto *waitText = new QLabel(
        tr("Parvel is reading communication information from your computer. Please wait...."), m_portWait);
    waitText->setObjectName("commMessageLabel");
    waitText->setWordWrap(true);
    auto *waitLayout = new QVBoxLayout(m_portWait);
    waitLayout->addWidget(waitText);
    m_portWait->hide();
    m_portError = new QLabel(page);
    m_portError->setObjectName("commErrorLabel");
    m_portError->setWordWrap(true);
    m_portError->hide();

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(label);
    layout->addWidget(m_port);
    layout->addWidget(m_portWait);
    layout->addWidget(m_portError);
    layout->addStretch();
    connect(m_port, &QComboBox::currentIndexChanged, this, &OptionsDialog::portChosen);
}

void OptionsDialog::loadOptions()
{
    const OptionsSettings &settings = *m_hooks.settings;
    // Any mode other than 0 is shown as expert; applyOptions later writes back just 0 or 1.
    m_mode->setCurrentIndex(settings.programMode() != 0 ? 1 : 0);
    const FolderOptions folders = loadFolderOptions(settings);
    m_openAlways->setChecked(folders.openAlways);
    m_openFolder->setText(folders.openFolder);
    m_saveAlways->setChecked(folders.saveAlways);
    m_saveFolder->setText(folders.saveFolder);
    m_openRow->setEnabled(folders.openAlways);
    m_saveRow->setEnabled(folders.saveAlways);
    // A port counts as chosen only after pageEntered has filled the list, so loading starts
    // without that mark.
    m_commPortPageShown = false;
}

void OptionsDialog::pageEntered(int index)
{
    common::ui::HourglassPointer busy;
    m_openRow->setEnabled(m_openAlways->isChecked());
    m_saveRow->setEnabled(m_saveAlways->isChecked());
    if (index == FilePage) {
        refreshFolderWarnings();
    } else if (index == CommPortPage) {
        // Holding Shift while entering the page empties the list, which makes the count test below
        // read the ports again. Otherwise the list from the earlier visit stays, along with the
        // user's selection in it.
        if (m_hooks.shiftHeld())
            m_port->clear();
        if (m_port->count() == 0)
            fillPortList();
        m_commPortPageShown = true;
    }
}

void OptionsDialog::refreshFolderWarnings()
{
    const auto refresh = [](QCheckBox *box, QLineEdit *text, QLabel *marker) {
        // A folder is reported only while its box is checked, so clearing the box also removes the
        // marker and the red text.
        const bool missing = box->isChecked() && !common::folderExists(text->text());
        marker->setVisible(missing);
        QPalette palette = text->palette();
        // The default palette supplies the normal colour, because the box's own palette may still
        // hold the red set by an earlier call.
        palette.setColor(QPalette::Text, missing ? QColor(255, 0, 0) : QPalette().color(QPalette::Text));
        text->setPalette(palette);
    };
    refresh(m_openAlways, m_openFolder, m_openWarning);
    refresh(m_saveAlways, m_saveFolder, m_saveWarning);
}

void OptionsDialog::fillPortList()
{
    m_portWait->show();
    repaint();
    // Lets the wait notice appear before the port query holds up the event loop. User input is
    // left out, so a click cannot re-enter the dialog while the list is still being filled.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    common::ui::ComboBoxSink portList(*m_port);
    unitlink::fillCommPortCombo(portList, m_hooks.shiftHeld(), *m_hooks.serialPorts);
    const int stored = m_hooks.settings->commPort();
    int index = common::ui::findItemData(m_port, stored, false);
    // A configured port that is not listed now (an adapter unplugged) stays
    // chosen, marked as not available, rather than quietly becoming COM1.
    if (index < 0 && stored >= 1 && stored <= unitlink::kMaxCommPort)
        index = insertMissingPort(m_port, stored, unitlink::serialPortDevice(stored, *m_hooks.serialPorts));
    // Without a match the first entry is selected, for example when the stored port is 0 and no
    // entry carries that number.
    m_port->setCurrentIndex(index >= 0 ? index : 0);
    // Called directly because setCurrentIndex sends no signal when the index is already current,
    // and the warning would then describe an earlier state.
    portChosen();
    m_portWait->hide();
}

void OptionsDialog::portChosen()
{
    // The warning is derived from the entry's text, not from its port number, so the wording of
    // the entries matters to this lookup.
    const QString warning = unitlink::commPortWarning(m_port->currentText());
    m_portError->setText(warning);
    m_portError->setVisible(!warning.isEmpty());
}

void OptionsDialog::browse(QLineEdit *box)
{
    const QString folder = m_hooks.browseForFolder(this, QString::fromLatin1(kBrowseTitle), box->text());
    // An empty answer means the picker was cancelled and keeps the typed folder. The warnings are
    // refreshed either way, since the folder may have come or gone meanwhile.
    if (!folder.isEmpty())
        box->setText(folder);
    refreshFolderWarnings();
}

void OptionsDialog::applyOptions()
{
    OptionsChoice choice;
    choice.mode = m_mode->currentIndex() == 1 ? 1 : 0;
    choice.folders = {m_openAlways->isChecked(), m_openFolder->text(), m_saveAlways->isChecked(),
                      m_saveFolder->text()};
    // If the port page was never entered, the list is still empty and commPort stays unset, so
    // apply does not touch the stored port. The index test covers a list with nothing selected.
    if (m_commPortPageShown && m_port->currentIndex() >= 0) {
        choice.commPort = m_port->currentData().toInt();
        choice.commDevice = unitlink::serialPortDevice(*choice.commPort, *m_hooks.serialPorts);
    }

    const OptionsApplyResult result = OptionsApplier(*m_hooks.settings, m_hooks.showMessage).apply(choice);
    if (result.stored) {
        accept();
        return;
    }
    // Reached only when the save folder was refused. The page is switched first so that the box is
    // on view before it gets the focus; its text becomes the checked form with the closing "/",
    // selected so that typing replaces it.
    m_tabs->setCurrentIndex(FilePage);
    m_saveFolder->setText(result.saveFolder);
    m_saveFolder->selectAll();
    m_saveFolder->setFocus();
}

} // namespace mainwindow
