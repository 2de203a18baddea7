/*
 * Edits the information text, a header in one or two boxes and the lines of a small window, and
 * exchanges it with template files. showText splits a text into the controls, shownText gathers it
 * again, and storeInfoText joins the parts and writes them into the setup. Typing and loading a
 * template both end in storeInfoText, while saving a template takes the text from the controls.
 */
#include "InfoPage.h"

#include "InfoPageEditor.h"
#include "UnitTextInput.h"
#include "pagekit/Page.h"
#include "pagekit/UnitTextValidator.h"
#include "settings/InfoTemplate.h"

#include "common/DialogFolders.h"
#include "common/Messages.h"
#include "common/ProgramSettingsValues.h"
#include "pagekit/PageHost.h"
#include "pagekit/ProgramState.h"
#include "setup/Setup.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace settings::ui {

namespace {

constexpr int kTemplateNotValid = 141;
constexpr int kAskTemplateExtension = 195;
// Message 141 speaks only of lines and their length.
constexpr int kTemplateUnshownCharacter = 9341;
const QString kTemplateFilter = QStringLiteral("Text Files (*.txt)");
using Request = pagekit::PageHost::FileDialogRequest;

} // namespace

InfoPage::InfoPage(pagekit::PageHost &host) : m_host(host), m_widget(std::make_unique<QWidget>())
{
    buildForm();
}

InfoPage::~InfoPage() = default;

QWidget *InfoPage::widget()
{
    return m_widget.get();
}

void InfoPage::buildForm()
{
    QWidget *page = m_widget.get();
    QVBoxLayout *layout = pagekit::titledPageLayout(page, QStringLiteral("Information"));
    Form &f = m_form;

    f.name = new QLineEdit(page);
    f.name->setMaxLength(infowindow::kNameWidth);
    f.name->setToolTip(QStringLiteral("Engine name that appears in the slave panel"));
    f.rest = new QLineEdit(page);
    f.rest->setMaxLength(infowindow::kRestWidth);
    f.rest->setAccessibleName(QStringLiteral("Name, continued"));
    // Stays hidden until showText meets a header that uses the second box.
    f.rest->hide();
    f.window = new InfoPageEditor(page);
    f.window->setBeep([this] { m_host.beep(); });
    f.load = new QPushButton(QStringLiteral("&Load Template..."), page);
    f.save = new QPushButton(QStringLiteral("Sa&ve Template..."), page);

    // The boxes are as wide as the characters they hold.
    const QFontMetrics metrics(f.name->font());
    // Measured with W as a wide letter; the two extra characters leave room for the box's frame
    // and margins.
    f.name->setMinimumWidth(metrics.horizontalAdvance(QString(infowindow::kNameWidth + 2, QLatin1Char('W'))));
    f.rest->setMinimumWidth(metrics.horizontalAdvance(QString(infowindow::kRestWidth + 2, QLatin1Char('W'))));

    auto *header = new QHBoxLayout;
    header->addWidget(f.name);
    header->addWidget(f.rest);
    header->addStretch(1);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(f.load);
    buttons->addWidget(f.save);
    buttons->addStretch(1);
    auto *window = new QHBoxLayout;
    window->addWidget(f.window);
    window->addLayout(buttons);
    window->addStretch(1);

    auto *form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    auto *nameLabel = new QLabel(QStringLiteral("&Name:"), page);
    nameLabel->setBuddy(f.name);
    auto *windowLabel = new QLabel(QStringLiteral("&Text in Information Window:"), page);
    windowLabel->setBuddy(f.window);
    form->addRow(nameLabel, header);
    form->addRow(windowLabel, window);
    layout->addLayout(form);
    layout->addStretch(1);

    for (QLineEdit *box : {f.name, f.rest}) {
        // The box is the validator's parent and deletes it.
        box->setValidator(new pagekit::UnitTextValidator(box));
        selectAllOnFocus(box);
        connect(box, &QLineEdit::inputRejected, this, [this] { m_host.beep(); });
        // textEdited is sent for the user's edits and not for setText, so showText does not write
        // back through these boxes.
        connect(box, &QLineEdit::textEdited, this, &InfoPage::storeInfoText);
    }
    connect(f.window, &InfoPageEditor::linesEdited, this, &InfoPage::storeInfoText);
    connect(f.load, &QPushButton::clicked, this, &InfoPage::loadTemplate);
    connect(f.save, &QPushButton::clicked, this, &InfoPage::saveTemplate);

    QWidget::setTabOrder(f.name, f.rest);
    QWidget::setTabOrder(f.rest, f.window);
    QWidget::setTabOrder(f.window, f.load);
    QWidget::setTabOrder(f.load, f.save);
}

