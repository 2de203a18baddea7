#pragma once

#include "pagekit/Containers.h"

#include <QString>

#include <array>

// The pages of the main window: the tab-bar items in their order, the page
// container each one shows, and the help topics. The fuel-consumption page
// comes last in the tab bar but has the container before the SPN alarms.
namespace mainwindow::pages {

using pagekit::Container;
using pagekit::kNoPage;
using pagekit::kPageCount;
using enum pagekit::Container;

struct TabItem {
    const char *key;
    const char *caption; // "&" marks the access key
};

// Tab items by tab position. "FUEL" (position 13) is only in the bar while
// the operation mode is Propulsion.
const std::array<TabItem, kPageCount> &tabItems();

// Container shown for a tab position and back (positions 12 and 13 swap).
int containerOfTab(int tabPosition);
int tabOfContainer(int container);
int tabPositionOfKey(const QString &key); // -1 when unknown

// Help topic that the help key opens while the page is on view; 0 when the
// page leaves the topic of the page before it.
int helpTopic(int container);

// A page routine in a fixed sequence, with the step number that an error
// report names.
struct PageStep {
    int container;
    int step;
};

// Order in which a new setup gets its defaults, and in which a setup is shown.
const std::array<PageStep, kPageCount> &defaultOrder();
const std::array<PageStep, kPageCount> &showOrder();

} // namespace mainwindow::pages
