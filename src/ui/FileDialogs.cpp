#include "ui/FileDialogs.h"

#include "core/OutputTarget.h"
#include "core/Prompter.h"

#include <QFileIconProvider>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeDatabase>

namespace velmora {

namespace {

// Icons and type names from the name alone: Qt's own provider reads a file
// whose name says nothing to guess its type, and reading a special file
// can block for ever.
class NameOnlyIconProvider : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override
    {
        return QFileIconProvider::icon(info.isDir() ? Folder : File);
    }
    QString type(const QFileInfo& info) const override
    {
        if (info.isDir())
            return QFileIconProvider::type(info);
        return QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension).comment();
    }
};

NameOnlyIconProvider& nameOnlyIcons()
{
    static NameOnlyIconProvider provider;
    return provider;
}

// Refuses an own file when it is chosen; Qt's question about replacing a
// file comes only after that.
class SaveDialog : public QFileDialog {
public:
    SaveDialog(QWidget* parent, const QString& title, const QString& suggested, const QString& filters,
               const QString& programFolder, Prompter& prompter)
        : QFileDialog(parent, title, suggested, filters)
        , programFolder_(programFolder)
        , prompter_(prompter)
    {
    }

    void accept() override
    {
        const QStringList files = selectedFiles();
        if (files.size() == 1 && !QFileInfo(files.first()).isDir()
            && !mayWriteOutput(programFolder_, files.first(), prompter_))
            return;
        QFileDialog::accept();
    }

private:
    QString programFolder_;
    Prompter& prompter_;
};

void prepare(QFileDialog& dialog)
{
    // The desktop's own dialog would write past the refusal and read what it likes.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontUseCustomDirectoryIcons);
    dialog.setIconProvider(&nameOnlyIcons());
}

} // namespace

QString chooseFileToSave(QWidget* parent, const QString& title, const QString& suggested, const QString& filters,
                         const QString& programFolder, Prompter& prompter, QString* chosenFilter)
{
    SaveDialog dialog(parent, title, suggested, filters, programFolder, prompter);
    prepare(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (chosenFilter && !chosenFilter->isEmpty())
        dialog.selectNameFilter(*chosenFilter);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    if (chosenFilter)
        *chosenFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().first();
}

QString chooseFileToOpen(QWidget* parent, const QString& title, const QString& folder, const QString& filters)
{
    QFileDialog dialog(parent, title, folder, filters);
    prepare(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

} // namespace velmora
