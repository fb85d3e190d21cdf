/*
 * Implements the Prompter with modal QMessageBox dialogs parented to the active window. Each of
 * show, ask and choose first checks unattendedEndRunning(). While an unattended close runs, the
 * text goes to reportUnattended() and a fixed answer comes back without any box being opened.
 * Otherwise the kind picks the icon and the default title. CR line breaks are turned into newlines
 * before the text is shown.
 */
#include "platform/MessageBoxPrompter.h"

#include "platform/UnattendedEnd.h"

#include <QCoreApplication>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace velmora {

namespace {

QMessageBox::Icon iconFor(PromptKind kind)
{
    switch (kind) {
    case PromptKind::Plain: return QMessageBox::NoIcon;
    case PromptKind::Information: return QMessageBox::Information;
    case PromptKind::Warning: return QMessageBox::Warning;
    case PromptKind::Error: return QMessageBox::Critical;
    case PromptKind::Confirmation: return QMessageBox::Question;
    }
    // Reached only for a value outside the listed kinds, which the switch does not cover.
    return QMessageBox::NoIcon;
}

QString titleFor(PromptKind kind)
{
    switch (kind) {
    // A Plain prompt carries the application's display name as its title. The other kinds carry a
    // translated word for their kind.
    case PromptKind::Plain: return QApplication::applicationDisplayName();
    case PromptKind::Information: return QCoreApplication::translate("velmora::MessageBoxPrompter", "Информация");
    case PromptKind::Warning: return QCoreApplication::translate("velmora::MessageBoxPrompter", "Предупреждение");
    case PromptKind::Error: return QCoreApplication::translate("velmora::MessageBoxPrompter", "Ошибка");
    case PromptKind::Confirmation: return QCoreApplication::translate("velmora::MessageBoxPrompter", "Подтверждение");
    }
    return QString();
}

// A lone CR in the program's texts means "new line".
QString displayText(const QString& text)
{
    QString shown = text;
    // CR-LF must be replaced before a lone CR. Example: "a\r\nb" becomes "a\nb". In the other
    // order it would become "a\n\nb", an extra blank line.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

} // namespace

void MessageBoxPrompter::show(PromptKind kind, const QString& text, const QString& title)
{
    if (unattendedEndRunning()) {
        reportUnattended(text);
        return;
    }
    // A non-empty title passed by the caller wins over the kind's title.
    QMessageBox box(iconFor(kind), title.isEmpty() ? titleFor(kind) : title, displayText(text),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

bool MessageBoxPrompter::ask(PromptKind kind, const QString& text)
{
    // Nobody to answer: the question's text is kept, the answer is No.
    if (unattendedEndRunning()) {
        reportUnattended(text);
        return false;
    }
    QMessageBox box(iconFor(kind), titleFor(kind), displayText(text), QMessageBox::NoButton,
                    QApplication::activeWindow());
    QPushButton* yes = box.addButton(QCoreApplication::translate("velmora::MessageBoxPrompter", "Да"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QCoreApplication::translate("velmora::MessageBoxPrompter", "Нет"), QMessageBox::NoRole);
    // No is the default button, so pressing Enter does not confirm.
    box.setDefaultButton(no);
    box.exec();
    // Closing the box any other way leaves clickedButton different from yes, so the answer is No.
    return box.clickedButton() == yes;
}

int MessageBoxPrompter::choose(PromptKind kind, const QString& text, const QStringList& choices)
{
    // As Esc would: the last choice.
    if (unattendedEndRunning()) {
        reportUnattended(text);
        // With an empty choice list this returns -1.
        return static_cast<int>(choices.size()) - 1;
    }
    QMessageBox box(iconFor(kind), titleFor(kind), displayText(text), QMessageBox::NoButton,
                    QApplication::activeWindow());
    std::vector<QPushButton*> buttons;
    for (const QString& choice : choices)
        buttons.push_back(box.addButton(choice, QMessageBox::ActionRole));
    if (!buttons.empty()) {
        // Esc and Enter both pick the last choice, which matches the unattended answer above.
        box.setEscapeButton(buttons.back());
        box.setDefaultButton(buttons.back());
    }
    box.exec();
    const auto clicked = std::find(buttons.begin(), buttons.end(), box.clickedButton());
    // If no listed button was clicked, the last index is returned. Example: three choices and a
    // window-manager close give 2.
    return clicked == buttons.end() ? static_cast<int>(choices.size()) - 1
                                    : static_cast<int>(clicked - buttons.begin());
}

} // namespace velmora
