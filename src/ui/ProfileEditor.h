#pragma once
// The profile editor (modal): name, birth date and logo of one profile.
#include "ui/DateField.h"

#include <QDate>
#include <QDialog>
#include <QLineEdit>
#include <QString>
#include <QValidator>
#include <functional>

class QCalendarWidget;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace velmora {

class AppContext;
class LogoList;
class UserData;

class ProfileEditor : public QDialog {
    Q_OBJECT
public:
    static constexpr int kNameLength = 27;

    // Logo imports are asked of `data`, which owns the logo folder.
    ProfileEditor(AppContext& context, UserData& data, QWidget* parent = nullptr);

    // Set by the caller before showing; cleared whenever the dialog closes.
    bool NewProfile = false;
    // The profile shown, taken from the main window's selection when shown.
    int ProfileIndex = -1;

    QFrame* frame;
    QLabel* nameCaption;
    QLabel* birthDateCaption;
    QLabel* logoCaption;
    QLineEdit* nameEdit;
    DateField* birthDateField;
    QComboBox* logoCombo;
    QPushButton* importLogoButton;
    QPushButton* okButton;
    QPushButton* cancelButton;
    QPushButton* restoreButton;

    // The picture file to import, or an empty text when the user cancels.
    using LogoFileChooser = std::function<QString(QWidget* parent)>;
    void setLogoFileChooser(LogoFileChooser chooser) { chooseLogoFile_ = std::move(chooser); }

    // "...": imports a 24x24 bitmap into the logo folder and the list.
    void onImportLogo();

    // What the caller reads after OK.
    QString nameText() const;
    QDate birthDate() const;
    int logoIndex() const;

    void done(int result) override;

    // While the first profile is made the window's close box asks whether
    // to leave the program; quitRequested() tells that the user said yes.
    // `restoreOffer`, when given, is offered as "Загрузить из копии…": it
    // returns whether profiles are there now, and the editor then ends with
    // kRestored.
    static constexpr int kRestored = 2;
    void setFirstProfileMode(bool on, std::function<bool()> restoreOffer = nullptr);
    bool quitRequested() const { return quitRequested_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void prepareToShow();
    void appendMissingLogoItems();
    void addLogoItem(int imageIndex);

    AppContext& context_;
    UserData& data_; // the logos, and the import into logo/
    const LogoList& logos_;
    LogoFileChooser chooseLogoFile_;
    bool firstProfileMode_ = false;
    bool quitRequested_ = false;
    std::function<bool()> restoreOffer_;
};

} // namespace velmora
