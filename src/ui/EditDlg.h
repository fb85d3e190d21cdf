#pragma once
// The profile editor (modal): name, birth date and logo of one profile.
#include <QDate>
#include <QDialog>
#include <QString>
#include <QValidator>
#include <functional>

class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velmora {

class AppContext;
class LogoList;

// Refuses characters that Windows-1251 cannot store.
class Cp1251Validator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

class TfmDateEdit : public QDialog {
    Q_OBJECT
public:
    static constexpr int kNameLength = 27;

    // `logos` is the program's image list; imports append to it.
    TfmDateEdit(AppContext& context, LogoList& logos, QWidget* parent = nullptr);

    // Set by the caller before showing; cleared whenever the dialog closes.
    bool NewProfile = false;
    // The profile shown, taken from the main window's selection when shown.
    int ProfileIndex = -1;

    QFrame* Bevel1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLineEdit* Edit1;
    QDateEdit* dtPik;
    QComboBox* cbPic;
    QPushButton* Button1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

    // The picture file to import, or an empty text when the user cancels.
    using LogoFileChooser = std::function<QString(QWidget* parent)>;
    void setLogoFileChooser(LogoFileChooser chooser) { chooseLogoFile_ = std::move(chooser); }

    // "...": imports a 24x24 bitmap into the logo folder and the list.
    void Button1Click();

    // What the caller reads after OK.
    QString nameText() const;
    QDate birthDate() const;
    int logoIndex() const;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void appendMissingLogoItems();
    void addLogoItem(int imageIndex);

    AppContext& context_;
    LogoList& logos_;
    LogoFileChooser chooseLogoFile_;
};

} // namespace velmora
