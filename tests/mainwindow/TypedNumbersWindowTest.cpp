// Number boxes in the whole program window, driven with the mouse and the
// keyboard: a box keeps the look of a disabled box once it was marked, and
// a whole number typed into a decimal box stays as typed when it is taken.
#include "ProgramWindowFixture.h"

#include "inputs/ui/AnalogInputPage.h"
#include "inputs/ui/InputList.h"
#include "mainwindow/PageTable.h"
#include "pagekit/Containers.h"
#include "pagekit/NumberBox.h"
#include "pagekit/Page.h"
#include "settings/ui/ServicePage.h"
#include "setup/Setup.h"

#include <QCheckBox>
#include <QPalette>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

class TypedNumbersInTheWindow : public ProgramWindowFixture {
protected:
    void SetUp() override
    {
        ProgramWindowFixture::SetUp();
        setup::Setup defaults = setup::Setup::newWithDefaults();
        for (const int i : {0, 1})
            ASSERT_TRUE(defaults.serviceSettings().SetEnabled(i, true) &&
                        defaults.serviceSettings().SetText(i, QStringLiteral("Oil")));
        // Propulsion brings the Fuel Consumption page; active analog inputs
        // of each kind bring their limit boxes.
        ASSERT_TRUE(defaults.mainSettings().SetOperationMode(2));
        ASSERT_TRUE(defaults.fuelConsumptionSettings().SetEnabled(true));
        for (const int channel : {3, 7, 12})
            ASSERT_TRUE(defaults.analogInputs().item(channel)->SetActive(true));
        ASSERT_TRUE(defaults.analogInputs().item(3)->SetAction(inputs::WarningAndAlarm));
        ASSERT_TRUE(defaults.analogInputs().item(7)->SetAction(inputs::RpmDependentAlarm));
        ASSERT_TRUE(showProject(defaults));
    }
    static void click(QWidget *widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        QCoreApplication::processEvents();
    }
};

// What tells a disabled box from a usable one: its background and its text.
void expectDisabledLook(const pagekit::NumberBox *box, const pagekit::NumberBox *plain)
{
    ASSERT_FALSE(box->isEnabled());
    ASSERT_FALSE(plain->isEnabled());
    for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Text})
        EXPECT_EQ(box->palette().color(QPalette::Disabled, role),
                  plain->palette().color(QPalette::Disabled, role))
            << "role " << int(role);
    EXPECT_NE(box->palette().color(QPalette::Disabled, QPalette::Base),
              box->palette().color(QPalette::Active, QPalette::Base))
        << "a disabled box does not look usable";
}

// Disabled while it still holds the refused text, or after it was put right.
class MarkedBoxDisabled : public TypedNumbersInTheWindow, public ::testing::WithParamInterface<bool> {};

TEST_P(MarkedBoxDisabled, LooksLikeADisabledBox)
{
    const bool putRight = GetParam();
    clickTab("SERVICE");
    const auto *service = dynamic_cast<settings::ui::ServicePage *>(window().pageAt(pagekit::Service));
    ASSERT_NE(service, nullptr);
    const settings::ui::ServicePage::Interval &marked = service->intervals().at(0);
    const settings::ui::ServicePage::Interval &plain = service->intervals().at(1);
    ASSERT_TRUE(marked.hours->isEnabled());

    const QString held = marked.hours->text();
    typeInto(marked.hours, QString::number(marked.hours->maximum() + 1, 'f', 0));
    ASSERT_TRUE(marked.hours->isMarked());
    if (putRight) {
        typeInto(marked.hours, held);
        ASSERT_FALSE(marked.hours->isMarked());
    }

    click(marked.enable);
    click(plain.enable);
    expectDisabledLook(marked.hours, plain.hours);
}

INSTANTIATE_TEST_SUITE_P(Service, MarkedBoxDisabled, ::testing::Bool(), [](const auto &info) {
    return std::string(info.param ? "PutRight" : "StillRefused");
});

// The value a box shows as a whole number in its range, so that the
// setup stays one the page may be left with.
QString wholeNumberFor(const pagekit::NumberBox *box)
{
    const double whole = std::clamp(std::round(box->value().value_or(0)), std::ceil(box->minimum()),
                                    std::floor(box->maximum()));
    return QString::number(whole, 'f', 0);
}

TEST_F(TypedNumbersInTheWindow, AWholeNumberTypedIntoADecimalBoxStaysAsTyped)
{
    QStringList walked;
    QStringList rewritten;
    const auto walkPage = [&](const char *key, int container, const QString &item) {
        clickTab(key);
        ASSERT_EQ(window().currentPage(), container)
            << key << shownMessages.join(QLatin1Char('|')).toStdString();
        for (pagekit::NumberBox *box :
             window().pageAt(container)->widget()->findChildren<pagekit::NumberBox *>()) {
            if (!box->member() || box->decimals() == 0 || !box->isVisible() || !box->isEnabled() ||
                box->isReadOnly())
                continue;
            const QString name =
                QStringLiteral("%1%2 %3").arg(QLatin1String(key), item, QLatin1String(box->member()->name));
            walked << name;
            const QString typed = wholeNumberFor(box);
            click(box);
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box, typed);
            if (box->text() != typed)
                rewritten << name + QStringLiteral(" while typing: ") + box->text();
            QTest::keyClick(box, Qt::Key_Tab);
            QCoreApplication::processEvents();
            if (box->text() != typed)
                rewritten << name + QStringLiteral(" once taken: ") + box->text();
        }
    };
    for (const mainwindow::pages::TabItem &tab : mainwindow::pages::tabItems()) {
        const int container = mainwindow::pages::containerOfTab(mainwindow::pages::tabPositionOfKey(tab.key));
        if (container != pagekit::Analog) {
            walkPage(tab.key, container, QString());
            continue;
        }
        for (const int channel : {3, 7, 12}) {
            clickTab(tab.key);
            auto *list = dynamic_cast<inputs::ui::AnalogInputPage *>(window().pageAt(container))->list();
            const QModelIndex row = list->model()->index(list->indexOfTopLevelItem(list->row(channel)), 2);
            list->scrollTo(row);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(row).center());
            QCoreApplication::processEvents();
            walkPage(tab.key, container, QStringLiteral(" AI%1").arg(channel));
        }
    }
    EXPECT_TRUE(rewritten.isEmpty()) << rewritten.join(QLatin1Char('\n')).toStdString();
    // The sensor ranges and limits of the analog inputs, the overspeed delay,
    // the battery alarm voltage, the fuel consumption's parameters.
    EXPECT_GE(walked.size(), 10) << walked.join(QLatin1Char('|')).toStdString();
}

} // namespace
