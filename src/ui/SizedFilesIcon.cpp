#include "ui/SizedFilesIcon.h"

#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QSet>
#include <algorithm>

namespace velmora {

namespace {

// The choice among the sizes and the drawing are QIcon's own, on the files
// loaded so far.
class SizedFilesIconEngine : public QIconEngine {
public:
    SizedFilesIconEngine(QString pathPattern, QList<int> sizes)
        : pathPattern_(std::move(pathPattern))
        , sizes_(std::move(sizes))
    {
        std::sort(sizes_.begin(), sizes_.end());
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        // At this size exactly: the engine is asked in device pixels.
        return loadedFor(size).pixmap(size, 1.0, mode, state);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        loadedFor(rect.size()).paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return loadedFor(size).actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        // The files are normal "off" images; other modes are derived.
        QList<QSize> sizes;
        if (mode == QIcon::Normal && state == QIcon::Off) {
            for (const int size : sizes_)
                sizes.append(QSize(size, size));
        }
        return sizes;
    }

    void virtual_hook(int id, void* data) override
    {
        if (id == QIconEngine::ScaledPixmapHook) {
            auto* argument = static_cast<QIconEngine::ScaledPixmapArgument*>(data);
            // The size is in device pixels; the loaded files at that size
            // are scaled as QIcon scales them.
            argument->pixmap = loadedFor(argument->size)
                                   .pixmap(argument->size / argument->scale, argument->scale, argument->mode,
                                           argument->state);
            return;
        }
        QIconEngine::virtual_hook(id, data);
    }

    QIconEngine* clone() const override { return new SizedFilesIconEngine(*this); }
    QString key() const override { return QStringLiteral("velmora-sized-files"); }

private:
    // The file QIcon would pick among all sizes: the smallest at least as
    // large as asked for, else the largest.
    const QIcon& loadedFor(const QSize& requested)
    {
        const qint64 area = qint64(requested.width()) * requested.height();
        int chosen = sizes_.isEmpty() ? 0 : sizes_.last();
        for (const int size : sizes_) {
            if (qint64(size) * size >= area) {
                chosen = size;
                break;
            }
        }
        if (!loaded_.contains(chosen)) {
            loaded_.insert(chosen);
            // Read as PNG, without looking further: a reader that may find
            // the format itself loads every image plugin to ask each whether
            // it reads the file.
            QImageReader reader(pathPattern_.arg(chosen), "png");
            reader.setAutoDetectImageFormat(false);
            const QImage image = reader.read();
            if (!image.isNull())
                loadedIcon_.addPixmap(QPixmap::fromImage(image));
        }
        return loadedIcon_;
    }

    QString pathPattern_;
    QList<int> sizes_;
    QSet<int> loaded_;
    QIcon loadedIcon_;
};

} // namespace

QIcon sizedFilesIcon(QString pathPattern, QList<int> sizes)
{
    return QIcon(new SizedFilesIconEngine(std::move(pathPattern), std::move(sizes)));
}

} // namespace velmora
