#pragma once

// The controls of the Main page and their layout. The page class gives them
// their behaviour; tests reach the controls through this form.

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace pagekit {
class NumberBox;
}

namespace settings::ui {

struct MainPageForm {
    // Project Name
    QLineEdit *projectName = nullptr;

    // Control Unit
    QCheckBox *shutdownOverride = nullptr;
    QCheckBox *ackOnWarning = nullptr;
    QCheckBox *classifiable = nullptr;
    // Shown beside the Classifiable box while the project is not eligible.
    QWidget *classifiableNotice = nullptr;
    QLabel *classifiableNoticeText = nullptr;
    QCheckBox *t44 = nullptr;
    QComboBox *engineType = nullptr;
    QComboBox *engineHours = nullptr;
    QComboBox *language = nullptr;
    QComboBox *output = nullptr;
    QLabel *comliId = nullptr;
    QPushButton *comliIdChange = nullptr;

    // Last Status: wraps instead of cutting the line short; selectable, so
    // that it can be copied.
    QLabel *lastStatus = nullptr;

    // Display
    QLabel *lightDelayLabel = nullptr;
    pagekit::NumberBox *lightDelay = nullptr;
    QComboBox *lightDelayScale = nullptr;
    QCheckBox *invertLcdOnAlarm = nullptr;

    // Main Operation Mode
    QComboBox *operationMode = nullptr;

    // Password
    QPushButton *setPassword = nullptr;
    QWidget *passwordNotice = nullptr;

    // J1939
    QLabel *mid = nullptr;
    QPushButton *midChange = nullptr;
    QCheckBox *diagnostics = nullptr;
    QPushButton *canDiagnosis = nullptr;
};

// Builds the page's controls inside `page` (which gets its layout) and
// returns them. The fixed list entries are in place; the engine makers and
// the display languages are filled later.
MainPageForm buildMainPageForm(QWidget *page);

} // namespace settings::ui
