// Converts a generated 5.0 project of 5,000 circuits on 50 boards along the
// conversion chain, five times, and prints min/median/max with the version
// reached (the whole chain ends at the current version; where a step of the
// chain is not built here the figure is that of the steps before it).
#include "converters/conversion_chain.h"
#include "converters/converter_context.h"
#include "converters/v51/fer_file51.h"
#include "records/fixed_part.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace fer;

namespace {

// Returns the bytes of a record as they lie in memory, so it suits only plain structures whose
// memory layout is the file layout.
template <class T>
QByteArray Raw(const T& r)
{
    return QByteArray(reinterpret_cast<const char*>(&r), int(sizeof r));
}

// A template because the record head is a type of the older layout; it sets the signature, the
// free field and the record code in place.
template <class D>
void Head(D& d, std::uint8_t code)
{
    std::memcpy(&d.Signature, "$DR$", 4);
    d.LibreS = 0;
    d.tRec = code;
}

QByteArray Project50(int boards, int circuits)
{
    TCertify h{};
    h.Signature = fixedpart::kSignatureKW5;
    h.Version = 5;
    h.Revision = 0;
    QByteArray out = Raw(h);
    out += Raw(l51::TInfoAfr{}) + Raw(l51::TPreferencesAfr{}) + Raw(l51::TOptCalcul{});
    l51::TRecSource n{}, s{};
    SetPText(n.Repere, "TR1");
    n.NbSourceMax = 1;
    n.INTransfo = 1443.0f;
    SetPText(s.Repere, "GE1");
    out += Raw(n) + Raw(s);
    for (int b = 0; b < boards; ++b) {
        l51::TRecTab t{};
        Head(t.DebR, 26);
        SetPText(t.TabData.RepTab, QByteArray("TD").append(QByteArray::number(b)));
        // Names the circuit feeding the board: TR1 for TD0, and circuit F7 for TD7. The circuit
        // loop below must create the same F names.
        SetPText(t.TabData.CircAmontN, b == 0 ? QByteArray("TR1") : QByteArray("F").append(QByteArray::number(b)));
        t.HorsData.ModeTab = 1;
        t.TabData.UsTab = 400;
        out += Raw(t);
    }
    for (int c = 0; c < circuits; ++c) {
        l51::TRecCir r{};
        Head(r.DebR, 1);
        // Circuits 1 to 49 are the feeders F1 to F49, all on TD0, one for each other board. The
        // rest are ordinary: circuit 0 becomes C0 on TD0, and circuit 57 becomes C57 on TD7.
        const bool feeder = c > 0 && c < boards;
        SetPText(r.DataSais.RepCir, feeder ? QByteArray("F").append(QByteArray::number(c))
                                           : QByteArray("C").append(QByteArray::number(c)));
        SetPText(r.DataSais.TabAmont, QByteArray("TD").append(QByteArray::number(feeder ? 0 : c % boards)));
        r.DataSais.TypRecepteur = feeder ? 6 : 1;
        r.DataSais.ModeCir = 1;
        r.DataSais.Longueur = 25;
        r.DataSais.KT = r.DataSais.KN = r.DataSais.KexP = 1.0f;
        r.DataResult.IBC = 16.0f;
        r.DataResult.EtatCir = 4;
        out += Raw(r);
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QByteArray project = Project50(50, 5000);
    const QString work = dir.filePath(QStringLiteral("Affaire.afr"));
    std::vector<double> ms;
    TCertify reached{};
    for (int run = 0; run < 5; ++run) {
        QFile f(work);
        if (!f.open(QIODevice::WriteOnly) || f.write(project) != project.size())
            return 1;
        f.close();
        TCertify h{};
        std::memcpy(&h, project.constData(), sizeof h);
        TConverterContext ctx;
        QElapsedTimer t;
        t.start();
        // The result is not looked at, since a chain that stops early still gives a figure; the
        // header tells how far it came.
        ConvertToCurrentVersion(h, work, work, false, false, ProjectConverters(ctx));
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
        reached = h;
        // The chain raises the header only after a step succeeds, so this is the last version
        // completed. A stop at 5.3 or before ends the benchmark, while 5.4 or later is accepted
        // and printed as the version reached.
        if (h.Revision < 4) {
            std::fprintf(stderr, "conversion failed at %s\n", qPrintable(VersionText(h)));
            return 1;
        }
    }
    // Sorting five values puts the median at index 2.
    std::sort(ms.begin(), ms.end());
    std::printf("5.0 project of 5000 circuits on 50 boards (%lld bytes) to %s: min %.1f ms, median %.1f ms, "
                "max %.1f ms (goal to the current version 15000 ms)\n",
                static_cast<long long>(project.size()), qPrintable(VersionText(reached)), ms.front(), ms[2],
                ms.back());
    return 0;
}
