/*
 * Declares the about dialog with its child widgets as public pointers, null until the constructor
 * builds them, so other code and tests can reach each one. placed_ makes the centering on first
 * show happen only once.
 */
#pragma once
// The about box (modal).
#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace velmora {

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);

    QFrame* frame = nullptr;
    QLabel* iconLabel = nullptr;
    QLabel* productNameLabel = nullptr;
    QLabel* descriptionLabel = nullptr;
    QLabel* versionLabel = nullptr;
    QLabel* authorLabel = nullptr;
    QLabel* homePageLabel = nullptr;
    QLabel* webSiteLabel = nullptr;
    QLabel* mailLabel = nullptr;
    QPushButton* okButton = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool placed_ = false;
};

} // namespace velmora
