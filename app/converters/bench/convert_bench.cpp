// Converts a generated 5.7 project of 5,000 circuits on 50 boards (its texts
// single-byte, its UPS in its boards) through the eleven steps to the current
// version, five times, and prints min/median/max of the whole and of the
// slowest step.
#include "converters/conversion_chain.h"
#include "converters/converter_context.h"
#include "converters/v57/layout57.h"
#include "records/deb_rec.h"
#include "records/fixed_part.h"
#include "records/rec_cir.h"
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

// Fills the signature and record code that open each board and circuit record, leaving the other
// fields zero.
TDebRec Head(std::uint8_t code)
{
    TDebRec d{};
    std::memcpy(&d.Signature, "$DR$", 4);
    d.tRec = code;
    return d;
}

// Packs every section through the 5.7 layout, so current in-memory records come out in the older
// file form. Unlike the 5.13 project, the two sources follow each other with no high-voltage
// record between them.
QByteArray Project57(int boards, int circuits)
{
    const TVersionLayout& L = v57::Layout();
    TCertify h{};
    h.Signature = fixedpart::kSignatureKW5;
    h.Version = 5;
    h.Revision = 7;
    QByteArray out(reinterpret_cast<const char*>(&h), int(sizeof h));
    TInfoAfr infos{};
    infos.Affaire.setText(QStringLiteral("Bâtiment d'essai"));
    TPreferencesAfr prefs{};
    TOptCalcul options{};
    TRecSource n{}, s{};
    n.Repere.setText(QStringLiteral("TR1"));
    s.Repere.setText(QStringLiteral("GE1"));
    out += L.infos.Pack(&infos) + L.prefs.Pack(&prefs) + L.optCalc.Pack(&options) + L.source.Pack(&n) +
           L.source.Pack(&s);
    for (int b = 0; b < boards; ++b) {
        TRecTab t{};
        t.DebR = Head(26);
        t.TabData.RepTab.setText(QStringLiteral("TD%1").arg(b));
        t.TabData.DesiTab.setText(QStringLiteral("Tableau d'étage n° %1").arg(b));
        // Boards 0, 10, 20, 30 and 40 get the flag, five of the 50.
        t.HorsData.ASI_Oui = b % 10 == 0;
        out += L.tab.Pack(&t);
    }
    for (int c = 0; c < circuits; ++c) {
        TRecCir r{};
        r.DebR = Head(1);
        r.DataSais.RepCir.setText(QStringLiteral("C%1").arg(c));
        r.DataSais.TabAmont.setText(QStringLiteral("TD%1").arg(c % boards));
        r.DataSais.zDesiCir.setText(QStringLiteral("Éclairage bureau %1").arg(c));
        r.DataSais.TypCable.setText(QStringLiteral("U1000 R2V"));
        r.DataSais.KSimult = 1.0f;
        r.DataResult.EtatCir = 4;
        out += L.cir.Pack(&r);
    }
    return out;
}

// The converters of the program, each step timed.
TConverterFactory Timed(std::vector<double>& steps)
{
    // The temporary context may end here, since ProjectConverters captures a copy of it. The
    // returned factory holds only a reference to the vector, which must therefore outlive the
    // factory and the converters it makes.
    TConverterFactory real = ProjectConverters(TConverterContext{});
    return [real, &steps](const TConversionStep& step) -> std::unique_ptr<TFerFileConverter> {
        // Forwards every call to the real converter and measures one step. The clock runs from the
        // start of LoadFromFile to the end of Convert, which relies on the chain calling them in
        // that order on the same object.
        struct TTimed : TFerFileConverter {
            std::unique_ptr<TFerFileConverter> c;
            std::vector<double>* steps = nullptr;
            QElapsedTimer t;
            void SetOriginalFileName(const QString& name) override { c->SetOriginalFileName(name); }
            bool LoadFromFile(const QString& w) override
            {
                t.start();
                return c->LoadFromFile(w);
            }
            bool Convert(const QString& w, bool i, bool r) override
            {
                const bool ok = c->Convert(w, i, r);
                // The time is recorded even when Convert fails, but a step that fails in
                // LoadFromFile adds none.
                steps->push_back(double(t.nsecsElapsed()) / 1e6);
                return ok;
            }
        };
        // Each step gets its own wrapper and timer, while all of them append to the one vector, so
        // its entries follow the order of the steps.
        auto timed = std::make_unique<TTimed>();
        timed->c = real(step);
        timed->steps = &steps;
        return timed;
    };
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QByteArray project = Project57(50, 5000);
    const QString work = dir.filePath(QStringLiteral("Affaire.afr"));
    std::vector<double> ms, slowest;
    std::size_t stepCount = 0;
    for (int run = 0; run < 5; ++run) {
        QFile f(work);
        if (!f.open(QIODevice::WriteOnly) || f.write(project) != project.size())
            return 1;
        f.close();
        // The zeroed header takes its version from the project bytes, so each run enters the chain
        // at 5.7.0 and goes first to 5.7.1.
        TCertify h{};
        std::memcpy(&h, project.constData(), sizeof h);
        // A new vector for each run keeps the step times of one run apart from those of the next.
        std::vector<double> steps;
        QElapsedTimer t;
        t.start();
        const bool ok = ConvertToCurrentVersion(h, work, work, false, false, Timed(steps)).ok;
        // The total also covers what the chain does between steps, such as making the converters,
        // so it can exceed the sum of the step times.
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
        if (!ok || h.Revision != 16) {
            std::fprintf(stderr, "conversion failed\n");
            return 1;
        }
        stepCount = steps.size();
        // The vector cannot be empty at this point: the check above lets through only runs that
        // went from revision 7 to 16, and those passed through timed steps.
        slowest.push_back(*std::max_element(steps.begin(), steps.end()));
    }
    std::sort(ms.begin(), ms.end());
    // The two lists are sorted separately, so the median total and the median slowest step may
    // come from different runs.
    std::sort(slowest.begin(), slowest.end());
    std::printf("5.7 project of 5000 circuits on 50 boards (%lld bytes) to 5.16 in %zu steps: min %.1f ms, median "
                "%.1f ms, max %.1f ms (goal 10000 ms); slowest step: min %.1f ms, median %.1f ms, max %.1f ms "
                "(goal 1500 ms)\n",
                static_cast<long long>(project.size()), stepCount, ms.front(), ms[2], ms.back(), slowest.front(),
                slowest[2], slowest.back());
    return 0;
}
