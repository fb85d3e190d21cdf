#pragma once
#include "core/Prompter.h"

namespace velmora {

// QMessageBox prompts, owned by the active window.
class MessageBoxPrompter : public Prompter {
public:
    void show(PromptKind kind, const QString& text, const QString& title = QString()) override;
    bool ask(PromptKind kind, const QString& text) override;
    int choose(PromptKind kind, const QString& text, const QStringList& choices) override;
};

} // namespace velmora
