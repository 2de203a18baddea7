/*
 * Builds the Main page's widgets and hands back pointers to those the page works with. Each frame
 * has its own function, which fills its part of the form structure; the last function places the
 * frames in two columns and then sets the tab order, which needs all the controls to exist. The
 * widgets belong to the page through their Qt parents, so the pointers are valid only as long as
 * the page is. No signal is connected and no setup is read here.
 */
#include "MainPageForm.h"

#include "common/CodeWords.h"
#include "common/ui/EntryWidth.h"
#include "common/ui/NoticePicture.h"
#include "pagekit/NumberBox.h"
#include "pagekit/Page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace settings::ui {

namespace {

// Fields keep their natural width, so a short list is not drawn out across the whole frame.
QFormLayout *formIn(QGroupBox *box)
{
    auto *form = new QFormLayout(box);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    return form;
}

// A field followed by what belongs to it, kept at their natural widths;
// or, with `lastTakesRest`, the last one taking the rest of the row.
QWidget *row(QWidget *parent, std::initializer_list<QWidget *> widgets, bool lastTakesRest = false)
{
    auto *holder = new QWidget(parent);
    auto *layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget *w : widgets) {
        // Some widgets come with the frame as parent and some with none; the holder takes over
        // both kinds, so it also deletes them.
        w->setParent(holder);
        layout->addWidget(w);
    }
    // The spare width goes either to the last widget or to an empty stretch behind it, which keeps
    // the widgets together on the left.
    if (lastTakesRest)
        layout->setStretch(layout->count() - 1, 1);
    else
        layout->addStretch(1);
    return holder;
}

// An icon with a short note, as the page shows its notices. A long note
// takes the width of its frame and wraps only there, rather than stand in
// a narrow column beside an empty stretch.
QWidget *notice(QWidget *parent, QStyle::StandardPixmap icon, QLabel *text)
{
    auto *picture = new common::ui::NoticePicture(icon);
    picture->setAlignment(Qt::AlignTop);
    // The caller gets the holder and not the label, so hiding it removes icon and text together.
    // The label takes the rest of the row to give its wrapped text room.
    QWidget *holder = row(parent, {picture, text}, true);
    text->setWordWrap(true);
    return holder;
}

QComboBox *comboWith(QWidget *parent, const QList<std::pair<QString, int>> &entries)
{
    // The number goes in as item data; whether the data or the position is what counts is up to
    // the code that reads the list.
    auto *combo = new QComboBox(parent);
    for (const auto &[text, data] : entries)
        combo->addItem(text, data);
    return combo;
}

// A frame around one field that goes by the frame's title.
template <typename W> W *soleField(QWidget *page, const QString &title, QGroupBox *&box)
{
    box = new QGroupBox(title, page);
    auto *layout = new QVBoxLayout(box);
    auto *field = new W(box);
    // There is no label beside the field, so a screen reader gets the frame's title as its name.
    field->setAccessibleName(title);
    layout->addWidget(field);
    return field;
}

QGroupBox *projectFrame(QWidget *page, MainPageForm &f)
{
    // Filled in by soleField through its reference parameter, since the function's return value is
    // the field.
    QGroupBox *box = nullptr;
    f.projectName = soleField<QLineEdit>(page, QStringLiteral("Project Name"), box);
    return box;
}

QGroupBox *controlUnitFrame(QWidget *page, MainPageForm &f)
{
    auto *box = new QGroupBox(QStringLiteral("Control Unit"), page);
    QFormLayout *form = formIn(box);
    f.shutdownOverride = new QCheckBox(QStringLiteral("Shutdown Override also overrides &Overspeed"), box);
    f.ackOnWarning = new QCheckBox(QStringLiteral("Warning Requires Ac&knowledge"), box);
    f.classifiable = new QCheckBox(QStringLiteral("Classifiable Pro&ject"), box);
    // Kept apart from the notice's holder because the page changes the text with each verdict,
    // while showing and hiding works on the holder.
    f.classifiableNoticeText = new QLabel;
    f.classifiableNotice = notice(box, QStyle::SP_MessageBoxWarning, f.classifiableNoticeText);
    // Stays hidden until an eligibility test finds a reason to show.
    f.classifiableNotice->setVisible(false);
    f.t44 = new QCheckBox(QStringLiteral("Disable broken wire alarm on shutdown relay (T&44)"), box);
    form->addRow(f.shutdownOverride);
    form->addRow(f.ackOnWarning);
    form->addRow(f.classifiable);
    form->addRow(f.classifiableNotice);
    form->addRow(f.t44);

    f.engineType = new QComboBox(box);
    // The list is still empty here; its entries come later from the catalogue, as those of the
    // language list come from the program state.
    common::ui::fitWidthToEntries(f.engineType);
    form->addRow(QStringLiteral("En&gine Manufacturer:"), f.engineType);
    // The data, 0 or 1, is the source number written into the setup. A stored source other than
    // these two has no entry to select.
    f.engineHours = comboWith(box, {{QStringLiteral("Local"), 0}, {QStringLiteral("Read from J1939"), 1}});
    form->addRow(QStringLiteral("Total &Engine Hours:"), f.engineHours);
    f.language = new QComboBox(box);
    common::ui::fitWidthToEntries(f.language);
    form->addRow(QStringLiteral("&Language:"), f.language);
    // The page reads this list by position, not by data, so "Communication" must stay first and
    // "Log To Printer" second.
    f.output = comboWith(box, {{QStringLiteral("Communication"), 0}, {QStringLiteral("Log To Printer"), 1}});
    f.comliId = new QLabel;
    f.comliIdChange = new QPushButton(QStringLiteral("Change..."));
    form->addRow(QStringLiteral("Port P&3:"), row(box, {f.output, f.comliId, f.comliIdChange}));
    return box;
}

