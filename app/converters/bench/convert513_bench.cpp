// Converts a generated 5.13 project of 5,000 circuits on 50 boards to the
// current version (three steps), five times, and prints min/median/max.
#include "converters/conversion_chain.h"
#include "converters/converter_context.h"
#include "converters/v513/layout513.h"
#include "records/deb_rec.h"
#include "records/fixed_part.h"
#include "records/rec_tab.h"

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

// Gives the head that starts a board record (code 26) or a circuit record (code 1); the remaining
// fields stay zero.
TDebRec Head(std::uint8_t code)
{
    TDebRec d{};
    std::memcpy(&d.Signature, "$DR$", 4);
    d.tRec = code;
    return d;
}

// Builds the project in memory: the raw header, the packed general sections, then the boards and
// the circuits. The sections carry no offsets here, so their order is what places them.
QByteArray Project513(int boards, int circuits)
{
    const TVersionLayout& L = v513::Layout();
    TCertify h{};
    h.Signature = fixedpart::kSignatureKW5;
    h.Version = 5;
    h.Revision = 13;
    QByteArray out(reinterpret_cast<const char*>(&h), int(sizeof h));
    TInfoAfr infos{};
    TPreferencesAfr prefs{};
    TOptCalcul options{};
    TRecSource n{}, s{};
    n.Repere.setText(QStringLiteral("TR1"));
    s.Repere.setText(QStringLiteral("GE1"));
    TRecSelectiviteHT hv{};
    // Each source is followed at once by its own high-voltage record, for TR1 and then for GE1.
    out += L.infos.Pack(&infos) + L.prefs.Pack(&prefs) + L.optCalc.Pack(&options) + L.source.Pack(&n) +
           L.hv.Pack(&hv) + L.source.Pack(&s) + L.hv.Pack(&hv);
    for (int b = 0; b < boards; ++b) {
        TRecTab t{};
        t.DebR = Head(26);
        t.TabData.RepTab.setText(QStringLiteral("TD%1").arg(b));
        out += L.tab.Pack(&t);
    }
    for (int c = 0; c < circuits; ++c) {
        TRecCir r{};
        r.DebR = Head(1);
        r.DataSais.RepCir.setText(QStringLiteral("C%1").arg(c));
        // The remainder spreads the circuits evenly: with 50 boards, circuits 0, 50 and 100 go to
        // TD0, which makes 100 circuits for each board.
        r.DataSais.TabAmont.setText(QStringLiteral("TD%1").arg(c % boards));
        r.DataResult.EtatCir = 4;
        r.ReseauTerre.CP.SectionCu = 16.0f;
        out += L.cir.Pack(&r);
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QByteArray project = Project513(50, 5000);
    const QString work = dir.filePath(QStringLiteral("Affaire.afr"));
    std::vector<double> ms;
    for (int run = 0; run < 5; ++run) {
        // Every run rewrites the working file and reads a new header from the project bytes,
        // because the chain advances the header it is given; a reused one would already be current
        // and leave nothing to convert.
        QFile f(work);
        if (!f.open(QIODevice::WriteOnly) || f.write(project) != project.size())
            return 1;
        f.close();
        TCertify h{};
        std::memcpy(&h, project.constData(), sizeof h);
        TConverterContext ctx;
        QElapsedTimer t;
        t.start();
        // The same path serves as original name and working copy, and only this call lies between
        // the two timer readings.
        const bool ok = ConvertToCurrentVersion(h, work, work, false, false, ProjectConverters(ctx)).ok;
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
        if (!ok || h.Revision != 16) {
            std::fprintf(stderr, "conversion failed\n");
            return 1;
        }
    }
    // Once the five times are sorted, the ends are the minimum and maximum and index 2 is the
    // median.
    std::sort(ms.begin(), ms.end());
    std::printf("5.13 project of 5000 circuits on 50 boards (%lld bytes) to 5.16: min %.1f ms, median %.1f ms, "
                "max %.1f ms (goal 3000 ms)\n",
                static_cast<long long>(project.size()), ms.front(), ms[2], ms.back());
    return 0;
}
