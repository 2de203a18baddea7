#pragma once

// The editor of the information window's lines: a monospace box of at most
// 8 lines of at most 38 characters, as the unit's window shows them. Typed
// and pasted text goes through the unit's filter; an edit that the filter
// refuses, or that would not fit the window, is refused whole with a beep
// and the editor keeps its text.

#include <QPlainTextEdit>

#include <functional>

namespace settings::ui {

class InfoPageEditor : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit InfoPageEditor(QWidget *parent = nullptr);

    // The lines joined by CR LF, as the setup keeps them.
    QString lines() const;
    // Shows lines joined by CR LF; emits nothing.
    void setLines(const QString &lines);

    // Called for every refused key or paste.
    void setBeep(std::function<void()> beep) { m_beep = std::move(beep); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The user changed the lines.
    void linesEdited();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    void onTextChanged();
    void refuse();
    void insertFiltered(const QString &text);

    std::function<void()> m_beep;
    // The text the editor holds as the lines: the last accepted edit or the
    // lines last shown.
    QString m_accepted;
};

} // namespace settings::ui
