#pragma once

// The transfer dialog: one setup transfer with the unit, receive or
// transmit, shown modally over the main window. Five steps with their state
// pictures, a progress bar, the transcript and summary box and one button
// that reads "Cancel" while the transfer runs and "OK" after it.
//
// The transfer starts once, right after the dialog is first shown. Its link
// work runs on a worker thread, so the window repaints and Cancel works
// while the unit talks; a Cancel is honoured between steps and blocks, and
// while writing between two write requests. The setup is touched only on
// the window's thread: encoded before a transmit starts, decoded after a
// receive has read and verified its image. The dialog cannot be closed
// while the transfer runs.

#include "link/TransferRun.h"
#include "link/TransferTranscript.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QDialogButtonBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QThread;
class QTimer;
namespace common {
class Catalogue;
}
namespace setup {
class Setup;
}

namespace unitlink::ui {

class StepPicture;

// What the dialog reaches outside itself; tests shorten and answer it.
struct TransferDialogHooks {
    TransferOptions options;
    // The password prompt loop over the dialog: 1 accepted, 2 cancelled,
    // 0 three wrong tries (askUnitPassword over the dialog when empty).
    std::function<int(QWidget *owner, const QString &stored, const QString &prompt)> askPassword;
    // For the engine maker's name in the summary.
    const common::Catalogue *catalogue = nullptr;
    // Debug mode: gets the image a receive read (also when it then failed
    // to verify) and the image a transmit encoded, before the write plan
    // touches it; empty outside debug mode.
    std::function<void(QWidget *owner, const setup::SetupImage &image)> saveImageForDebug;
    // Closes the dialog once the transfer has ended, as if OK was pressed:
    // on a platform that shows no windows nobody can press it.
    bool closeWhenEnded = false;
};

class TransferDialog : public QDialog {
    Q_OBJECT
public:
    using Hooks = TransferDialogHooks;
    enum CommType : int { Transmit = 0, Receive = 1 };

    explicit TransferDialog(QWidget *owner, Hooks hooks = {});
    ~TransferDialog() override;

    // The setup a receive fills or a transmit writes; writes the version line.
    void setSkvObject(setup::Setup *project);
    // 1 receive, anything else transmit: captions and help topic.
    void setCommType(int type);
    // A transmit writes only the setup part of the image.
    void setNoDiagnose(bool on) { m_noDiagnose = on; }
    bool noDiagnose() const { return m_noDiagnose; }
    // True only when the transfer ran through, verified and was not cancelled.
    bool success() const { return m_success; }
    bool isBusy() const { return m_busy; }
    // The transfer has run and ended, successfully or not.
    bool hasEnded() const { return m_ended; }
    int helpTopic() const { return m_helpTopic; }

    // What the user sees, for tests and screenshots.
    std::optional<StepState> stepState(int step) const;
    QString stepReason(int step) const;
    QString transcriptText() const { return m_transcript.text(); }
    QString buttonText() const;
    bool waitNoticeShown() const;
    bool touchPromptShown() const;

public slots:
    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    class Bridge;
    friend class Bridge;

    void startTransfer();
    void transferEnded();
    void setBusy(bool busy);
    void buttonClicked();
    void showStep(int step, StepState state, const QString &reason);
    void appendLine(const QString &line);
    void completeLine(const QString &tail);
    void showTranscript();
    void showTouchPrompt(bool shown);
    void blink();
    void endWith(bool success);

    Hooks m_hooks;
    setup::Setup *m_setup = nullptr;
    CommType m_kind = Transmit;
    bool m_noDiagnose = false;
    bool m_success = false;
    bool m_busy = false;
    bool m_started = false;
    bool m_ended = false;
    int m_helpTopic = 19;
    Transcript m_transcript;
    TransferOutcome m_outcome;
    std::unique_ptr<Bridge> m_bridge;
    std::unique_ptr<QThread> m_worker;

    std::array<StepPicture *, kTransferSteps> m_pictures{};
    std::array<QLabel *, kTransferSteps> m_captions{};
    std::array<QLabel *, kTransferSteps> m_reasons{};
    QProgressBar *m_progress = nullptr;
    QPlainTextEdit *m_summary = nullptr;
    QLabel *m_waitNotice = nullptr;
    QLabel *m_touchPicture = nullptr;
    QLabel *m_touchPrompt = nullptr;
    QTimer *m_blink = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
    QPushButton *m_button = nullptr;
};

} // namespace unitlink::ui
