/*
 * Declares the about dialog with each child widget as a public pointer. The pointers stay null
 * until the constructor creates them, and afterwards callers and tests can reach each one by name.
 * placed_ keeps the one-time centering from repeating on later shows.
 */
#pragma once
// The about box (modal).
#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace velmora {

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QFrame* Panel1 = nullptr;
    QLabel* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Comments = nullptr;
    QLabel* Version = nullptr;
    QLabel* Credits = nullptr;
    QLabel* HomePage = nullptr;
    QLabel* WebSite = nullptr;
    QLabel* Mail = nullptr;
    QPushButton* OKButton = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool placed_ = false;
};

} // namespace velmora
