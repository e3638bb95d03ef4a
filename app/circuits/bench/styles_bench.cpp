// Speed of the style manager's first showing on a large style library: a
// file of 500 user styles read into the service's list with its full names,
// then every style read back and described. Goal: at most 200 ms (5 runs,
// min / median / max). Then the catalogue files manager: a maker's breaker
// file of 20,000 records opened on demand and its first screen of rows
// shown (goal 100 ms), a user's header file of 5,000 records loaded whole
// (300 ms), and a breaker file of 20,000 records of the previous layout
// brought to the current one (1 s).
#include "catalogues/catalogue_file_upgrades.h"
#include "catalogues/catalogue_header.h"
#include "catalogues/catalogue_record_file.h"
#include "circuits/style_description.h"
#include "circuits/style_file.h"
#include "circuits/style_service.h"
#include "services/folders.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

using namespace fer;

namespace {

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
}

QByteArray CatalogueHeader(std::uint8_t version, const char* maker)
{
    TEnTeteDis h;
    h.Fabricant = maker;
    h.Titre = "Banc";
    h.Signature = kIdFicBaseSignature;
    h.Version = version;
    return WriteEnTeteDis(h);
}

// A breaker record: a reference, a trip unit and a rating of its own.
QByteArray BreakerRecord(int i, int size)
{
    QByteArray r(size, '\0');
    const QByteArray ref = "REF" + QByteArray::number(i);
    r[0] = char(ref.size());
    std::memcpy(r.data() + 1, ref.constData(), size_t(ref.size()));
    const std::int16_t trip = std::int16_t(1 + i % 7);
    std::memcpy(r.data() + 105, &trip, 2);
    const double calibre = 10 + i % 60;
    std::memcpy(r.data() + 179, &calibre, 8);
    return r;
}

// Runs `step` five times; prints and checks the median against the goal.
template <typename Prepare, typename Step>
bool Measure(const char* what, double goalMs, Prepare prepare, Step step)
{
    std::vector<double> runs;
    long long total = 0;
    for (int run = 0; run < 5; ++run) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        total += step();
        runs.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(runs.begin(), runs.end());
    std::printf("%s: min %.1f ms, median %.1f ms, max %.1f ms (goal <= %.0f ms) [%lld]\n", what, runs.front(), runs[2],
                runs.back(), goalMs, total);
    return runs[2] <= goalMs;
}

bool CatalogueGoals(const QTemporaryDir& dir)
{
    const QString folder = dir.path() + QLatin1Char('/');
    QByteArray breakers = CatalogueHeader(5, "ACME");
    QByteArray previous = CatalogueHeader(4, "ACME");
    QByteArray user = CatalogueHeader(5, "User");
    for (int i = 0; i < 20000; ++i) {
        breakers += BreakerRecord(i, 769);
        previous += BreakerRecord(i, 675);
        if (i < 5000)
            user += BreakerRecord(i, 769);
    }
    WriteBytes(folder + QStringLiteral("Acme.dmi"), breakers);
    WriteBytes(folder + QStringLiteral("Mine.dmi"), user);
    bool ok = Measure(
        "20000 breakers opened on demand, first screen shown", 100.0, [] {},
        [&] {
            TCatalogueRecordFile file;
            QString error;
            file.Load(folder, QStringLiteral("Acme.dmi"), 8, true, false, error);
            long long cells = 0;
            for (int row = 0; row < 40; ++row)
                for (int col = 0; col < int(file.Layout().Columns.size()); ++col)
                    cells += file.Cell(row, col).size();
            return cells;
        });
    ok = Measure(
             "5000 records of a header file loaded", 300.0, [] {},
             [&] {
                 TCatalogueRecordFile file;
                 QString error;
                 file.Load(folder, QStringLiteral("Mine.dmi"), 8, false, true, error);
                 return static_cast<long long>(file.NbDB());
             }) &&
         ok;
    const QString old = folder + QStringLiteral("Ancien.dmi");
    ok = Measure(
             "20000 breakers upgraded", 1000.0, [&] { WriteBytes(old, previous); },
             [&] { return static_cast<long long>(UpgradeCatalogueFile(old).Result == TUpgradeResult::Upgraded); }) &&
         ok;
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    Folders().SetFolder(QStringLiteral("CFG"), dir.path() + QLatin1Char('/'));
    const QString library = dir.filePath(QStringLiteral("Pravelo.sty"));
    constexpr int kStyles = 500;
    {
        QFile f(library);
        f.open(QIODevice::WriteOnly);
        f.write(StyleFileHeader());
    }
    {
        // The user styles: the ten receiver kinds in turn, each with a name of its own.
        TStyleDef def(nullptr);
        QByteArray data = StyleFileHeader();
        auto s = std::make_unique<TStyle>();
        for (int i = 0; i < kStyles; ++i) {
            def.GetStylePrim(1 + i % 10, *s, false, false);
            s->StyleName.setText(QStringLiteral("Style utilisateur %1").arg(i + 1));
            s->StyleIdent.setText(QStringLiteral("SU%1").arg(i + 1));
            data += QByteArray(reinterpret_cast<const char*>(s.get()), sizeof(TStyle));
        }
        QFile f(library);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(data);
    }
    std::vector<double> runs;
    qsizetype total = 0;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        TStyleDef def(nullptr);
        QString names;
        def.ListeStyles(names, true, 39);
        auto s = std::make_unique<TStyle>();
        for (int number = kFirstUserStyle; number < kFirstUserStyle + kStyles; ++number)
            if (def.GetStylePrim(number, *s, true, false))
                total += DecritStyle(*s).size();
        runs.push_back(timer.nsecsElapsed() / 1e6);
        total += names.size();
    }
    std::sort(runs.begin(), runs.end());
    std::printf("%d styles listed and described: min %.1f ms, median %.1f ms, max %.1f ms (goal <= 200 ms) [%lld]\n",
                kStyles, runs.front(), runs[2], runs.back(), static_cast<long long>(total));
    const bool catalogues = CatalogueGoals(dir);
    return runs[2] <= 200.0 && catalogues ? 0 : 1;
}
