#pragma once

// A transfer reporter for runs called straight from a test, on its own
// thread: it records steps, lines and messages, answers password prompts
// from a list and asks for a cancel once a given number of words moved or
// where the test says.

#include "link/TransferRun.h"
#include "link/TransferTranscript.h"

#include <QList>
#include <QMap>
#include <QStringList>

#include <atomic>
#include <functional>
#include <optional>

class FakeTransferReporter : public unitlink::TransferReporter {
public:
    struct Step {
        int step;
        unitlink::StepState state;
        QString reason;
    };

    void showStep(int step, unitlink::StepState state, const QString &reason) override
    {
        steps.append({step, state, reason});
        last[step] = state;
        if (onStep)
            onStep(step, state);
    }
    void appendLine(const QString &line) override { transcript.append(line); }
    void completeLine(const QString &tail) override { transcript.completeLast(tail); }
    void blockProgress(int done, int) override
    {
        if (cancelAfterWords >= 0 && done >= cancelAfterWords)
            cancel = true;
    }
    void trace(const QString &line) override { traces << line; }
    bool cancelRequested() const override { return cancel; }
    int showMessage(int id, std::uint32_t) override
    {
        messages << id;
        return 1;
    }
    int askPassword(const QString &stored, const QString &prompt) override
    {
        prompts << prompt;
        storedAsked << stored;
        return passwordAnswers.isEmpty() ? 2 : passwordAnswers.takeFirst();
    }
    void showTouchPrompt(bool shown) override { touchPrompt << shown; }

    // The state a step ended in; none when it was not reached.
    std::optional<unitlink::StepState> stateOf(int step) const
    {
        return last.contains(step) ? std::optional(last.value(step)) : std::nullopt;
    }
    QString reasonOf(int step) const
    {
        for (auto it = steps.crbegin(); it != steps.crend(); ++it)
            if (it->step == step)
                return it->reason;
        return QString();
    }

    QList<Step> steps;
    QMap<int, unitlink::StepState> last;
    unitlink::Transcript transcript;
    QStringList traces;
    QList<int> messages;
    QStringList prompts;
    QStringList storedAsked;
    QList<int> passwordAnswers;
    QList<bool> touchPrompt;
    int cancelAfterWords = -1;
    std::atomic<bool> cancel{false};
    // Called on every step shown, on the run's thread: a test changes the
    // unit or asks for a cancel at a given point of the run.
    std::function<void(int step, unitlink::StepState state)> onStep;
};
