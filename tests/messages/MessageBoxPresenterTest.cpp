// The QMessageBox presenter: every message style the program uses becomes
// the right box, and boxes never wait where nobody can answer them.
#include "common/ui/MessageBoxPresenter.h"
#include "common/Messages.h"
#include "common/ui/MessageLibraryCheck.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QSet>

#include <gtest/gtest.h>

#include <vector>

namespace {

using Buttons = QList<QMessageBox::StandardButton>;

// The buttons of a box; their order on screen follows the platform's layout.
QSet<QMessageBox::StandardButton> buttonsOf(const QMessageBox &box)
{
    QSet<QMessageBox::StandardButton> result;
    // A button that is not a standard one would come back as NoButton and show up as an extra
    // entry, so comparing the sets also catches buttons that do not belong.
    for (QAbstractButton *button : box.buttons())
        result << box.standardButton(button);
    return result;
}

TEST(MessageBoxPresenter, BuildsTheBoxOfEveryStyleTheProgramUses)
{
    // A style number and the box it must produce.
    struct Case {
        std::uint32_t style;
        Buttons buttons;
        QMessageBox::Icon icon;
        QMessageBox::StandardButton defaultButton;
        QMessageBox::StandardButton escapeButton;
    };
    // As an escape button in the table, this means that the row makes no statement about it and
    // the check is skipped.
    const QMessageBox::StandardButton none = QMessageBox::NoButton;
    // A style is a sum of parts. The lowest part, 0 to 5, picks the buttons; 16, 32, 48 or 64
    // picks the icon; 256 or 512 moves the default to the second or third button. 65536 changes
    // nothing that is checked here. So 65828 is 65536 + 256 + 32 + 4: Yes and No with a question
    // icon, and No as the default.
    const Case cases[] = {
        {16, {QMessageBox::Ok}, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok},
        {33,
         {QMessageBox::Ok, QMessageBox::Cancel},
         QMessageBox::Question,
         QMessageBox::Ok,
         QMessageBox::Cancel},
        {35,
         {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel},
         QMessageBox::Question,
         QMessageBox::Yes,
         QMessageBox::Cancel},
        {36, {QMessageBox::Yes, QMessageBox::No}, QMessageBox::Question, QMessageBox::Yes, none},
        {48, {QMessageBox::Ok}, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok},
        {64, {QMessageBox::Ok}, QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok},
        {292, {QMessageBox::Yes, QMessageBox::No}, QMessageBox::Question, QMessageBox::No, none},
        {324, {QMessageBox::Yes, QMessageBox::No}, QMessageBox::Information, QMessageBox::No, none},
        {65552, {QMessageBox::Ok}, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok},
        {65569,
         {QMessageBox::Ok, QMessageBox::Cancel},
         QMessageBox::Question,
         QMessageBox::Ok,
         QMessageBox::Cancel},
        {65572, {QMessageBox::Yes, QMessageBox::No}, QMessageBox::Question, QMessageBox::Yes, none},
        {65584, {QMessageBox::Ok}, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok},
        {65600, {QMessageBox::Ok}, QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok},
        {65828, {QMessageBox::Yes, QMessageBox::No}, QMessageBox::Question, QMessageBox::No, none},
        // Styles nobody uses today still get their buttons.
        {2,
         {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore},
         QMessageBox::NoIcon,
         QMessageBox::Abort,
         none},
        {5 | 256,
         {QMessageBox::Retry, QMessageBox::Cancel},
         QMessageBox::NoIcon,
         QMessageBox::Cancel,
         QMessageBox::Cancel},
        {3 | 512,
         {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel},
         QMessageBox::NoIcon,
         QMessageBox::Cancel,
         QMessageBox::Cancel},
        // A default button the box does not have leaves the first one.
        {0 | 256, {QMessageBox::Ok}, QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok},
    };
    for (const Case &c : cases) {
        // The tags stand for a file name or other argument that happens to look like markup.
        const auto box = common::ui::buildMessageBox(QStringLiteral("<b>a.pwf3</b>\nline two"), c.style);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Parvel R3")) << c.style;
        EXPECT_EQ(box->text(), QStringLiteral("<b>a.pwf3</b>\nline two")) << c.style;
        // With Qt's automatic format the tags could be taken as markup and vanish from the text;
        // as plain text they appear as written.
        EXPECT_EQ(box->textFormat(), Qt::PlainText) << c.style;
        EXPECT_EQ(buttonsOf(*box), QSet<QMessageBox::StandardButton>(c.buttons.begin(), c.buttons.end()))
            << c.style;
        EXPECT_EQ(box->icon(), c.icon) << c.style;
        ASSERT_NE(box->defaultButton(), nullptr) << c.style;
        EXPECT_EQ(box->standardButton(box->defaultButton()), c.defaultButton) << c.style;
        // The Yes/No and Abort/Retry/Ignore rows have no Cancel button and leave this open.
        if (c.escapeButton != none) {
            ASSERT_NE(box->escapeButton(), nullptr) << c.style;
            EXPECT_EQ(box->standardButton(box->escapeButton()), c.escapeButton) << c.style;
        }
    }
}

TEST(MessageBoxPresenter, ShowsTheReasonAsDetailAndAnotherTitleWhenGiven)
{
    const auto plain = common::ui::buildMessageBox(QStringLiteral("Text"), common::messages::OkOnly);
    EXPECT_EQ(plain->windowTitle(), QStringLiteral("Parvel R3"));
    EXPECT_TRUE(plain->detailedText().isEmpty());
    // The extras hold the detail first and the title second. Without them, as above, the program's
    // name is the title and there is no detail.
    const auto detailed =
        common::ui::buildMessageBox(QStringLiteral("Text"), common::messages::OkOnly, nullptr,
                                    {QStringLiteral("line 3: Member x"), QStringLiteral("Other")});
    // The detail stays out of the main text, which remains the message alone.
    EXPECT_EQ(detailed->text(), QStringLiteral("Text"));
    EXPECT_EQ(detailed->detailedText(), QStringLiteral("line 3: Member x"));
    EXPECT_EQ(detailed->windowTitle(), QStringLiteral("Other"));
}

TEST(MessageBoxPresenter, BoxesStandOverTheOpenDialogElseOverTheMainWindow)
{
    QWidget main;
    main.setWindowIcon(QIcon(QPixmap(16, 16)));
    // Declared after the window, so the guard is destroyed before the window it refers to.
    const common::SeamGuard boxesOver = common::ui::messageBoxMainWindowSeam().install(&main);
    main.show();
    EXPECT_EQ(common::ui::messageBoxParent(), &main);
    const auto box = common::ui::buildMessageBox(QStringLiteral("Text"), common::messages::OkOnly,
                                                 common::ui::messageBoxParent());
    EXPECT_EQ(box->parentWidget(), &main);

    QDialog dialog(&main);
    // Has to be set before show(), because Qt applies a changed modality only when a window is
    // next shown.
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    EXPECT_EQ(common::ui::messageBoxParent(), &dialog);
    dialog.hide();
    // The choice is made anew at each call: once the dialog is hidden, the main window serves
    // again without any reset.
    EXPECT_EQ(common::ui::messageBoxParent(), &main);

    // A main window that is not shown (printing or transmitting from the
    // command line) is no place for a box.
    main.hide();
    // Only rules out the hidden window and leaves open what is returned instead.
    EXPECT_NE(common::ui::messageBoxParent(), &main);
}

TEST(MessageBoxPresenter, MapsButtonsToTheirCodes)
{
    // The codes 1 to 7 are the answers showMessage hands to its callers. A button outside these
    // seven, such as Close, gives 0.
    const QList<QPair<QMessageBox::StandardButton, int>> cases = {
        {QMessageBox::Ok, 1},     {QMessageBox::Cancel, 2}, {QMessageBox::Abort, 3}, {QMessageBox::Retry, 4},
        {QMessageBox::Ignore, 5}, {QMessageBox::Yes, 6},    {QMessageBox::No, 7},    {QMessageBox::Close, 0},
    };
    for (const auto &[button, code] : cases)
        EXPECT_EQ(common::ui::buttonCode(button), code) << button;
}

TEST(MessageBoxPresenter, AnswersUnattendedBoxesWithTheAnswerThatChangesNothing)
{
    // Cancel wins wherever the box has it, otherwise No, and Abort for Abort/Retry/Ignore. A box
    // with nothing but OK answers Ok. The default button plays no part: 36 has Yes as its default
    // and is still answered with No.
    const QList<QPair<std::uint32_t, int>> cases = {
        {16, common::messages::Ok},     {64, common::messages::Ok},   {33, common::messages::Cancel},
        {35, common::messages::Cancel}, {36, common::messages::No},   {292, common::messages::No},
        {65828, common::messages::No},  {2, common::messages::Abort}, {5, common::messages::Cancel},
    };
    for (const auto &[style, answer] : cases)
        EXPECT_EQ(common::ui::unattendedAnswer(style), answer) << style;

    // The tests run on the offscreen platform: the real presenter answers
    // at once instead of waiting.
    ASSERT_TRUE(common::ui::isUnattendedPlatform());
    EXPECT_EQ(common::ui::showMessageBox(QStringLiteral("Transmit?"), 65828), common::messages::No);
}

TEST(MessageBoxPresenter, InstalledPresenterServesShowMessage)
{
    // The presenter stays installed for as long as this guard lives, here until the end of the
    // test.
    const common::SeamGuard presenter = common::ui::installMessageBoxPresenter();
    // A fixed text needs no message library, so this covers just the way from the message
    // functions to the real presenter. The style is 35, for which the unattended answer is Cancel.
    EXPECT_EQ(common::messages::showFixedMessage(QStringLiteral("Save?"),
                                                 common::messages::YesNoCancel | common::messages::Question),
              common::messages::Cancel);
}

TEST(MessageLibraryCheck, ExplainsAMissingLibraryAndReportsFailure)
{
    // The test program's folder holds no message library.
    std::vector<std::pair<QString, std::uint32_t>> shown;
    QString detail;
    // This recorder takes the extras as a third parameter, since the reason for the failure
    // travels there and not in the text.
    const common::SeamGuard presenter = common::messages::messageBoxPresenterSeam().install(
        [&](const QString &text, std::uint32_t style, const common::messages::MessageBoxExtras &extras) {
            shown.emplace_back(text, style);
            detail = extras.detail;
            return common::messages::Ok;
        });
    // The function reports the failure and returns. Although the text announces the end of the
    // program, leaving is up to the caller.
    EXPECT_FALSE(common::ui::loadMessageLibraryOrExplain());
    // The reason stands beside the fixed text.
    EXPECT_TRUE(detail.contains(QStringLiteral("libSKVLAN3.so"))) << qPrintable(detail);
    EXPECT_FALSE(common::messages::isMessageLibraryLoaded());
    // Exactly one box, and checked with ASSERT because the lines below read its entry.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].second, static_cast<std::uint32_t>(common::messages::Critical));
    EXPECT_EQ(shown[0].first, common::ui::missingMessageLibraryText());
    // The wording is also compared with a literal, since the check above would pass with any text
    // the function returns. The folder in it is that of the running program, so it differs from
    // one installation to the next.
    EXPECT_EQ(shown[0].first,
              QStringLiteral(
                  "Language component libSKVLAN3.so could not be loaded. Parvel R3 need this library to run. "
                  "Please make sure this library is located in the program folder ") +
                  QCoreApplication::applicationDirPath() + QStringLiteral("!\n\nParvel R3 will now exit."));
}

} // namespace
