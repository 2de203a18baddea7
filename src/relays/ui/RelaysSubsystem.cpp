/*
 * Describes the relays subsystem: its page factory and its shut-down step share one static
 * pointer, which the factory sets and the shut-down step reads.
 */
#include "RelaysSubsystem.h"

#include "RelaysPage.h"
#include "pagekit/Containers.h"

#include <QPointer>

namespace relays::ui {

namespace {

// The Relays page of this run, for the shut-down step.
QPointer<RelaysPage> &relaysPage()
{
    static QPointer<RelaysPage> page;
    return page;
}

} // namespace

pagekit::Subsystem subsystem()
{
    pagekit::Subsystem s;
    s.name = QStringLiteral("relays");
    s.pages.append({pagekit::Relays,
                    [](pagekit::PageHost &host) {
                        auto page = std::make_unique<RelaysPage>(host);
                        relaysPage() = page.get();
                        return std::unique_ptr<pagekit::Page>(std::move(page));
                    },
                    pagekit::PageFactory::Build::OnFirstView});
    s.shutdown = [] {
        // Null if the page was never viewed or is already destroyed, as QPointer clears itself;
        // nothing is released then.
        if (RelaysPage *page = relaysPage())
            page->releasePicker();
    };
    return s;
}

} // namespace relays::ui