common::Status InfoPage::setDefaults(setup::Setup &project)
{
    // Changes the setup only; the boxes keep their text until showSetup.
    return project.infoText().SetText(QString());
}

common::Status InfoPage::showSetup(setup::Setup &project)
{
    showText(project.infoText().Text());
    return common::Status::ok();
}

void InfoPage::showText(const QString &text)
{
    const infowindow::InfoText info = infowindow::splitInfoText(text);
    const infowindow::HeaderBoxes boxes = infowindow::headerBoxes(info.header);
    m_form.name->setText(boxes.name);
    m_form.rest->setText(boxes.rest);
    m_form.rest->setVisible(boxes.restInUse);
    // Kept as a flag because isVisible() would also be false while the whole page is hidden, and
    // shownText would then drop the second half of the header.
    m_restInUse = boxes.restInUse;
    m_form.window->setLines(info.lines);
}

infowindow::InfoText InfoPage::shownText() const
{
    // The second box belongs to the header only while it is shown.
    const QString header = m_form.name->text() + (m_restInUse ? m_form.rest->text() : QString());
    return {header, m_form.window->lines()};
}

void InfoPage::storeInfoText()
{
    // While the controls are being filled they hold a mixture, such as the new name above the old
    // window lines, and a store at that moment would write it over the setup's text.
    if (m_host.state().fillingControls())
        return;
    // The setup holds header and lines as one text, so a change of a single letter writes the
    // whole of it again.
    const common::Status stored =
        m_host.state().setup().infoText().SetText(infowindow::joinInfoText(shownText()));
    if (!stored)
        m_host.setStatusText(stored.error());
}

void InfoPage::loadTemplate()
{
    const QString path = m_host.chooseFile({Request::Open, QStringLiteral("Load Info Template"),
                                            kTemplateFilter, common::programsettings::getInfoTemplate(),
                                            QString::fromUtf8(common::dialogkind::InfoTemplate)});
    if (path.isEmpty())
        return;
    const infowindow::TemplateLoad load = infowindow::loadTemplateFile(path);
    // The failures are told apart in order: a file that cannot be read brings its own text, then
    // comes a character that cannot be shown, then a template that is not valid. Each returns
    // before showText, so a refused file leaves the page, the setup and the remembered path as
    // they were.
    if (!load.readFailure.isEmpty()) {
        m_host.showFixedMessage(load.readFailure, common::messages::OkOnly | common::messages::Exclamation);
        return;
    }
    if (!load.unshownCharacter.isEmpty()) {
        m_host.showMessage(kTemplateUnshownCharacter,
                           common::messages::OkOnly | common::messages::Information,
                           {QFileInfo(path).fileName(), load.unshownCharacter});
        return;
    }
    if (!load.valid) {
        m_host.showMessage(kTemplateNotValid, common::messages::OkOnly | common::messages::Information,
                           {QFileInfo(path).fileName()});
        return;
    }
    // The parts are joined only for showText to split them again, so that a template's header is
    // shared out between the two boxes exactly as a stored one is.
    showText(infowindow::joinInfoText(load.info));
    // Needed because filling the name boxes with setText sends no textEdited.
    storeInfoText();
    // This path is where the next load or save dialog starts. It is made absolute so that it does
    // not depend on the working directory.
    common::programsettings::setInfoTemplate(QFileInfo(path).absoluteFilePath());
}

void InfoPage::saveTemplate()
{
    Request request{Request::Save, QStringLiteral("Save Info Template"), kTemplateFilter,
                    common::programsettings::getInfoTemplate(),
                    QString::fromUtf8(common::dialogkind::InfoTemplate)};
    QString path;
    // Ends with a path that has the template extension or that the user confirms. Any answer but
    // Yes opens the file dialog again, starting from the name just turned down, and cancelling
    // that dialog leaves without saving.
    for (;;) {
        path = m_host.chooseFile(request);
        if (path.isEmpty())
            return;
        // The question is asked only when the extension test fails. DefaultButton2 preselects No,
        // so pressing Enter by habit does not accept an unusual name.
        if (infowindow::hasTemplateExtension(path) ||
            m_host.showMessage(kAskTemplateExtension,
                               common::messages::YesNo | common::messages::Information |
                                   common::messages::DefaultButton2,
                               {path}) == common::messages::Yes)
            break;
        request.initialPath = path;
    }
    // Writes what the controls show at this moment, not the text held by the setup.
    const common::Status saved = infowindow::saveTemplateFile(path, shownText());
    if (!saved) {
        m_host.showFixedMessage(saved.error(), common::messages::OkOnly | common::messages::Exclamation);
        return;
    }
    // Reached only after a successful save, so a path that could not be written is not remembered.
    common::programsettings::setInfoTemplate(QFileInfo(path).absoluteFilePath());
}

} // namespace settings::ui
