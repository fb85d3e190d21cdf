#pragma once
// The HTML table dialog (modal): templates, day count, "Сделать".
#include <QDialog>
#include <QLineEdit>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace velmora {

class AppContext;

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

class TableDialog : public QDialog {
    Q_OBJECT
public:
    explicit TableDialog(AppContext& context, QWidget* parent = nullptr);

    // Reloads the template files and the day count (each showing).
    void prepareToShow();
    // "Сделать": checks, makes the table, closes the dialog in every case;
    // a failure of the generator goes to the error report after closing.
    void onMake();

    // A text box's text as the generator takes it: lines joined by CR LF.
    static QString memoText(const QPlainTextEdit* memo);

    QFrame* frame = nullptr;
    QPlainTextEdit* headTemplateEdit = nullptr;
    QPlainTextEdit* rowTemplateEdit = nullptr;
    QPlainTextEdit* tailTemplateEdit = nullptr;
    QLabel* maxColorCaption = nullptr;
    QLineEdit* maxColorEdit = nullptr;
    QLabel* minColorCaption = nullptr;
    QLineEdit* minColorEdit = nullptr;
    QLabel* dayCountCaption = nullptr;
    CountField* dayCountField = nullptr;
    QPushButton* makeButton = nullptr;
    QPushButton* cancelButton = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void makeTable();

    AppContext& context_;
    bool placed_ = false;
};

} // namespace velmora
