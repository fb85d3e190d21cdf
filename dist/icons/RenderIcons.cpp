// Renders the scalable program icon into the PNG sizes of the hicolor theme.
// Run by hand (cmake --build <dir> --target icons) when velmora.svg changes;
// the PNGs are kept in the repository so a build needs no SVG renderer.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QTextStream>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 3) {
        err << "usage: render_icons ICON.svg OUTPUT_FOLDER\n";
        return 2;
    }
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QImageReader reader(QString::fromLocal8Bit(argv[1]));
        reader.setScaledSize(QSize(size, size));
        const QImage image = reader.read();
        if (image.isNull()) {
            err << "render_icons: " << reader.errorString() << '\n';
            return 1;
        }
        const QString folder = QStringLiteral("%1/%2x%2").arg(QString::fromLocal8Bit(argv[2])).arg(size);
        QDir().mkpath(folder);
        if (!image.save(folder + QStringLiteral("/velmora.png"))) {
            err << "render_icons: cannot write " << folder << '\n';
            return 1;
        }
    }
    return 0;
}
