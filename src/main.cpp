// The program file links Qt's core library alone, so that the commands
// answering in the terminal start as fast as a bare Qt program; the windows
// live in a part of their own, loaded only when they are wanted.
#include "app/CommandLine.h"
#include "app/TerminalStartUp.h"
#include "core/Clock.h"

int main(int argc, char** argv)
{
    const velmora::CommandLine options = velmora::parseProgramArguments(argc, argv);
    if (velmora::answersInTerminal(options.action)) {
        const velmora::SystemClock clock;
        return velmora::runWithoutWindow(argc, argv, options, clock);
    }
    return velmora::runWindowsPart(argc, argv);
}
