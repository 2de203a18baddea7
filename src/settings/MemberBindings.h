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

namespace settings::bindings {

template <typename H> using Object = H (setup::Setup::*)() const;

template <typename A> A fromBox(double value)
{
    if constexpr (std::is_integral_v<A>)
        return A(std::llround(value));
    else
        return A(value);
}

template <typename H, typename T, typename A>
pagekit::Binder::Binding &number(pagekit::Binder &binder, pagekit::NumberBox *box, Object<H> object,
                                 T (H::*get)() const, common::Status (H::*set)(A))
{
    return binder.number(
        box, [=](const setup::Setup &s) { return double(((s.*object)().*get)()); },
        [=](setup::Setup &s, double v) {
            H h = (s.*object)();
            return (h.*set)(fromBox<A>(v));
        });
}

// A member indexed by pickup, interval or the like.
template <typename H, typename T, typename A>
pagekit::Binder::Binding &number(pagekit::Binder &binder, pagekit::NumberBox *box, Object<H> object,
                                 T (H::*get)(int) const, common::Status (H::*set)(int, A), int index)
{
    return binder.number(
        box, [=](const setup::Setup &s) { return double(((s.*object)().*get)(index)); },
        [=](setup::Setup &s, double v) {
            H h = (s.*object)();
            return (h.*set)(index, fromBox<A>(v));
        });
}

template <typename H>
pagekit::Binder::Binding &check(pagekit::Binder &binder, QAbstractButton *box, Object<H> object,
                                bool (H::*get)() const, common::Status (H::*set)(bool))
{
    return binder.check(
        box, [=](const setup::Setup &s) { return ((s.*object)().*get)(); },
        [=](setup::Setup &s, bool v) {
            H h = (s.*object)();
            return (h.*set)(v);
        });
}

} // namespace settings::bindings
