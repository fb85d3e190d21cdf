/*
 * Shows what loading a backup would do before it happens: the source file's path, the profiles to
 * be added, and the profiles skipped as duplicates, with Add and Cancel buttons. Each list is a
 * QListView over a BackupRows model, which maps its rows to positions in backup.profiles taken
 * from the plan. Both models share one icon cache. Add is disabled when nothing would be added.
 * The buttons map to accept and reject, so the caller reads the choice from exec().
 */
#include "ui/BackupPreviewDialog.h"

#include "ui/ViewWidgets.h"

#include <QAbstractListModel>
#include <QDialogButtonBox>
#include <QDir>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QListView>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmora {

namespace {

// Rows of backup profiles; the text and picture of a row are made only
// when the view asks for them.
class BackupRows : public QAbstractListModel {
public:
    // `indexes` holds positions in backup.profiles and is copied. The backup itself is held only
    // by reference.
    BackupRows(const ProfileBackup& backup, const std::vector<int>& indexes,
               std::shared_ptr<QHash<int, QIcon>> icons, QObject* parent)
        : QAbstractListModel(parent)
        , backup_(backup)
        , indexes_(indexes)
        , icons_(std::move(icons))
    {
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        // A flat list: any valid parent has no children.
        return parent.isValid() ? 0 : static_cast<int>(indexes_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        // Out-of-range rows give an empty value instead of reading past indexes_.
        if (!index.isValid() || index.row() >= rowCount())
            return QVariant();
        const BackupProfile& profile = backup_.profiles[static_cast<std::size_t>(indexes_[index.row()])];
        if (role == Qt::DisplayRole)
            return shownProfileCaption(profile.name, profile.birthDate);
        if (role == Qt::DecorationRole) {
            auto found = icons_->find(profile.logo);
            if (found == icons_->end()) {
                // Logo 0 means the built-in logo. Any other number is decoded from the backup's
                // own logos.
                const QImage logo = profile.logo == 0 ? builtInLogo()
                                                      : bitmapFromBytes(backup_.logos.at(profile.logo), QString());
                // Cached by logo number, so each logo is decoded at most once across both lists.
                found = icons_->insert(profile.logo, QIcon(QPixmap::fromImage(logo)));
            }
            return *found;
        }
        return QVariant();
    }

private:
    // The backup outlives the dialog: onLoadBackup holds it across exec().
    const ProfileBackup& backup_;
    const std::vector<int> indexes_;
    std::shared_ptr<QHash<int, QIcon>> icons_;
};

} // namespace

BackupPreviewDialog::BackupPreviewDialog(const QString& fileName, const ProfileBackup& backup,
                                         const BackupMergePlan& plan, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Загрузить из копии"));
    auto* column = new QVBoxLayout(this);
    auto* source = new QLabel(tr("Копия: %1").arg(QDir::toNativeSeparators(fileName)), this);
    source->setWordWrap(true);
    column->addWidget(source);

    // Both lists share one picture per logo, made when a row first shows it.
    auto icons = std::make_shared<QHash<int, QIcon>>();
    const auto list = [&](const std::vector<int>& indexes) {
        auto* view = new QListView(this);
        view->setIconSize(QSize(LogoList::kSize, LogoList::kSize));
        // Uniform sizes let the view size every row from one item, instead of asking each row for
        // its data.
        view->setUniformItemSizes(true);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // The model is parented to the view and deleted with it, while the dialog's lifetime
        // bounds the backup reference.
        view->setModel(new BackupRows(backup, indexes, icons, view));
        return view;
    };
    // Each list is named by the caption above it, which a reader says first.
    const auto captioned = [&](const QString& caption, QListView* view) {
        auto* label = new QLabel(caption, this);
        // The buddy lets the caption's mnemonic move focus to its list.
        label->setBuddy(view);
        view->setAccessibleName(caption);
        column->addWidget(label);
        column->addWidget(view);
        return view;
    };
    // Each caption shows the number of profiles in its list, taken from the plan.
    addedList = captioned(tr("Будут добавлены (%1):").arg(plan.added.size()), list(plan.added));
    skippedList = captioned(
        tr("Уже есть, пропускаются — то же имя и дата рождения (%1):").arg(plan.skipped.size()), list(plan.skipped));

    buttons = new QDialogButtonBox(this);
    QPushButton* add = buttons->addButton(tr("Добавить"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    // With nothing to add, only Cancel or closing the dialog remain, and exec() then returns
    // Rejected.
    add->setEnabled(!plan.added.empty());
    column->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A starting size only; the dialog stays resizable, unlike the about dialog.
    resize(420, 380);
}

} // namespace velmora
