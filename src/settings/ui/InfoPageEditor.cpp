#include "InfoPageEditor.h"

#include "settings/InfoTemplate.h"
#include "setup/UnitText.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>

namespace settings::ui {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

bool fitsWindow(const QString &plain)
{
    const QStringList lines = plain.split(QLatin1Char('\n'));
    if (lines.size() > infowindow::kMaxLines)
        return false;
    for (const QString &line : lines) {
        if (line.size() > infowindow::kLineWidth || !setup::unittext::filtered(line))
            return false;
    }
    return true;
}

} // namespace

InfoPageEditor::InfoPageEditor(QWidget *parent) : QPlainTextEdit(parent)
{
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setLineWrapMode(NoWrap);
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QPlainTextEdit::textChanged, this, &InfoPageEditor::onTextChanged);
}

QString InfoPageEditor::lines() const
{
    return toPlainText().split(QLatin1Char('\n')).join(kCrLf);
}

void InfoPageEditor::setLines(const QString &lines)
{
    QString plain = lines;
    plain.replace(kCrLf, QStringLiteral("\n"));
    // The text is accepted as the editor will hold it (a lone CR becomes a
    // line break, a no-break space a space) before it is shown, so that the
    // change it causes is known for the editor's own and is no edit; a text
    // that does not fit the window is shown as it was stored.
    QTextDocument shown;
    shown.setPlainText(plain);
    m_accepted = shown.toPlainText();
    setPlainText(plain);
}

QSize InfoPageEditor::sizeHint() const
{
    // The unit's window: 38 characters by 8 lines, and the frame around them.
    const QFontMetrics metrics(font());
    const int frame = 2 * (frameWidth() + int(document()->documentMargin())) + contentsMargins().left() +
                      contentsMargins().right();
    return {metrics.horizontalAdvance(QString(infowindow::kLineWidth + 1, QLatin1Char('W'))) + frame,
            metrics.lineSpacing() * infowindow::kMaxLines + frame + metrics.descent()};
}

QSize InfoPageEditor::minimumSizeHint() const
{
    return sizeHint();
}

void InfoPageEditor::refuse()
{
    if (m_beep)
        m_beep();
}

void InfoPageEditor::insertFiltered(const QString &text)
{
    const std::optional<QString> shown = setup::unittext::filtered(text);
    if (!shown) {
        refuse();
        return;
    }
    insertPlainText(*shown);
}

void InfoPageEditor::keyPressEvent(QKeyEvent *event)
{
    const QString typed = event->text();
    const bool printable = !typed.isEmpty() && typed.at(0).isPrint() &&
                           !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
    if (printable) {
        insertFiltered(typed);
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void InfoPageEditor::insertFromMimeData(const QMimeData *source)
{
    if (!source->hasText())
        return;
    QString text = source->text();
    text.replace(kCrLf, QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList parts = text.split(QLatin1Char('\n'));
    for (QString &part : parts) {
        const std::optional<QString> shown = setup::unittext::filtered(part);
        if (!shown) {
            refuse();
            return;
        }
        part = *shown;
    }
    insertPlainText(parts.join(QLatin1Char('\n')));
}

void InfoPageEditor::onTextChanged()
{
    // The editor's own text (shown lines, or the accepted text put back)
    // equals the accepted text.
    const QString plain = toPlainText();
    if (plain == m_accepted)
        return;
    if (!fitsWindow(plain)) {
        const int cursor = std::min<int>(textCursor().position(), int(m_accepted.size()));
        setPlainText(m_accepted);
        QTextCursor back = textCursor();
        back.setPosition(std::min<int>(cursor, int(m_accepted.size())));
        setTextCursor(back);
        refuse();
        return;
    }
    m_accepted = plain;
    emit linesEdited();
}

} // namespace settings::ui
