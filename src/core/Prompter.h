#pragma once
// Message boxes: a plain box (application title, OK) and typed dialogs.
// The program uses MessageBoxPrompter; tests use a recording fake.
#include <QString>
#include <QStringList>

namespace velmora {

enum class PromptKind { Plain, Information, Warning, Error, Confirmation };

class Prompter {
public:
    virtual ~Prompter() = default;

    // One OK button. An empty title means the kind's usual title.
    virtual void show(PromptKind kind, const QString& text, const QString& title = QString()) = 0;

    // Yes and No buttons; true only for Yes. The kind chooses the icon.
    virtual bool ask(PromptKind kind, const QString& text) = 0;

    // One button per choice, the last one also taken by Esc and the close
    // box; the index of the choice made.
    virtual int choose(PromptKind kind, const QString& text, const QStringList& choices) = 0;

    void message(const QString& text) { show(PromptKind::Plain, text); }
    void info(const QString& text) { show(PromptKind::Information, text); }
    void warning(const QString& text) { show(PromptKind::Warning, text); }
    void error(const QString& text) { show(PromptKind::Error, text); }
};

} // namespace velmora
