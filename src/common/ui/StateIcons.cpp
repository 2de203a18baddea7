/*
 * Builds the state icons by laying base pictures over each other, and spells the keys they are
 * looked up by. StateIconBases::drawn() supplies the coloured bases and their grey twins;
 * StateIcons::build() copies them into source lists, adds the composed steps there, and fills the
 * finished lists from those, each stage reading what earlier ones appended. stateIcons() keeps one
 * set for the whole run. Only the spelling ties a state to its picture, so switchIconKey() and
 * analogIconKey() must form keys exactly as the builders do.
 */
#include "StateIcons.h"

#include "StateIconPictures.h"

#include <array>

namespace common::ui {

namespace {

// The twin's key is the picture's key plus "X", the ending that greySuffix() and the key functions
// rely on.
void addWithTwin(StateImageList &list, const QString &key, const QImage &picture)
{
    list.append(key, picture);
    list.append(key + "X", common::ui::stateicons::greyTwin(picture));
}

// Gives the ending an overlay needs to match its base: "NCX" yields "X", so it is combined with
// "ALARMX". Pass the bare base name; a composed key such as "NCX_ALARM" no longer ends in "X" and
// would pick the coloured overlay.
QString greySuffix(const QString &family)
{
    return family.endsWith('X') ? QStringLiteral("X") : QString();
}

// Appends over(base, overlay) of `source` to `target` under `key`; a step
// whose pictures are missing adds nothing.
void appendComposed(StateImageList &target, const QString &key, const StateImageList &source,
                    const QString &base, const QString &overlay)
{
    target.append(key, source.compose(base, overlay));
}

void appendCopy(StateImageList &target, const StateImageList &source, const QString &key)
{
    target.append(key, source.picture(key));
}

const std::array<const char *, 3> kSwitchActions = {"ALARM", "SHUTDOWN", "WARNING"};
// These words become parts of keys. A new one also needs its own step in
// buildAnalogIntermediates() and a case in analogIconKey().
const std::array<const char *, 6> kAnalogActions = {"ALARM",         "SHUTDOWN",         "WARNING",
                                                    "WARNING_ALARM", "WARNING_SHUTDOWN", "2SETPOINTS"};
const std::array<const char *, 2> kDirections = {"ABOVE", "BELOW"};

// Source and target are the same list, so that buildSwitchIcons() can find "NC_ALARM" there and
// lay the run dot over it.
void buildSwitchIntermediates(StateIcons &icons)
{
    for (const char *base : {"NC", "NCX", "NO", "NOX"}) {
        const QString x = greySuffix(base);
        for (const char *action : kSwitchActions)
            appendComposed(icons.digitalSource, QString(base) + "_" + action, icons.digitalSource, base,
                           action + x);
    }
}

void buildSwitchIcons(StateIcons &icons)
{
    for (const char *base : {"NC", "NO", "NCX", "NOX"}) {
        const QString x = greySuffix(base);
        for (const char *action : kSwitchActions)
            appendComposed(icons.digital, QString(base) + "_" + action, icons.digitalSource, base,
                           action + x);
        // For "NCX" and "ALARM" this lays "RUNX" over the intermediate "NCX_ALARM" and stores
        // "NCX_ALARM_RUN". With the three icons without a dot, each base gives six icons, 24 in
        // all.
        for (const char *action : kSwitchActions) {
            const QString withAction = QString(base) + "_" + action;
            appendComposed(icons.digital, withAction + "_RUN", icons.digitalSource, withAction, "RUN" + x);
        }
    }
}

void buildAnalogIntermediates(StateIcons &icons)
{
    StateImageList &src = icons.analogSource;
    for (const QString &family : {QStringLiteral("ANALOG"), QStringLiteral("ANALOGX")}) {
        const QString x = greySuffix(family);
        const QString f = family + "_";
        appendComposed(src, f + "ALARM", src, family, "ALARM" + x);
        appendComposed(src, f + "SHUTDOWN", src, family, "SHUTDOWN" + x);
        appendComposed(src, f + "WARNING", src, family, "WARNING" + x);
        // The combined actions start from the picture that already has the bell or cross, so they
        // must follow those steps, and they use the middle mark because the corner is taken.
        appendComposed(src, f + "WARNING_ALARM", src, f + "ALARM", "WARNING2" + x);
        appendComposed(src, f + "WARNING_SHUTDOWN", src, f + "SHUTDOWN", "WARNING2" + x);
        appendComposed(src, f + "2SETPOINTS", src, family, "2SETPOINTS" + x);
        // Directions go on last, once all six action pictures exist. "ANALOGX_WARNING_ALARM_BELOW"
        // is thus ANALOGX, then ALARMX, WARNING2X and BELOWX.
        for (const char *action : kAnalogActions)
            for (const char *direction : kDirections)
                appendComposed(src, f + action + "_" + direction, src, f + action, direction + x);
    }
}

// Each family gets its plain picture, 12 action and direction pairs, and the same 13 again with
// the run dot: 26 icons, 52 for both. An action without a direction, such as "ANALOG_ALARM", stays
// in the source list, as analogIconKey() never asks for it.
void buildAnalogIcons(StateIcons &icons)
{
    const StateImageList &src = icons.analogSource;
    for (const QString &family : {QStringLiteral("ANALOG"), QStringLiteral("ANALOGX")}) {
        const QString x = greySuffix(family);
        appendCopy(icons.analog, src, family);
        for (const char *action : kAnalogActions)
            for (const char *direction : kDirections)
                appendCopy(icons.analog, src, family + "_" + action + "_" + direction);
        appendComposed(icons.analog, family + "_RUN", src, family, "RUN" + x);
        for (const char *action : kAnalogActions)
            for (const char *direction : kDirections) {
                const QString key = family + "_" + action + "_" + direction;
                appendComposed(icons.analog, key + "_RUN", src, key, "RUN" + x);
            }
    }
}

// Copies from the finished digital and analog lists, so it must run after both are filled. The
// relay list takes neither run dot icons nor the combined warnings, and it already holds its own
// base pictures, which build() put there.
void buildRelayIcons(StateIcons &icons)
{
    for (const char *base : {"NC", "NO", "NCX", "NOX"})
        for (const char *action : {"WARNING", "ALARM", "SHUTDOWN"})
            appendCopy(icons.relay, icons.digital, QString(base) + "_" + action);
    for (const QString &family : {QStringLiteral("ANALOG"), QStringLiteral("ANALOGX")})
        for (const char *action : {"WARNING", "ALARM", "SHUTDOWN", "2SETPOINTS"})
            for (const char *direction : kDirections)
                appendCopy(icons.relay, icons.analog, family + "_" + action + "_" + direction);
    appendCopy(icons.relay, icons.analog, "ANALOGX");
    appendCopy(icons.relay, icons.analog, "ANALOG");
}

void buildRunDetectionIcons(StateIcons &icons)
{
    // Positions in a StateImageList count from 1, hence the inclusive end. Switch keys begin with
    // "N" and analog keys with "A", so the two lists can be joined without a clash.
    for (const StateImageList *list : {&icons.digital, &icons.analog})
        for (int position = 1; position <= list->count(); ++position)
            icons.additionalRunDetect.append(list->key(position), list->picture(position));
}

} // namespace

StateIconBases StateIconBases::drawn()
{
    using common::ui::stateicons::drawBasePicture;
    StateIconBases bases;
    for (const char *key : {"NC", "NO", "ALARM", "SHUTDOWN", "WARNING", "RUN"})
        addWithTwin(bases.digital, key, drawBasePicture(key));
    for (const char *key :
         {"ANALOG", "ALARM", "SHUTDOWN", "WARNING", "WARNING2", "RUN", "ABOVE", "BELOW", "2SETPOINTS"})
        addWithTwin(bases.analog, key, drawBasePicture(key));
    // The relay bases do not go through addWithTwin(): only "RELAY" gets a grey twin, and the
    // centred "BELL" drawing is stored under the key "ALARM".
    const QImage relay = drawBasePicture("RELAY");
    bases.relay.append("EVENT", drawBasePicture("EVENT"));
    bases.relay.append("ALARM", drawBasePicture("BELL"));
    bases.relay.append("RELAY", relay);
    bases.relay.append("RELAYX", common::ui::stateicons::greyTwin(relay));
    return bases;
}

StateIcons StateIcons::build(const StateIconBases &bases)
{
    StateIcons icons;
    icons.digitalSource = bases.digital;
    icons.analogSource = bases.analog;
    icons.relay = bases.relay;
    // The order matters: intermediates before the icons made from them, and the relay and run
    // detection lists last, since they copy from the finished digital and analog lists.
    buildSwitchIntermediates(icons);
    buildSwitchIcons(icons);
    buildAnalogIntermediates(icons);
    buildAnalogIcons(icons);
    buildRelayIcons(icons);
    buildRunDetectionIcons(icons);
    return icons;
}

const StateIcons &stateIcons()
{
    // Built on the first call and kept until the program ends, so the reference stays valid and
    // later calls cost no drawing.
    static const StateIcons icons = StateIcons::build();
    return icons;
}

// The "X" belongs to the base and so comes before the action: an inactive, normally open warning
// with run detection is "NOX_WARNING_RUN".
QString switchIconKey(bool normallyOpen, SwitchIconAction action, bool runDetection, bool active)
{
    QString key = normallyOpen ? QStringLiteral("NO") : QStringLiteral("NC");
    if (!active)
        key += 'X';
    switch (action) {
    case SwitchIconAction::Alarm:
        key += "_ALARM";
        break;
    case SwitchIconAction::Shutdown:
        key += "_SHUTDOWN";
        break;
    case SwitchIconAction::Warning:
        key += "_WARNING";
        break;
    }
    if (runDetection)
        key += "_RUN";
    return key;
}

QString analogIconKey(AnalogIconAction action, bool below, bool runDetection, bool active)
{
    QString key = active ? QStringLiteral("ANALOG") : QStringLiteral("ANALOGX");
    const char *word = nullptr;
    switch (action) {
    case AnalogIconAction::None:
        break;
    case AnalogIconAction::Alarm:
        word = "_ALARM";
        break;
    case AnalogIconAction::Shutdown:
        word = "_SHUTDOWN";
        break;
    case AnalogIconAction::Warning:
        word = "_WARNING";
        break;
    case AnalogIconAction::WarningAlarm:
        word = "_WARNING_ALARM";
        break;
    case AnalogIconAction::WarningShutdown:
        word = "_WARNING_SHUTDOWN";
        break;
    case AnalogIconAction::RpmDependent:
        word = "_2SETPOINTS";
        break;
    }
    // Without an action there is no direction either, and `below` is ignored: the key is "ANALOG"
    // or "ANALOGX", with "_RUN" if asked. With one, an inactive WarningShutdown below its limit
    // gives "ANALOGX_WARNING_SHUTDOWN_BELOW".
    if (word) {
        key += word;
        key += below ? "_BELOW" : "_ABOVE";
    }
    if (runDetection)
        key += "_RUN";
    return key;
}

} // namespace common::ui
