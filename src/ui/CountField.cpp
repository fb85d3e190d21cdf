/*
 * Keeps three positions in positions_ and rewrites the whole displayed text from them after every
 * change, with '_' for each blank, so the QLineEdit text serves only for display. keyPressEvent
 * turns paste, cut, Backspace, Delete and printable keys into overwriting or blanking positions
 * and passes other keys on to QLineEdit.
 */
#include "ui/CountField.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

namespace velmora {

namespace {

const QChar kBlank = QLatin1Char(' ');
const QChar kShownBlank = QLatin1Char('_');

bool isPositionChar(QChar c)
{
    return c == kBlank || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

} // namespace

CountField::CountField(QWidget* parent)
    : QLineEdit(parent)
{
    // Without a context menu, drops, drags or input method, typed text arrives through the keys
    // handled below.
    setMaxLength(kPositions);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    setDragEnabled(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    redisplay(0);
}

void CountField::setPositions(const QString& positions)
{
    QString cleaned;
    // Pads or cuts to exactly three: "7x" becomes "7  " and "12345" becomes "123".
    for (int i = 0; i < kPositions; ++i) {
        const QChar c = i < positions.size() ? positions.at(i) : kBlank;
        cleaned.append(isPositionChar(c) ? c : kBlank);
    }
    positions_ = cleaned;
    redisplay(0);
}

void CountField::setValue(int value)
{
    const QString digits = QString::number(value);
    // E.g. 42 becomes " 42", while -1 or 1000 leave all three blank.
    if (value < 0 || digits.size() > kPositions)
        setPositions(QString());
    else
        setPositions(digits.rightJustified(kPositions, kBlank));
}

void CountField::redisplay(int cursor)
{
    QString shown = positions_;
    shown.replace(kBlank, kShownBlank);
    QLineEdit::setText(shown);
    // Setting the text moves the cursor, so it is put back within 0 to 3.
    setCursorPosition(std::clamp(cursor, 0, kPositions));
}

void CountField::blankSelection()
{
    const int start = selectionStart();
    const int length = selectedText().size();
    // Positions past the third are ignored; the cursor goes to the selection's start.
    for (int i = start; i < start + length && i < kPositions; ++i)
        positions_[i] = kBlank;
    redisplay(start);
}

void CountField::typeAt(QChar character)
{
    int cursor = cursorPosition();
    if (hasSelectedText()) {
        // Typing over a selection blanks it and writes the character into its first position.
        cursor = selectionStart();
        blankSelection();
    }
    // At the end of the field a typed character is dropped, not added.
    if (cursor >= kPositions)
        return;
    positions_[cursor] = character;
    redisplay(cursor + 1);
}

void CountField::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        // Each digit or space is typed in turn from the cursor, other characters are skipped, and
        // anything past the third position is dropped.
        for (QChar c : QApplication::clipboard()->text())
            if (isPositionChar(c))
                typeAt(c);
        return;
    }
    if (event->matches(QKeySequence::Cut)) {
        if (hasSelectedText()) {
            copy();
            blankSelection();
        }
        return;
    }
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo))
        return;

    switch (event->key()) {
    case Qt::Key_Backspace:
        if (hasSelectedText()) {
            blankSelection();
        } else if (cursorPosition() > 0) {
            // Blanks the position before the cursor and moves onto it; nothing shifts left.
            const int cursor = cursorPosition() - 1;
            positions_[cursor] = kBlank;
            redisplay(cursor);
        }
        return;
    case Qt::Key_Delete:
        if (hasSelectedText()) {
            blankSelection();
        } else if (cursorPosition() < kPositions) {
            const int cursor = cursorPosition();
            positions_[cursor] = kBlank;
            redisplay(cursor);
        }
        return;
    default:
        break;
    }

    const QString text = event->text();
    // A printable key without Control or Alt is consumed even when it is neither digit nor space,
    // so it never reaches QLineEdit.
    if (text.size() == 1 && text.at(0).isPrint() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        if (isPositionChar(text.at(0)))
            typeAt(text.at(0));
        return;
    }
    // Cursor movement, selection, copy, Enter and Tab as usual.
    QLineEdit::keyPressEvent(event);
}

} // namespace velmora
