// The backup of a 200 MB data folder of 2,000 files (goal: at most 20 s).
// Prints the minimum, median and maximum of the runs (5 unless told).
#include "folder_archiver.h"
#include "zip_masks.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    QTemporaryDir tmp;
    const QString root = tmp.path() + "/data";
    // Project-like contents: records of numbers and texts, partly random, so
    // that the archive compresses about as much as real data folders do.
    QRandomGenerator random(42);
    const int files = 2000;
    const int size = 100 * 1024;
    for (int i = 0; i < files; ++i) {
        const QString folder = root + QString("/Base/dossier%1").arg(i / 100);
        QDir().mkpath(folder);
        QByteArray data;
        data.reserve(size);
        while (data.size() < size) {
            data += QByteArray("Circuit C") + QByteArray::number(random.bounded(10000)) + " Ib=" +
                    QByteArray::number(random.bounded(1000.0), 'f', 3) + " A ";
            for (int k = 0; k < 16; ++k)
                data += char(random.bounded(256));
        }
        data.resize(size);
        QFile f(folder + QString("/fichier%1.dat").arg(i));
        if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
            return 1;
    }
    const bakmora::TZipMasks masks = bakmora::DefaultMasks("pravelo", {"Base"});
    std::vector<double> seconds;
    for (int r = 0; r < runs; ++r) {
        QDir(root + "/Backup").removeRecursively();
        QElapsedTimer t;
        t.start();
        const bakmora::TArchiveResult result = bakmora::ArchiveFolder(root, "pravelo", "Base", masks);
        seconds.push_back(t.elapsed() / 1000.0);
        if (!result.ok || result.files != files) {
            std::fprintf(stderr, "backup failed: %s\n", qPrintable(result.message));
            return 1;
        }
    }
    std::sort(seconds.begin(), seconds.end());
    std::printf("bakmora backup of %d files, %d MB: min %.2f s, median %.2f s, max %.2f s (goal 20 s)\n", files,
                files * size / (1024 * 1024), seconds.front(), seconds[seconds.size() / 2], seconds.back());
    return 0;
}
