/*
 * Runs one transfer on a worker thread and shows its course. The first show event queues
 * startTransfer, which gathers the input on the dialog's thread and starts the worker; the run
 * then reports through Bridge, which posts each call back to the dialog. The worker leaves its
 * result in m_outcome, and its finished signal leads to transferEnded, which decodes or records
 * the setup, adds the summary and calls endWith. m_busy guards the ways to close the dialog in
 * between. The setup and the type must be set before the dialog is shown.
 */
#include "TransferDialog.h"

#include "PasswordPrompts.h"
#include "StepPicture.h"
#include "common/DebugTrace.h"
#include "common/Messages.h"
#include "common/ProgramInfo.h"
#include "common/ui/NoticePicture.h"
#include "setup/Setup.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <atomic>
#include <chrono>
#include <future>

namespace unitlink::ui {

namespace {

constexpr int kBlinkMs = 400;
constexpr int kTouchPromptMessage = 405;
constexpr int kDecodeFailedMessage = 406;
const QColor kBlinkColour(255, 0, 0);

const char *const kStepCaptions[kTransferSteps] = {"Opening Communication Port", "Connecting to Control Unit",
                                                   "Transmitting/Receiving Data...", "Verifying Data...",
                                                   "Completing"};

} // namespace

// The run's way into the dialog: every call is carried over to the dialog's
// thread. Calls that need an answer wait for it, but give up once the
// dialog is going away, so the run can always end.
class TransferDialog::Bridge : public TransferReporter {
public:
    explicit Bridge(TransferDialog *dialog) : m_dialog(dialog) {}

    // Both flags are written on the dialog's thread and read on the worker's, hence atomic. cancel
    // is the user's wish and leaves the dialog alive to answer questions; abandoned means that
    // nobody will answer any more.
    std::atomic<bool> cancel{false};
    std::atomic<bool> abandoned{false};

    void showStep(int step, StepState state, const QString &reason) override
    {
        post([=](TransferDialog *d) { d->showStep(step, state, reason); });
    }
    void appendLine(const QString &line) override
    {
        post([=](TransferDialog *d) { d->appendLine(line); });
    }
    void completeLine(const QString &tail) override
    {
        post([=](TransferDialog *d) { d->completeLine(tail); });
    }
    void blockProgress(int done, int total) override
    {
        // The maximum is set first because QProgressBar ignores a value outside its range: with
        // the initial maximum of 100, block 150 of 200 would not be shown if the value came first.
        post([=](TransferDialog *d) {
            d->m_progress->setMaximum(total);
            d->m_progress->setValue(done);
        });
    }
    void trace(const QString &line) override
    {
        post([=](TransferDialog *) { common::trace::trace(line); });
    }
    bool cancelRequested() const override { return cancel || abandoned; }
    int showMessage(int id, std::uint32_t style) override
    {
        return ask<int>([=](TransferDialog *) { return common::messages::showMessage(id, style); },
                        common::messages::Ok);
    }
    int askPassword(const QString &stored, const QString &prompt) override
    {
        // The fallback 2 is the prompt's answer for "cancelled", so a run whose dialog is going
        // away sees a refused password and not an accepted one.
        return ask<int>(
            [=](TransferDialog *d) {
                return d->m_hooks.askPassword ? d->m_hooks.askPassword(d, stored, prompt)
                                              : askUnitPassword(d, stored, prompt, true);
            },
            2);
    }
    void showTouchPrompt(bool shown) override
    {
        post([=](TransferDialog *d) { d->showTouchPrompt(shown); });
    }

private:
    // Returns at once; f runs later on the dialog's thread, in the order of posting. The functor
    // must hold copies of its arguments, since the caller's references may be gone by then. Calls
    // still queued when the dialog is destroyed are dropped.
    template <typename F> void post(F f)
    {
        TransferDialog *d = m_dialog;
        QMetaObject::invokeMethod(
            d, [d, f] { f(d); }, Qt::QueuedConnection);
    }
    // Only for the worker thread: on the dialog's own thread the wait would hold up the very event
    // loop that has to run f. The wait wakes every 20 ms to look at abandoned. The promise is
    // shared, so an answer that comes after the fallback was returned still has a valid place to
    // go.
    template <typename T, typename F> T ask(F f, T fallback)
    {
        auto answer = std::make_shared<std::promise<T>>();
        std::future<T> future = answer->get_future();
        post([answer, f](TransferDialog *d) { answer->set_value(f(d)); });
        while (future.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
            if (abandoned)
                return fallback;
        return future.get();
    }

    TransferDialog *m_dialog;
};

TransferDialog::TransferDialog(QWidget *owner, Hooks hooks) : QDialog(owner), m_hooks(std::move(hooks))
{
    if (owner)
        setWindowIcon(owner->windowIcon());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto *steps = new QGridLayout;
    for (int i = 0; i < kTransferSteps; ++i) {
        m_pictures[i] = new StepPicture(this);
        m_pictures[i]->setObjectName(QStringLiteral("picCheck%1").arg(i));
        m_captions[i] = new QLabel(QString::fromLatin1(kStepCaptions[i]), this);
        m_captions[i]->setObjectName(QStringLiteral("actionLabel%1").arg(i));
        m_reasons[i] = new QLabel(this);
        m_reasons[i]->setObjectName(QStringLiteral("reasonLabel%1").arg(i));
        m_reasons[i]->setForegroundRole(QPalette::PlaceholderText);
        steps->addWidget(m_pictures[i], i, 0);
        steps->addWidget(m_captions[i], i, 1);
        steps->addWidget(m_reasons[i], i, 2);
    }
    steps->setColumnStretch(2, 1);

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("proComm"));
    m_progress->setValue(0);

