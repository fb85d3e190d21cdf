#pragma once
// How every terminal command ends: success, or one line on stderr with an
// exit code that tells a bad request from a file that could not be used.
#include "app/CommandLine.h"
#include "app/TerminalCommands.h"
#include "core/Errors.h"
#include "core/FileIo.h"

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QTextStream>
#include <optional>

namespace velmora {

// A request that cannot be answered: its one-line message and exit code.
struct Refusal{
    int exitCode;
    QString message;
};

// A data folder without a dates file has no profile to answer about.
inline std::optional<Refusal> refuseWithoutDatesFile(const QString& datesFile)
{
    if (fileOrLinkExists(datesFile))
        return std::nullopt;
    return Refusal {TerminalFileError,
                    QCoreApplication::translate("velmora::TerminalAnswer", "нет ни одного профиля: файл %1 не найден")
                        .arg(QDir::toNativeSeparators(datesFile))};
}

// Messages quote names and dates as typed or read: whatever control
// characters they hold are shown as codes, never sent to the terminal.
inline void report(QTextStream& err, const QString& message)
{
    err << "velmora: " << terminalText(message) << '\n';
    err.flush();
}

// Runs a command's body; errors of the data files and of the dates end it
// with one line.
template <class Body>
int answer(QTextStream& err, Body&& body)
{
    try {
        const std::optional<Refusal> refusal = body();
        if (!refusal)
            return TerminalOk;
        report(err, refusal->message);
        return refusal->exitCode;
    } catch (const DateConversionError& error) {
        report(err, error.text());
        return TerminalBadRequest;
    } catch (const RangeError& error) {
        report(err, error.text());
        return TerminalBadRequest;
    } catch (const VelmoraError& error) {
        report(err, error.text());
        return TerminalFileError;
    }
}

} // namespace velmora
