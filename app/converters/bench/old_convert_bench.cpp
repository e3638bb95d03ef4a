// Converts generated projects of older versions (5,000 circuits on 50 boards)
// to the current version through the steps this build has, five times each,
// and prints min/median/max and the version reached.
#include "converters/ansi_record.h"
#include "converters/conversion_chain.h"
#include "converters/converter_context.h"
#include "converters/v54/layout54.h"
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
using namespace fer::ansi;

namespace {

QByteArray Record(int size, std::uint8_t code)
{
    QByteArray r(size, '\0');
    std::memcpy(r.data(), "$DR$", 4);
    r[8] = char(code);
    return r;
}

// A 5.4 project: its boards, then circuits spread over them, calculated.
QByteArray Project54(int boards, int circuits)
{
    const TAnsiSizes& L = v54::Sizes54();
    TCertify h{};
    h.Signature = fixedpart::kSignatureKW5;
    h.Version = 5;
    h.Revision = 4;
    h.OrgVersion = 5;
    h.OrgRevision = 4;
    QByteArray out(reinterpret_cast<const char*>(&h), int(sizeof h));
    QByteArray n(L.source, '\0'), s(L.source, '\0');
    SetText(n, 0, 16, QStringLiteral("TR1"));
    SetText(s, 0, 16, QStringLiteral("GE1"));
    out += QByteArray(L.infos + L.prefs + L.optCalc, '\0') + n + s;
    for (int b = 0; b < boards; ++b) {
        QByteArray t = Record(L.tab, 26);
        SetText(t, 14, 16, QStringLiteral("TD%1").arg(b));
        out += t;
    }
    for (int c = 0; c < circuits; ++c) {
        QByteArray r = Record(L.cir, 1);
        SetText(r, 25, 16, QStringLiteral("C%1").arg(c));
        SetText(r, 9, 16, QStringLiteral("TD%1").arg(c % boards));
        SetU8(r, 437, 4); // EtatCir
        Set<std::int16_t>(r, 73, 25);
        SetText(r, 163, 11, QStringLiteral("U1000R2V"));
        out += r;
    }
    return out;
}

struct TCase {
    const char* name;
    QByteArray project;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const TCase cases[] = {{"5.4", Project54(50, 5000)}};
    int failures = 0;
    for (const TCase& k : cases) {
        const QString work = dir.filePath(QStringLiteral("Affaire.afr"));
        std::vector<double> ms;
        TCertify reached{};
        for (int run = 0; run < 5; ++run) {
            QFile f(work);
            if (!f.open(QIODevice::WriteOnly) || f.write(k.project) != k.project.size())
                return 1;
            f.close();
            TCertify h{};
            std::memcpy(&h, k.project.constData(), sizeof h);
            QElapsedTimer t;
            t.start();
            ConvertToCurrentVersion(h, work, work, false, false, ProjectConverters(TConverterContext{}));
            ms.push_back(double(t.nsecsElapsed()) / 1e6);
            reached = h;
        }
        std::sort(ms.begin(), ms.end());
        const bool whole = CompareWithCurrentVersion(reached) == 0;
        failures += whole ? 0 : 1;
        std::printf("%s project of 5000 circuits on 50 boards (%lld bytes) to %s%s: min %.1f ms, median %.1f ms, "
                    "max %.1f ms\n",
                    k.name, static_cast<long long>(k.project.size()),
                    qPrintable(VersionText(reached)),
                    whole ? "" : " (the steps after it are not in this build)", ms.front(), ms[2], ms.back());
    }
    return failures == 0 ? 0 : 2;
}
