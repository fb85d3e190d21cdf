#pragma once
// The rows of a profile list: each profile's caption and logo. Every
// profile with the same logo shares one icon, and the list is filled in one
// step, so thousands of profiles cost little to show.
#include "core/Logos.h"
#include "core/ProfileStore.h"

#include <QAbstractListModel>
#include <QIcon>
#include <QStringList>

#include <map>
#include <vector>

namespace velmora {

class ProfileListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void setProfiles(const ProfileList& profiles, const LogoList& logos);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QStringList captions_;
    std::vector<int> logoIndexes_;
    std::map<int, QIcon> icons_; // by logo index
};

} // namespace velmora
