/*
 * Fakes of the prompter and the document opener that record every call in public vectors for tests
 * to inspect. Answers to yes/no and choice questions are queued beforehand with answerYes,
 * answerNo and answerChoice, and are used first in, first out. With the queue empty, ask returns
 * false and choose returns the last index. clear resets the records and the queued answers
 * together.
 */
#pragma once
// Recording fakes of the platform seams.
#include "core/DocumentOpener.h"
#include "core/Prompter.h"

#include <QString>
#include <QStringList>
#include <QUrl>
#include <deque>
#include <vector>

namespace velmora::test {

struct RecordedPrompt {
    PromptKind kind;
    QString text;
    QString title;
    // Set by ask and choose, left false by show.
    bool asked = false; // a Yes/No question
};

// Records every message; questions take queued answers (No when none left).
class RecordingPrompter : public Prompter {
public:
    void show(PromptKind kind, const QString& text, const QString& title = QString()) override
    {
        prompts.push_back({kind, text, title, false});
    }
    bool ask(PromptKind kind, const QString& text) override
    {
        prompts.push_back({kind, text, QString(), true});
        if (answers.empty())
            return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // Takes the next queued choice (the last choice, the cancel, when none).
    int choose(PromptKind kind, const QString& text, const QStringList& choices) override
    {
        prompts.push_back({kind, text, QString(), true});
        offered.push_back(choices);
        if (choiceAnswers.empty())
            return static_cast<int>(choices.size()) - 1;
        const int answer = choiceAnswers.front();
        choiceAnswers.pop_front();
        return answer;
    }
    void answerChoice(int index) { choiceAnswers.push_back(index); }
    void answerYes() { answers.push_back(true); }
    void answerNo() { answers.push_back(false); }
    std::vector<QString> texts() const
    {
        std::vector<QString> result;
        for (const auto& p : prompts)
            result.push_back(p.text);
        return result;
    }
    void clear()
    {
        prompts.clear();
        answers.clear();
        choiceAnswers.clear();
        offered.clear();
    }

    std::vector<RecordedPrompt> prompts;
    std::deque<bool> answers;
    std::deque<int> choiceAnswers;
    // Kept in call order. Its indexes do not match prompts, which also records show and ask calls.
    std::vector<QStringList> offered; // the choices of each choose()
};

class RecordingOpener : public DocumentOpener {
public:
    bool openDocument(const QUrl& url) override
    {
        opened.push_back(url);
        // Always reports success and opens nothing.
        return true;
    }
    std::vector<QUrl> opened;
};

} // namespace velmora::test