    m_touchPicture = new common::ui::NoticePicture(QStyle::SP_MessageBoxWarning, this);
    m_touchPicture->setObjectName(QStringLiteral("picCommTouch"));
    m_touchPrompt =
        new QLabel(tr("Do not press any buttons on Control Unit while setup is being transmitted!"), this);
    m_touchPrompt->setObjectName(QStringLiteral("commTouchLabel"));
    m_touchPrompt->setWordWrap(true);
    auto *touch = new QHBoxLayout;
    touch->addWidget(m_touchPicture);
    touch->addWidget(m_touchPrompt, 1);
    // The prompt's text and picture stay hidden until the run asks for them; showTouchPrompt then
    // replaces the text with message 405.
    m_touchPicture->hide();
    m_touchPrompt->hide();
    m_blink = new QTimer(this);
    m_blink->setInterval(kBlinkMs);
    connect(m_blink, &QTimer::timeout, this, &TransferDialog::blink);

    m_summary = new QPlainTextEdit(this);
    m_summary->setObjectName(QStringLiteral("commSummaryView"));
    m_summary->setReadOnly(true);
    m_summary->setMinimumHeight(fontMetrics().height() * 10);

    m_waitNotice = new QLabel(tr("Please wait for communication to end..."), this);
    m_waitNotice->setObjectName(QStringLiteral("commLabel"));
    m_waitNotice->hide();

