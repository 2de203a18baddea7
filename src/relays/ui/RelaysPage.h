#pragma once

// The Relays page: the relay lists of the terminal card and of the optional
// relay card. An entry gets its function through the relay function picker
// (Add, Space, Enter, a double click), loses it by Remove or Delete, and is
// copied or moved by drag and drop within and between the two lists. The
// rows are kept by the row builder of the relays Core, which the report shares.
// A new setup brings the entries' defaults itself (the relay card's 14 free
// entries, the terminal card's K7 and K9 in use).

#include "pagekit/Page.h"
#include "relays/RelayRow.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QPushButton;
class QTreeWidgetItem;

namespace pagekit {
class ItemBinder;
class PageHost;
} // namespace pagekit

namespace relays::ui {

class RelayListWidget;
class RelayPickerDialog;

class RelaysPage : public QObject, public pagekit::Page {
    Q_OBJECT
public:
    explicit RelaysPage(pagekit::PageHost &host);
    ~RelaysPage() override;

    QWidget *widget() override;
    common::Status showSetup(setup::Setup &project) override;
    void clear() override;
    common::Status refresh(setup::Setup &project) override;

    // Both lists from the inputs and speed relays behind their entries.
    void refreshRelayLists();
    // Relay-card rows 12 to 14 ghosted while the expansion card's analog
    // inputs use their terminals.
    void updateSharedRelayEntries();

    // Opens the picker for the row (none: the entry on view).
    void editRelayFunction(relays::Card card, QTreeWidgetItem *row = nullptr);
    // The picker's choice, written into the entry on view.
    void relaySelected(bool terminalCard);
    void clearRelayEntry(relays::Card card);

    RelayListWidget *list(relays::Card card) const;
    QPushButton *addButton(relays::Card card) const;
    QPushButton *removeButton(relays::Card card) const;
    const QList<relays::RelayRow> &rows(relays::Card card) const;

    // Shows the picker; modal by default. Tests answer it instead.
    using PickerRunner = std::function<void(RelayPickerDialog &picker)>;
    void setPickerRunner(PickerRunner runner) { m_runPicker = std::move(runner); }
    // The picker the page shows, while one exists.
    RelayPickerDialog *picker() const;
    // Releases the picker (after a choice, and when the program ends).
    void releasePicker();

private:
    struct Side;
    Side &side(relays::Card card) const;
    void buildWidget();
    void connectSide(relays::Card card);
    void render(relays::Card card);
    void bindButtons(relays::Card card);
    // The entry on view of the card's list and its key; none when no row is.
    std::optional<setup::Relay> entryOnView(relays::Card card) const;
    QString keyOnView(relays::Card card) const;
    std::optional<setup::Relay> entryOf(relays::Card card, const QString &key) const;
    void onDeleteKey(relays::Card card);
    void onEditKey(relays::Card card);
    void onActivated(relays::Card card, QTreeWidgetItem *row);
    void onDropped(relays::Card targetCard, const QString &sourceKey, const RelayListWidget *source,
                   QTreeWidgetItem *target, Qt::KeyboardModifiers modifiers);
    QString labelOf(relays::Card card, const QString &key) const;
    void report(const common::Status &status);
    setup::Setup &project() const;

    pagekit::PageHost &m_host;
    std::unique_ptr<QWidget> m_widget;
    std::unique_ptr<Side> m_terminal;
    std::unique_ptr<Side> m_relayCard;
    QPointer<RelayPickerDialog> m_picker;
    PickerRunner m_runPicker;
};

} // namespace relays::ui
