#pragma once

// The setup's keyed collections. Items are found by the key "*" followed by
// their number ("*7"), by the number's text ("7"), or by the number itself;
// enumeration visits them in collection order. Add returns the new item; an
// Add for a number that is already there makes that item anew (blank, with
// the given terminal or name) and returns it, so that a default routine can
// run on a setup whose collections already hold their entries.

#include "Handles.h"

#include <optional>

namespace setup {

namespace detail {

class CollectionBase {
public:
    CollectionBase(Setup *setup, Group group) : m_setup(setup), m_group(group) {}

    int count() const;
    // Number of the item at a position (0-based), 0 when there is none.
    int numberAt(int position) const;
    bool contains(int number) const;
    // Number named by a key ("*7" or "7"), 0 when the key names none.
    static int numberOfKey(const QString &key);

protected:
    // Creates (or makes anew) the item; the reason names what was refused.
    common::Status addItem(int number, const std::vector<std::pair<int, Value>> &creation);
    Setup *setup() const { return m_setup; }
    Group group() const { return m_group; }

private:
    Setup *m_setup;
    Group m_group;
};

} // namespace detail

template <typename H> class Collection : public detail::CollectionBase {
public:
    using CollectionBase::CollectionBase;

    std::optional<H> item(int number) const
    {
        if (!contains(number))
            return std::nullopt;
        return make(number);
    }
    std::optional<H> item(const QString &key) const { return item(numberOfKey(key)); }

    class iterator {
    public:
        iterator(const Collection *c, int position) : m_c(c), m_position(position) {}
        H operator*() const { return m_c->make(m_c->numberAt(m_position)); }
        iterator &operator++()
        {
            ++m_position;
            return *this;
        }
        bool operator==(const iterator &o) const { return m_position == o.m_position; }

    private:
        const Collection *m_c;
        int m_position;
    };
    iterator begin() const { return iterator(this, 0); }
    iterator end() const { return iterator(this, count()); }

protected:
    common::Result<H> added(int number, const std::vector<std::pair<int, Value>> &creation)
    {
        const common::Status s = addItem(number, creation);
        if (!s)
            return common::Result<H>::fail(s.error());
        return common::Result<H>::ok(make(number));
    }
    H make(int number) const
    {
        if constexpr (std::is_base_of_v<RelayView, H>)
            return H(setup(), group(), number);
        else
            return H(setup(), number);
    }
};

class SwitchInputs : public Collection<SwitchInput> {
public:
    using Collection::Collection;
    common::Result<SwitchInput> add(int channel, const QString &terminal)
    {
        return added(channel, {{int(SwitchInputMember::Terminal), Value(terminal)}});
    }
};

class AnalogInputs : public Collection<AnalogInput> {
public:
    using Collection::Collection;
    common::Result<AnalogInput> add(int channel, const QString &terminal)
    {
        return added(channel, {{int(AnalogInputMember::Terminal), Value(terminal)}});
    }
};

class AdditionalSwitchInputs : public Collection<AdditionalSwitchInput> {
public:
    using Collection::Collection;
    common::Result<AdditionalSwitchInput> add(int number, int terminal)
    {
        return added(number, {{int(AdditionalSwitchInputMember::Terminal), Value(qint64(terminal))}});
    }
};

class SpeedRelays : public Collection<SpeedRelay> {
public:
    using Collection::Collection;
    common::Result<SpeedRelay> add(int number, const QString &name)
    {
        return added(number, {{int(SpeedRelayMember::Name), Value(name)}});
    }
};

class Relays : public Collection<Relay> {
public:
    using Collection::Collection;
    common::Result<Relay> add(int number, const QString &text, const QString &name)
    {
        return added(number, {{int(RelayMember::Text), Value(text)}, {int(RelayMember::Name), Value(name)}});
    }
};

class SPNAlarms : public Collection<SPNAlarm> {
public:
    using Collection::Collection;
    common::Result<SPNAlarm> add(int number) { return added(number, {}); }
};

// What a const Setup hands out: the same collections, read only.
using SwitchInputsView = Collection<SwitchInputView>;
using AnalogInputsView = Collection<AnalogInputView>;
using AdditionalSwitchInputsView = Collection<AdditionalSwitchInputView>;
using SpeedRelaysView = Collection<SpeedRelayView>;
using RelaysView = Collection<RelayView>;
using SPNAlarmsView = Collection<SPNAlarmView>;

} // namespace setup
