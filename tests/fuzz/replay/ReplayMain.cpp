// The driver of the fuzz targets when no fuzzing compiler is at hand: every
// file given, and every file of every folder given, goes once through the
// target, so the seed corpus is checked by the test command. With
// -runs=N it then runs N inputs made by changing the seeds at random
// (-seed=S picks the sequence, 1 by default), so an invariant that no
// longer holds for the program fails the test command too, not only a
// long fuzzing run. A failing run is named so the same command repeats it.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

std::vector<QByteArray>& seeds()
{
    static std::vector<QByteArray> all;
    return all;
}

// One to four random edits of a seed: bytes changed, inserted, removed,
// repeated, or the input cut short.
QByteArray mutated(std::mt19937& random)
{
    QByteArray bytes = seeds().empty() ? QByteArray() : seeds()[random() % seeds().size()];
    const int edits = 1 + static_cast<int>(random() % 4);
    for (int e = 0; e < edits; ++e) {
        const auto at = [&] { return bytes.isEmpty() ? 0 : static_cast<qsizetype>(random() % bytes.size()); };
        switch (random() % 6) {
        case 0:
            if (!bytes.isEmpty())
                bytes[at()] = static_cast<char>(bytes[at()] ^ (1 << (random() % 8)));
            break;
        case 1:
            if (!bytes.isEmpty())
                bytes[at()] = static_cast<char>(random());
            break;
        case 2: {
            QByteArray inserted;
            for (int n = 1 + static_cast<int>(random() % 16); n > 0; --n)
                inserted.append(static_cast<char>(random()));
            bytes.insert(at(), inserted);
            break;
        }
        case 3:
            if (!bytes.isEmpty())
                bytes.remove(at(), 1 + static_cast<qsizetype>(random() % 16));
            break;
        case 4:
            if (!bytes.isEmpty()) {
                const qsizetype from = at();
                bytes.insert(at(), bytes.mid(from, 1 + static_cast<qsizetype>(random() % 32)));
            }
            break;
        default:
            bytes.truncate(at());
            break;
        }
    }
    return bytes;
}

void runOne(const QByteArray& bytes)
{
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size()));
}

bool replay(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return false;
    }
    const QByteArray bytes = file.readAll();
    seeds().push_back(bytes);
    std::fprintf(stderr, "replaying %s (%lld bytes)\n", qPrintable(path), static_cast<long long>(bytes.size()));
    runOne(bytes);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    int replayed = 0;
    long runs = 0;
    unsigned seed = 1;
    for (int i = 1; i < argc; ++i) {
        const QString given = QFile::decodeName(argv[i]);
        if (given.startsWith(QLatin1String("-runs=")))
            runs = given.mid(6).toLong();
        if (given.startsWith(QLatin1String("-seed=")))
            seed = given.mid(6).toUInt();
        if (given.startsWith(QLatin1Char('-')))
            continue; // a libFuzzer option
        if (!QFileInfo(given).isDir()) {
            if (!replay(given))
                return 1;
            ++replayed;
            continue;
        }
        const QFileInfoList files = QDir(given).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo& file : files) {
            if (!replay(file.filePath()))
                return 1;
            ++replayed;
        }
    }
    if (replayed == 0) {
        std::fprintf(stderr, "no input replayed\n");
        return 1;
    }
    std::fprintf(stderr, "%d inputs replayed\n", replayed);
    std::mt19937 random(seed);
    for (long run = 1; run <= runs; ++run) {
        const QByteArray bytes = mutated(random);
        if (std::getenv("VELMORA_FUZZ_SHOW_RUNS"))
            std::fprintf(stderr, "run %ld: %s\n", run, bytes.toHex().constData());
        runOne(bytes);
    }
    if (runs > 0)
        std::fprintf(stderr, "%ld changed inputs run (-seed=%u); VELMORA_FUZZ_SHOW_RUNS=1 prints each\n", runs, seed);
    return 0;
}
