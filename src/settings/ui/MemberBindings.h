#pragma once

// One line per control for the engine pages: a number box tied to a
// member of the member table, or a check box tied to a member of one of
// the setup's settings objects by its accessor pair. A value the member
// cannot hold is refused by the setup and reported by the binder.

#include "NumberBoxWidth.h"
#include "pagekit/Binder.h"
#include "pagekit/NumberBox.h"
#include "setup/Setup.h"

#include <QAbstractButton>

namespace settings::ui::bindings {

// A settings object of the setup by both its accessors: the handle with
// setters that an edit writes through, and the read-only view that showing
// a const setup reads.
template <typename H, typename V> struct Object {
    H (setup::Setup::*edit)();
    V (setup::Setup::*read)() const;
};

// A number box shaped by its member (limits, step, decimals, scale) and
// as wide as the member's numbers.
template <typename E>
pagekit::Binder::Binding &member(pagekit::Binder &binder, pagekit::NumberBox *box, E which, int index = 0)
{
    pagekit::Binder::Binding &binding = binder.bind(box, which, index);
    fitWidthToRange(box);
    return binding;
}

template <typename H, typename V, typename G>
pagekit::Binder::Binding &check(pagekit::Binder &binder, QAbstractButton *box, Object<H, V> object,
                                bool (G::*get)() const, common::Status (H::*set)(bool))
{
    return binder.check(
        box, [=](const setup::Setup &s) { return ((s.*object.read)().*get)(); },
        [=](setup::Setup &s, bool v) {
            H h = (s.*object.edit)();
            return (h.*set)(v);
        });
}

} // namespace settings::ui::bindings
