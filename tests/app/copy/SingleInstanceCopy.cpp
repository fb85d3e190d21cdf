// The other copy of the single-instance tests: claims the data folder given
// as the first argument (runtime folder second; empty: the usual one) and
// says how it went. With "crash" as the third argument it ends without
// releasing anything.
#include "app/SingleInstance.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: single_instance_copy <data folder> <runtime folder> [crash]\n");
        return 2;
    }
    velmora::SingleInstance instance(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    const bool first = instance.claim();
    std::printf("instance: %s\n", first ? "first" : "second");
    if (!instance.problem().isEmpty())
        std::printf("problem: %s\n", instance.problem().toLocal8Bit().constData());
    std::fflush(stdout);
    if (argc > 3 && QByteArray(argv[3]) == "crash")
        std::_Exit(0); // gone without releasing the lock or the socket
    return 0;
}
