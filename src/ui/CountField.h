#pragma once
// The day-count field of the table dialog.
#include <QLineEdit>

class QKeyEvent;

namespace velmora {

// A field of three positions, each a digit or a blank (shown as "_").
// Typing overwrites the position at the cursor; nothing shifts, so a
// digit typed into the first position leaves the others as they were.
class CountField : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int kPositions = 3;

    explicit CountField(QWidget* parent = nullptr);

    // The three positions, a blank as ' '.
    QString positions() const { return positions_; }
    // Anything but ' ' and digits becomes a blank; missing positions are blank.
    void setPositions(const QString& positions);
    // Right-aligned with leading blanks; a value that does not fit three
    // positions leaves them all blank.
    void setValue(int value);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void redisplay(int cursor);
    void blankSelection();
    void typeAt(QChar character);

    QString positions_ = QStringLiteral("   ");
};

} // namespace velmora
