// A hive of 5,000 keys of one value each and a key of 2,000 values, written
// to a temporary folder, then read as the settings stores read them: the
// file's read and parse, the key list and every key with its value in an open
// batch, then without a batch (one read of the file per call) the key list,
// one value and all values of the large key. Prints the median of five runs.
#include "platform/registry/registry.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace platform;

namespace {

double MedianMs(const std::function<void()>& run)
{
    std::vector<double> times;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer t;
        t.start();
        run();
        times.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    qputenv("FERLAN_REGISTRY_DIR", dir.path().toLocal8Bit());
    const QString projects = QStringLiteral("Software\\Lumet\\pravelo\\5.16\\Projets");
    const QString mru = QStringLiteral("Software\\Lumet\\pravelo\\5.16\\MRU");
    QByteArray text;
    for (int i = 0; i < 5000; ++i)
        text += "[" + projects.toLatin1() + "\\P" + QByteArray::number(i) + "]\nA=sz:x\n";
    text += "[" + mru.toLatin1() + "]\n";
    for (int i = 0; i < 2000; ++i)
        text += "File" + QByteArray::number(i) + "=sz:/home/u/Projets/affaire_" + QByteArray::number(i) + ".afr\n";
    QFile f(registryHiveFile(HKEY::HKEY_CURRENT_USER));
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size())
        return 1;
    f.close();

    int read = 0;
    const double load = MedianMs([&] { TRegistryBatch b(HKEY::HKEY_CURRENT_USER); });
    const auto readAll = [&] {
        TRegistry reg;
        reg.OpenKeyReadOnly(projects);
        for (const QString& k : reg.GetKeyNames()) {
            reg.OpenKeyReadOnly(projects + QLatin1Char('\\') + k);
            read += reg.ReadString(QStringLiteral("A")).size();
        }
    };
    const double batch = MedianMs([&] {
        TRegistryBatch b(HKEY::HKEY_CURRENT_USER);
        readAll();
    });
    double inBatch = 0;
    {
        TRegistryBatch b(HKEY::HKEY_CURRENT_USER);
        inBatch = MedianMs(readAll);
    }
    const double keyList = MedianMs([&] {
        TRegistry reg;
        reg.OpenKeyReadOnly(projects);
        read += int(reg.GetKeyNames().size());
    });
    const double oneValue = MedianMs([&] {
        TRegistry reg;
        reg.OpenKeyReadOnly(projects + QStringLiteral("\\P4999"));
        read += reg.ReadString(QStringLiteral("A")).size();
    });
    const double values = MedianMs([&] {
        TRegistry reg;
        reg.OpenKeyReadOnly(mru);
        read += int(reg.GetValues().size());
    });
    std::printf("hive of %lld bytes, %d reads checked\n", static_cast<long long>(text.size()), read);
    std::printf("hive read, parsed and indexed (a batch opened): %.2f ms (median of 5)\n", load);
    std::printf("5,000 keys and their values read in an open batch: %.2f ms\n", inBatch);
    std::printf("the same with the batch's read of the file:      %.2f ms\n", batch);
    std::printf("key list of 5,000 keys without a batch:        %.2f ms\n", keyList);
    std::printf("one value without a batch:                     %.2f ms\n", oneValue);
    std::printf("2,000 values of one key (GetValues):           %.2f ms\n", values);
    return 0;
}
