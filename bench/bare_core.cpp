// The yardstick for the terminal commands: a bare QCoreApplication that
// prints one line.
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    out << QStringLiteral("Иван: физ 50 %, эмо 50 %, инт 50 %") << Qt::endl;
    return 0;
}
