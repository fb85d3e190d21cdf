#pragma once
// What loading a profile backup will add and what it skips.
#include "core/ProfileBackup.h"

#include <QDialog>

class QDialogButtonBox;
class QListView;

namespace velmora {

// What loading a backup will add and what it skips; accepting loads it.
class BackupPreviewDialog : public QDialog {
    Q_OBJECT
public:
    BackupPreviewDialog(const QString& fileName, const ProfileBackup& backup, const BackupMergePlan& plan,
                        QWidget* parent = nullptr);

    // Rows are made as they are shown, so a long backup costs no more
    // than the rows in view.
    QListView* addedList = nullptr;
    QListView* skippedList = nullptr;
    QDialogButtonBox* buttons = nullptr;
};

} // namespace velmora
