/*
 * Runs --export-profiles. It checks that the dates file exists and holds at least one profile, and
 * that the output path is allowed. It then writes the backup, including the selected profile, and
 * prints the written file's absolute path.
 */
#include "app/ProfileExportCommand.h"

#include "app/TerminalAnswer.h"
#include "core/OutputTarget.h"
#include "core/ProfileBackup.h"
#include "core/ProfileStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace velmora {

int runExportProfiles(const QString& programFolder, const TerminalRequest& request, QTextStream& out,
                      QTextStream& err)
{
    // Called before anything reads the folder.
    knowProgramFolder(programFolder);
    // The lambda returns a Refusal to report on err, or nullopt once the path has been printed.
    return answer(err, [&]() -> std::optional<Refusal> {
        const QString datesFile = datesFilePath(programFolder);
        if (auto refusal = refuseWithoutDatesFile(datesFile))
            return refusal;
        const ProfileList profiles = loadProfiles(datesFile);
        if (profiles.empty())
            return Refusal {TerminalFileError,
                            QCoreApplication::translate("velmora::ProfileExportCommand", "нет ни одного профиля")};
        const QString why = outputTargetRefusal(programFolder, request.outFile);
        if (!why.isEmpty())
            return Refusal{TerminalFileError, QStringLiteral("--export-profiles %1: %2").arg(quotedText(request.outFile), why)};
        // Made absolute, so the printed path names the written file whatever the current directory
        // is.
        const QString path = QFileInfo(request.outFile).absoluteFilePath();
        writeProfileBackup(path, makeProfileBackup(programFolder, profiles, selectedProfileIndex(profiles)));
        // Shown with native separators, and with any control characters shown as codes.
        out << terminalText(QDir::toNativeSeparators(path)) << '\n';
        out.flush();
        return std::nullopt;
    });
}

} // namespace velmora
