// The profile backup reader: any file is either refused with a Russian
// reason or gives a backup within the limits whose every profile the
// profile editor would take, whose pictures are whole 24x24 bitmaps, and
// which written again reads back as itself. The input is tried as it is
// and with its checksum line added, so the fuzzer gets past the checksum
// to the records.
#include "FuzzSupport.h"
#include "core/Errors.h"
#include "core/ProfileBackup.h"

#include <QCryptographicHash>
#include <QRegularExpression>

using namespace velmora;
using velmora::fuzz::require;

namespace {

void check(const QByteArray& bytes)
{
    ProfileBackup backup;
    try {
        backup = parseProfileBackup(bytes);
    } catch (const ProfileBackupError& refused) {
        static const QRegularExpression cyrillic(QStringLiteral("[а-яА-ЯёЁ]"));
        require(refused.text().contains(cyrillic), "a refusal is told in Russian");
        return;
    }
    require(!backup.profiles.empty() && static_cast<qint64>(backup.profiles.size()) <= kMaxBackupProfiles,
            "a backup holds 1 .. the limit of profiles");
    for (const BackupProfile& profile : backup.profiles) {
        require(checkProfileName(profile.name) == NameFault::None, "every name is one the editor takes");
        require(birthDateProblem(profile.birthDate).isEmpty(), "every birth date is one the editor stores");
        require(profile.logo == 0 || backup.logos.count(profile.logo), "every logo named is in the backup");
    }
    for (const auto& [number, file] : backup.logos) {
        require(number >= 1 && number < LogoList::kMaxCount, "logo numbers fit a profile's byte");
        const QImage image = bitmapFromBytes(file, QString());
        require(image.width() == LogoList::kSize && image.height() == LogoList::kSize, "every logo is 24x24");
    }
    require(parseProfileBackup(profileBackupBytes(backup)) == backup, "written again, it reads back as itself");
    const BackupMergePlan plan = planBackupMerge(ProfileList(), LogoList(), backup);
    require(plan.restore && plan.added.size() + plan.skipped.size() == backup.profiles.size(),
            "every profile is either added or skipped");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    check(bytes);
    QByteArray body = bytes;
    if (!body.endsWith('\n'))
        body += '\n';
    check(body + "sha256\t" + QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex() + '\n');
    return 0;
}