    m_buttons = new QDialogButtonBox(this);
    m_button = m_buttons->addButton(tr("Cancel"), QDialogButtonBox::AcceptRole);
    m_button->setObjectName(QStringLiteral("okButton"));
    m_button->setDefault(true);
    connect(m_button, &QPushButton::clicked, this, &TransferDialog::buttonClicked);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(steps);
    layout->addWidget(m_progress);
    layout->addLayout(touch);
    layout->addWidget(m_summary, 1);
    layout->addWidget(m_waitNotice);
    layout->addWidget(m_buttons);
    // Comes last because it writes into the caption label of the data step, which must exist by
    // then.
    setCommType(Transmit);
}

// The worker uses the bridge and writes m_outcome, so it must have ended before the members go.
// Setting abandoned first is what lets it end: this thread blocks in wait() and can't answer a
// question the run may be asking, and ask() would otherwise wait forever.
TransferDialog::~TransferDialog()
{
    if (m_worker && m_worker->isRunning()) {
        m_bridge->abandoned = true;
        m_worker->wait();
    }
}

// Starts the transcript afresh, so lines written earlier are lost. The dialog keeps only the
// pointer; the setup must outlive the transfer.
void TransferDialog::setSkvObject(setup::Setup *project)
{
    m_setup = project;
    m_transcript.reset(versionLine(common::program::version(), setup::Setup::version()));
    showTranscript();
}

void TransferDialog::setCommType(int type)
{
    m_kind = type == Receive ? Receive : Transmit;
    const QString caption = m_kind == Receive ? tr("Receiving Data...") : tr("Transmitting Data...");
    setWindowTitle(caption);
    m_captions[DataStep]->setText(caption);
    m_helpTopic = m_kind == Receive ? 18 : 19;
}

// The step counts from 0; at() throws std::out_of_range for a step outside the table, a negative
// one included.
std::optional<StepState> TransferDialog::stepState(int step) const
{
    return m_pictures.at(std::size_t(step))->state();
}

QString TransferDialog::stepReason(int step) const
{
    return m_reasons.at(std::size_t(step))->text();
}

QString TransferDialog::buttonText() const
{
    return m_button->text();
}

// Tests isHidden() and not isVisible(), which would also be false whenever the dialog itself is
// not on screen.
bool TransferDialog::waitNoticeShown() const
{
    return !m_waitNotice->isHidden();
}

bool TransferDialog::touchPromptShown() const
{
    return !m_touchPrompt->isHidden();
}

void TransferDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A dialog gets a show event each time it is shown again; the flag keeps a later one from
    // starting a second transfer.
    if (m_started)
        return;
    m_started = true;
    // Queued, so the dialog is on screen before the unit is talked to.
    QTimer::singleShot(0, this, &TransferDialog::startTransfer);
}

