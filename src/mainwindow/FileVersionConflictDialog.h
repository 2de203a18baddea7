#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;

namespace mainwindow {

// Tells the user that a project file was written by a newer version than the
// one installed, and offers the maker's web site.
class FileVersionConflictDialog : public QDialog {
    Q_OBJECT
public:
    using WebSiteOpener = std::function<void()>;

    // openWebSite: what the web button does; the maker's site by default.
    explicit FileVersionConflictDialog(QWidget *parent = nullptr, WebSiteOpener openWebSite = {});

    // The notice text.
    void init(const QString &message);

private:
    // Named "message", "webNote", "webButton" and "closeButton".
    QLabel *m_message = nullptr;
    QLabel *m_webNote = nullptr;
    QPushButton *m_webButton = nullptr;
    QPushButton *m_closeButton = nullptr;
    WebSiteOpener m_openWebSite;
};

} // namespace mainwindow
