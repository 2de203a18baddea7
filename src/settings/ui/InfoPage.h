#pragma once

// The Information page: the text of the unit's information window, a
// header line (the engine name the slave panel shows, then the rest of the
// line) and the window's lines, with loading and saving of template files.
// Every edit is written into the setup at once.

#include "pagekit/Page.h"
#include "settings/InfoTemplate.h"

#include <QObject>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace pagekit {
class PageHost;
}

namespace settings::ui {

class InfoPageEditor;

class InfoPage : public QObject, public pagekit::Page {
    Q_OBJECT
public:
    explicit InfoPage(pagekit::PageHost &host);
    ~InfoPage() override;

    QWidget *widget() override;
    common::Status setDefaults(setup::Setup &project) override;
    common::Status showSetup(setup::Setup &project) override;

    void loadTemplate();
    void saveTemplate();

    struct Form {
        QLineEdit *name = nullptr;
        QLineEdit *rest = nullptr;
        InfoPageEditor *window = nullptr;
        QPushButton *load = nullptr;
        QPushButton *save = nullptr;
    };
    const Form &form() const { return m_form; }

private:
    void buildForm();
    void showText(const QString &text);
    void storeInfoText();
    infowindow::InfoText shownText() const;

    pagekit::PageHost &m_host;
    std::unique_ptr<QWidget> m_widget;
    Form m_form;
    bool m_restInUse = false;
};

} // namespace settings::ui