void TransferDialog::closeEvent(QCloseEvent *event)
{
    if (m_busy)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void TransferDialog::accept()
{
    if (!m_busy)
        QDialog::accept();
}

void TransferDialog::reject()
{
    // Escape while the transfer runs asks to cancel, as the button does.
    if (m_busy)
        buttonClicked();
    else
        QDialog::reject();
}

void TransferDialog::buttonClicked()
{
    if (!m_busy) {
        QDialog::accept();
        return;
    }
    // Only asks: the dialog stays open and busy until the run notices the flag and ends. The
    // bridge exists here because startTransfer creates it right after setting m_busy, before
    // events are handled again.
    m_waitNotice->show();
    m_bridge->cancel = true;
}

void TransferDialog::setBusy(bool busy)
{
    // Going busy changes no text, as the button reads "Cancel" from the constructor on.
    m_busy = busy;
    if (!busy) {
        m_button->setText(tr("OK"));
        m_waitNotice->hide();
    }
}

void TransferDialog::startTransfer()
{
    m_success = false;
    // Without a setup no worker is created; the dialog ends as failed and its button turns to
    // "OK".
    if (!m_setup)
        return endWith(false);
    setBusy(true);
    m_bridge = std::make_unique<Bridge>(this);
    const TransferOptions options = m_hooks.options;
    Bridge &bridge = *m_bridge;
    if (m_kind == Receive) {
        m_worker.reset(
            QThread::create([this, options, &bridge] { m_outcome = runReceive(bridge, options); }));
    } else {
        TransmitInput input;
        input.image = m_setup->encodeImage();
        // Debug mode writes the image of the newest firmware into any unit.
        if (!options.debugMode)
            input.imageFirmware = m_setup->targetFirmware();
        // Called before the worker exists, so the unit is not talked to until the hook has
        // returned.
        if (m_hooks.saveImageForDebug)
            m_hooks.saveImageForDebug(this, input.image);
        const auto main = m_setup->mainSettings();
        input.setupPassword = main.Password();
        input.noDiagnose = m_noDiagnose;
        const auto service = m_setup->serviceSettings();
        input.overwriteCounters = service.OverwriteCounters();
        // Stops at the shorter of the two lists: with 8 services and room for 6, entries 0 to 5
        // are filled. An entry is true for an enabled service whose counter is not to be reset;
        // enabled with a reset gives false.
        for (int i = 0; i < service.count() && i < int(input.keepNextService.size()); ++i)
            input.keepNextService[std::size_t(i)] = service.Enabled(i) && !service.ResetCounter(i);
        // The input and options are captured by value, so the worker never reads the setup or the
        // hooks. The bridge is captured by reference and lives in m_bridge until after the worker
        // has ended.
        m_worker.reset(QThread::create(
            [this, options, &bridge, input] { m_outcome = runTransmit(bridge, options, input); }));
    }
    connect(m_worker.get(), &QThread::finished, this, &TransferDialog::transferEnded);
    m_worker->start();
}

void TransferDialog::transferEnded()
{
    // The finished signal is sent from the worker just before the thread really ends; after wait()
    // m_outcome can be read without a lock. The run's posted calls were queued before this one, so
    // its last lines are already in the transcript.
    m_worker->wait();
    // Done for each outcome, since a run that failed midway may have left the prompt blinking.
    showTouchPrompt(false);
    // Saved once the run has closed the port, so no file dialog keeps the
    // line open.
    if (m_kind == Receive && m_hooks.saveImageForDebug && !m_outcome.image.empty())
        m_hooks.saveImageForDebug(this, m_outcome.image);
    if (!m_outcome.success)
        return endWith(false);
    if (m_kind == Receive) {
        // A failed decode changes nothing in the setup.
        if (const common::Status decoded = m_setup->decodeImage(m_outcome.image, m_outcome.unitVersion);
            !decoded) {
            common::messages::showMessage(
                kDecodeFailedMessage, common::messages::Critical | common::messages::OkOnly, decoded.error());
            return endWith(false);
        }
    } else {
        m_setup->recordTransfer(m_outcome.unitVersion, true);
    }
    // Follows the decode or the record, so the summary describes the setup as the transfer left
    // it.
    m_transcript.append(setupSummaryLines(*m_setup, m_outcome.unitVersion, m_hooks.catalogue));
    m_transcript.append(serviceEnabledLines(*m_setup, m_outcome.serviceEnabled));
    showTranscript();
    endWith(true);
}

void TransferDialog::endWith(bool success)
{
    // The result is stored and busy cleared before the queued accept() runs, because accept() does
    // nothing while m_busy is set.
    m_success = success;
    m_ended = true;
    setBusy(false);
    if (m_hooks.closeWhenEnded)
        QTimer::singleShot(0, this, &TransferDialog::accept);
}

// The step must lie in 0 to kTransferSteps - 1, as it is not checked here. The caption is bold
// only while its step works, and leaving the Failed state clears the reason.
void TransferDialog::showStep(int step, StepState state, const QString &reason)
{
    m_pictures[std::size_t(step)]->setState(state);
    QFont font = m_captions[std::size_t(step)]->font();
    font.setBold(state == StepState::Working);
    m_captions[std::size_t(step)]->setFont(font);
    m_reasons[std::size_t(step)]->setText(state == StepState::Failed ? reason : QString());
}

void TransferDialog::appendLine(const QString &line)
{
    m_transcript.append(line);
    showTranscript();
}

void TransferDialog::completeLine(const QString &tail)
{
    m_transcript.completeLast(tail);
    showTranscript();
}

void TransferDialog::showTranscript()
{
    // Replacing the whole text resets the view to its top, so the cursor is moved to the end to
    // keep the newest line in sight.
    m_summary->setPlainText(m_transcript.lines().join(QLatin1Char('\n')));
    m_summary->moveCursor(QTextCursor::End);
}

void TransferDialog::showTouchPrompt(bool shown)
{
    if (shown) {
        m_touchPrompt->setText(common::messages::getMessageText(kTouchPromptMessage));
        m_summary->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_blink->start();
    } else {
        m_blink->stop();
        m_summary->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        // Drops the colour that blink() set, so the next prompt doesn't start in red.
        m_touchPrompt->setPalette(QPalette());
    }
    m_touchPicture->setVisible(shown);
    m_touchPrompt->setVisible(shown);
}

// Each tick swaps the text colour: normal turns red, anything else turns normal. At 400 ms a tick,
// a full cycle takes 800 ms. The normal colour is read from the dialog's palette, as the label's
// own holds the colour of the last tick.
void TransferDialog::blink()
{
    QPalette p = m_touchPrompt->palette();
    const QColor normal = palette().color(QPalette::ButtonText);
    p.setColor(QPalette::WindowText, p.color(QPalette::WindowText) == normal ? kBlinkColour : normal);
    m_touchPrompt->setPalette(p);
}

} // namespace unitlink::ui