QGroupBox *statusFrame(QWidget *page, MainPageForm &f)
{
    QGroupBox *box = nullptr;
    f.lastStatus = soleField<QLabel>(page, QStringLiteral("Last Status"), box);
    // Plain text keeps Qt from taking characters such as angle brackets in the status for markup.
    f.lastStatus->setTextFormat(Qt::PlainText);
    f.lastStatus->setWordWrap(true);
    f.lastStatus->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return box;
}

QGroupBox *displayFrame(QWidget *page, MainPageForm &f)
{
    auto *box = new QGroupBox(QStringLiteral("Display"), page);
    QFormLayout *form = formIn(box);
    f.lightDelay = new pagekit::NumberBox;
    f.lightDelay->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Read and set by position, so the order must match the values of the delay's Scale: minutes
    // 0, hours 1.
    f.lightDelayScale = comboWith(box, {{QStringLiteral("Minutes"), 0}, {QStringLiteral("Hours"), 1}});
    f.lightDelayLabel = new QLabel(QStringLiteral("Display Lig&ht Delay:"), box);
    // The row's field is a holder with two controls in it, so the label's shortcut key is tied to
    // the number box by hand.
    f.lightDelayLabel->setBuddy(f.lightDelay);
    form->addRow(f.lightDelayLabel, row(box, {f.lightDelay, f.lightDelayScale}));
    f.invertLcdOnAlarm = new QCheckBox(QStringLiteral("Invert Display On Alarm"), box);
    form->addRow(f.invertLcdOnAlarm);
    return box;
}

QGroupBox *operationModeFrame(QWidget *page, MainPageForm &f)
{
    QGroupBox *box = nullptr;
    f.operationMode = soleField<QComboBox>(page, QStringLiteral("Main Operation Mode"), box);
    // The mode's code is the item data, and that is what the setup stores; the position in the
    // list has no meaning.
    for (const common::codewords::CodedEntry &mode : common::codewords::operationModeList())
        f.operationMode->addItem(mode.text, mode.code);
    f.operationMode->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return box;
}

QGroupBox *passwordFrame(QWidget *page, MainPageForm &f)
{
    auto *box = new QGroupBox(QStringLiteral("Password"), page);
    auto *layout = new QVBoxLayout(box);
    f.setPassword = new QPushButton(QStringLiteral("Set password..."));
    f.passwordNotice =
        notice(box, QStyle::SP_MessageBoxInformation, new QLabel(QStringLiteral("Password is set!")));
    // Hidden until the page finds a password in the program state.
    f.passwordNotice->setVisible(false);
    layout->addWidget(row(box, {f.setPassword, f.passwordNotice}));
    return box;
}

QGroupBox *canFrame(QWidget *page, MainPageForm &f)
{
    auto *box = new QGroupBox(QStringLiteral("J1939"), page);
    auto *layout = new QVBoxLayout(box);
    f.mid = new QLabel;
    f.midChange = new QPushButton(QStringLiteral("Change..."));
    layout->addWidget(row(box, {f.mid, f.midChange}));
    f.diagnostics = new QCheckBox(QStringLiteral("Enable Diagnostic"));
    f.canDiagnosis = new QPushButton(QStringLiteral("Diagnostic..."));
    layout->addWidget(row(box, {f.diagnostics, f.canDiagnosis}));
    return box;
}

} // namespace

MainPageForm buildMainPageForm(QWidget *page)
{
    // The frame functions below fill this one structure between them, and it is returned by value;
    // copying it copies only pointers.
    MainPageForm f;
    QVBoxLayout *layout = pagekit::titledPageLayout(page, QStringLiteral("Main"));

    auto *columns = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    left->addWidget(projectFrame(page, f));
    left->addWidget(controlUnitFrame(page, f));
    left->addWidget(statusFrame(page, f));
    left->addStretch(1);
    auto *right = new QVBoxLayout;
    right->addWidget(operationModeFrame(page, f));
    right->addWidget(displayFrame(page, f));
    right->addWidget(passwordFrame(page, f));
    right->addWidget(canFrame(page, f));
    right->addStretch(1);
    // The columns share the width 3 to 2, and the stretch at the foot of each one keeps its frames
    // at the top.
    columns->addLayout(left, 3);
    columns->addLayout(right, 2);
    layout->addLayout(columns, 1);

    // Reading order: the left column first, then the right one.
    const QList<QWidget *> order{f.projectName, f.shutdownOverride, f.ackOnWarning,     f.classifiable,
                                 f.t44,         f.engineType,       f.engineHours,      f.language,
                                 f.output,      f.comliIdChange,    f.lastStatus,       f.operationMode,
                                 f.lightDelay,  f.lightDelayScale,  f.invertLcdOnAlarm, f.setPassword,
                                 f.midChange,   f.diagnostics,      f.canDiagnosis};
    // Each call links one control to the one before it, so the pairs have to be set from first to
    // last. The status label is in the chain because its text can be selected by keyboard.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    return f;
}

} // namespace settings::ui
