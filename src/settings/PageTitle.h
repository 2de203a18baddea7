#pragma once

// The bold title at the top left of a settings page: the page kit's, which
// every page shares.

#include "pagekit/Page.h"

namespace settings {

using pagekit::titledPageLayout;

} // namespace settings
