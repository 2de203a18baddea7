#pragma once

// The shipped help pages in a window of the program, so that help works
// without a web browser. Links inside the help are followed in the window;
// an address outside it (http, https, mailto) goes to the desktop's program
// for it, and a message gives the address when none starts.

#include <QDialog>
#include <QUrl>

class QTextBrowser;

namespace common::ui {

class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget *parent = nullptr);

    // Shows the page (a local file, with its anchor as the fragment).
    void showPage(const QUrl &page);
    QTextBrowser *browser() const { return m_browser; }

    // The one help window of the program: made on first use, kept while it
    // is open, closed with the window it belongs to.
    static HelpWindow &instance(QWidget *parent);
    // The one help window when it is open, else nullptr.
    static HelpWindow *openInstance();

private:
    void followLink(const QUrl &link);

    QTextBrowser *m_browser = nullptr;
};

} // namespace common::ui
