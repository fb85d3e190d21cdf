#pragma once
// The HTML table dialog (modal): templates, day count, "Сделать".
#include "ui/CountField.h"

#include <QDialog>
#include <QLineEdit>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace velmora {

class AppContext;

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
    static QString templateBoxText(const QPlainTextEdit* box);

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
