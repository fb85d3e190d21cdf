/*
 * Holds the process-wide flag for an unattended close and the optional extra sink for its reports.
 * MessageBoxPrompter consults both before each box. Both are plain statics with no locking. A
 * report always goes to standard error first, flushed, then to the extra sink if one is set.
 */
#include "platform/UnattendedEnd.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>

#include <cstdio>

namespace velmora {

namespace {

bool running = false;

std::function<void(const QString&)>& reportExtra()
{
    // A function-local static, so the sink exists on first use from any caller.
    static std::function<void(const QString&)> extra;
    return extra;
}

} // namespace

void beginUnattendedEnd()
{
    running = true;
}

bool unattendedEndRunning()
{
    return running;
}

void resetUnattendedEnd()
{
    running = false;
}

void setUnattendedReportExtra(std::function<void(const QString&)> extra)
{
    reportExtra() = std::move(extra);
}

void reportUnattended(const QString& text)
{
    // The program's texts break lines with a lone CR.
    QString line = text;
    // CR breaks become spaces so each report stays on one line of standard error.
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(QLatin1Char('\r'), QLatin1Char(' '));
    std::fprintf(stderr, "velmora: %s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
    if (reportExtra())
        reportExtra()(text);
}

void cancelOpenDialogs()
{
    // Bounded: a dialog that refuses to close must not hold the end.
    for (int guard = 0; guard < 32; ++guard) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            break;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }
}

} // namespace velmora
