/*
 * A list model caches each row's caption and logo index and builds one icon per distinct logo;
 * setProfiles rebuilds all of them inside a single model reset, and data() answers display, edit
 * and decoration requests from these caches.
 */
#include "ui/ProfileListModel.h"

#include "analysis/SpecialDays.h"
#include "ui/ViewWidgets.h"

#include <QPixmap>

namespace velmora {

void ProfileListModel::setProfiles(const ProfileList& profiles, const LogoList& logos)
{
    beginResetModel();
    captions_.clear();
    captions_.reserve(static_cast<qsizetype>(profiles.size()));
    logoIndexes_.clear();
    logoIndexes_.reserve(profiles.size());
    icons_.clear();
    // Where the language shows dates as they are stored, no date is parsed.
    const bool storedDateStyle = listDateText(QDate(2000, 1, 2)) == QLatin1String("02.01.2000");
    for (const ProfileRecord& profile : profiles) {
        captions_ << (storedDateStyle ? profileCaption(profile) : shownProfileCaption(profile.Name, profile.BirthDate));
        const int logo = profile.LogoIndex;
        logoIndexes_.push_back(logo);
        // Only the first profile with a given logo decodes its image; 1000 profiles that use 3
        // logos decode 3 images.
        if (icons_.find(logo) == icons_.end())
            icons_.emplace(logo, QIcon(QPixmap::fromImage(logos.image(logo))));
    }
    endResetModel();
}

int ProfileListModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent has no child rows.
    return parent.isValid() ? 0 : static_cast<int>(captions_.size());
}

QVariant ProfileListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= captions_.size())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return captions_[index.row()];
    case Qt::DecorationRole:
        // The at() lookup always finds an icon, because setProfiles built one for every row's logo
        // index.
        return icons_.at(logoIndexes_[static_cast<std::size_t>(index.row())]);
    default:
        return QVariant();
    }
}

} // namespace velmora
