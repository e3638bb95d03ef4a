// The shipped breakers' let-through energy curves start where their own
// tripping band's energy is: below a curve's first point the program takes
// I² × the band's total-clearing time, so a curve that started below it would
// let the energy fall as the prospective current passes that point (a DZM250
// from 241.8 kA²s at 3.596 kA to 108.0 kA²s at 3.6 kA).
#include "calcrules/manufacturer_files.h"
#include "document/settings_file.h"
#include "platform/testing/test_application.h"
#include "protection/device_curves.h"
#include "protection/device_files.h"
#include "records/fixed_part.h"
#include "records/opt_calcul.h"

#include <QDir>
#include <cmath>
#include <gtest/gtest.h>

using namespace fer;

namespace {

QString Base() { return QDir(QStringLiteral(FERLAN_STAGE_DIR)).filePath(QStringLiteral("share/ferlan/Base")) + "/"; }
QString Cfg() { return QDir(QStringLiteral(FERLAN_STAGE_DIR)).filePath(QStringLiteral("share/ferlan/Config")) + "/"; }

TEST(LetThroughStart, EveryCurveStartsAtItsBandsEnergyAndNeverFalls)
{
    platform::test_support::app();
    TOptCalcul defaults{};
    TSettingsFile settings(Cfg() + "Pravelo.wpa");
    ASSERT_TRUE(settings.LoadWPA(fixedpart::kOptCalculOffset, sizeof defaults, &defaults));
    struct File {
        const char* name;
        int kind; // 2 modular, 1 moulded-case, 5 motor breakers
    } files[] = {{"DiziModulaires.dmi", 2}, {"DiziModulaires25kA.dmi", 2}, {"DiziBoitiers.dug", 1},
                 {"DiziCompacts.dug", 1},   {"DiziMoteurs.dmt", 5}};
    int walked = 0, started = 0;
    for (const File& f : files) {
        TNameCons nc = defaults.NameCons;
        if (f.kind == 2)
            nc.PdjFichier.setText(QString::fromLatin1(f.name));
        else if (f.kind == 1)
            nc.DisFichier.setText(QString::fromLatin1(f.name));
        TDtaCons dta;
        ASSERT_TRUE(VerifFichiersConstructeur(dta, nc, Base()).isEmpty()) << f.name;
        const TConsSlot<TTypDIS>& slot = f.kind == 2 ? dta.Pdj : f.kind == 1 ? dta.Dis : dta.Djm;
        ASSERT_GT(slot.nb, 0) << f.name;
        TCourbesEnMemoire mem;
        for (int n = 1; n <= slot.nb; ++n) {
            const TTypDIS& d = *slot.At(n);
            SCOPED_TRACE(std::string(f.name) + " " + d.RefInterne.text().toStdString());
            TCurveRequest r;
            r.Kind = f.kind;
            r.File = f.name;
            r.Number = d.CrbesDecl;
            TDataCourbe lower, upper;
            ASSERT_GT(LitProtFichier(mem, Base(), r, lower, upper), 0);
            for (const double u : {230.0, 400.0}) {
                r.CurveKind = 4;
                r.Voltage = u;
                r.Number = d.CrbesI2t;
                TDataCourbe energy, spare;
                ASSERT_GT(LitProtFichier(mem, Base(), r, energy, spare), 0);
                const TPointCourbe first = energy.PtData.at(1);
                ASSERT_GT(first.x, 0);
                // The band's energy just below the first point (its multiples at Ir = In).
                const double amperes = first.x * 1000;
                const double t = InterpolePoints12(0, 0, upper, amperes / d.Calibre);
                ASSERT_GT(t, 0);
                // Where the band clears instantaneously (a large electronic frame's
                // model starts below its instantaneous release: left as it is).
                if (t <= 0.02) {
                    EXPECT_GE(first.y * 1000, amperes * amperes * t * (1 - 1e-4))
                        << "at " << amperes << " A the band lets through " << amperes * amperes * t / 1000 << " kA²s";
                    ++started;
                }
                double last = 0;
                for (int k = 1; k <= 12 && energy.PtData.at(k).x > 0; ++k) {
                    EXPECT_GE(energy.PtData.at(k).y, last) << "point " << k;
                    last = energy.PtData.at(k).y;
                }
                // Read between the points as the program reads it: never falling.
                double previous = 0;
                for (double ik = first.x; ik <= energy.PtData.at(1).x * 20; ik *= 1.05) {
                    const double e = InterpolePoints12(0, 0, energy, ik);
                    EXPECT_GE(e, previous * (1 - 1e-6)) << ik << " kA";
                    previous = e;
                }
                ++walked;
            }
        }
    }
    EXPECT_GT(walked, 100);
    EXPECT_GT(started, 100) << "the modular, compact, moulded-case DZM and motor breakers";
}

} // namespace
