#pragma once

// One line per control for the engine pages: a number box or check box
// tied to a member of one of the setup's settings objects, named by its
// accessor pair. Whole-number members take the box's value rounded; a
// value the member cannot hold is refused by the setup and reported by
// the binder.

#include "pagekit/Binder.h"
#include "pagekit/NumberBox.h"
#include "setup/Setup.h"

#include <QAbstractButton>

#include <cmath>
#include <type_traits>

namespace settings::ui::bindings {

// A settings object of the setup by both its accessors: the handle with
// setters that an edit writes through, and the read-only view that showing
// a const setup reads.
template <typename H, typename V> struct Object {
    H (setup::Setup::*edit)();
    V (setup::Setup::*read)() const;
};

template <typename A> A fromBox(double value)
{
    if constexpr (std::is_integral_v<A>)
        return A(std::llround(value));
    else
        return A(value);
}

template <typename H, typename V, typename G, typename T, typename A>
pagekit::Binder::Binding &number(pagekit::Binder &binder, pagekit::NumberBox *box, Object<H, V> object,
                                 T (G::*get)() const, common::Status (H::*set)(A))
{
    return binder.number(
        box, [=](const setup::Setup &s) { return double(((s.*object.read)().*get)()); },
        [=](setup::Setup &s, double v) {
            H h = (s.*object.edit)();
            return (h.*set)(fromBox<A>(v));
        });
}

// A member indexed by pickup, interval or the like.
template <typename H, typename V, typename G, typename T, typename A>
pagekit::Binder::Binding &number(pagekit::Binder &binder, pagekit::NumberBox *box, Object<H, V> object,
                                 T (G::*get)(int) const, common::Status (H::*set)(int, A), int index)
{
    return binder.number(
        box, [=](const setup::Setup &s) { return double(((s.*object.read)().*get)(index)); },
        [=](setup::Setup &s, double v) {
            H h = (s.*object.edit)();
            return (h.*set)(index, fromBox<A>(v));
        });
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
