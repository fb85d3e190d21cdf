#pragma once
// A temporary program folder, and helpers for file-level tests.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace velmora::test {

class TempFolder {
public:
    TempFolder();
    QString path() const { return dir_.path(); }
    QString file(const QString& relative) const { return dir_.path() + QLatin1Char('/') + relative; }

    void write(const QString& relative, const QByteArray& bytes) const; // creates folders
    QByteArray read(const QString& relative) const;
    bool exists(const QString& relative) const;

private:
    QTemporaryDir dir_;
};

// Makes a folder read-only for the life of the guard. Tests running as root
// can still write there, so they check canWriteProtect() first.
class ReadOnlyGuard {
public:
    explicit ReadOnlyGuard(const QString& folder);
    ~ReadOnlyGuard();
    static bool canWriteProtect(); // false when running as root

private:
    QString folder_;
};

} // namespace velmora::test
