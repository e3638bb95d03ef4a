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
#include <QFile>
#include <cmath>
#include <cstring>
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
    int walked = 0;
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
                // Every curve starts where the band clears instantaneously: a
                // large electronic frame's at its instantaneous release.
                EXPECT_LE(t, 0.02) << "the band takes " << t * 1000 << " ms at " << amperes << " A";
                EXPECT_GE(first.y * 1000, amperes * amperes * t * (1 - 1e-4))
                    << "at " << amperes << " A the band lets through " << amperes * amperes * t / 1000 << " kA²s";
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
    // Every energy curve of every shipped curve file was walked, none left out.
    int shipped = 0;
    for (const QString& name : QDir(Base()).entryList({QStringLiteral("*.crb")}, QDir::Files)) {
        QFile file(Base() + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray bytes = file.readAll();
        for (qsizetype at = 0; at + kCurveRecordSize <= bytes.size(); at += kCurveRecordSize) {
            TDataCourbe c;
            std::memcpy(&c, bytes.constData() + at, sizeof c);
            shipped += c.fnc == 4;
        }
    }
    EXPECT_EQ(walked, shipped);
}

// A large electronic frame's curves start at its instantaneous release, 12.5 In
// (its band's first point of 20 ms), unlimited: I² × 20 ms and Îp = √2 Ik; at
// its 65 kA a DZA1600 clears on its band in 12.6 ms (log-log between 15 ms at
// 20 In and 12 ms at 50 In): 65² × 0.012624 = 53337 kA²s, √2 × 65 = 91.92 kA.
TEST(LetThroughStart, ALargeFrameStartsAtItsReleaseUnlimited)
{
    platform::test_support::app();
    TOptCalcul defaults{};
    TSettingsFile settings(Cfg() + "Pravelo.wpa");
    ASSERT_TRUE(settings.LoadWPA(fixedpart::kOptCalculOffset, sizeof defaults, &defaults));
    TNameCons nc = defaults.NameCons;
    nc.DisFichier.setText(QStringLiteral("DiziBoitiers.dug"));
    TDtaCons dta;
    ASSERT_TRUE(VerifFichiersConstructeur(dta, nc, Base()).isEmpty());
    const struct {
        const char* ref;
        double ikKA, energyKA2s, peakKA;
        bool first; // the curve's first point
    } cases[] = {
        {"DZE630", 7.875, 1240.3, 11.137, true},  // 7.875² × 0.02
        {"DZA1000", 12.5, 3125.0, 17.678, true},  // 12.5² × 0.02
        {"DZA1600", 20.0, 8000.0, 28.284, true},  // 20² × 0.02
        {"DZA1600", 65.0, 53337.0, 91.924, false}, // on the band at 40.6 In
    };
    TCourbesEnMemoire mem;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.ref) + " at " + std::to_string(c.ikKA) + " kA");
        const TTypDIS* d = nullptr;
        for (int n = 1; n <= dta.Dis.nb && !d; ++n)
            if (dta.Dis.At(n)->RefInterne.text() == QLatin1String(c.ref))
                d = dta.Dis.At(n);
        ASSERT_NE(d, nullptr);
        TCurveRequest r;
        r.Kind = 1;
        r.File = QStringLiteral("DiziBoitiers.dug");
        r.Voltage = 400;
        TDataCourbe energy, peak, spare;
        r.CurveKind = 4;
        r.Number = d->CrbesI2t;
        ASSERT_GT(LitProtFichier(mem, Base(), r, energy, spare), 0);
        r.CurveKind = 5;
        r.Number = d->CrbesIp;
        ASSERT_GT(LitProtFichier(mem, Base(), r, peak, spare), 0);
        if (c.first) {
            EXPECT_NEAR(energy.PtData.at(1).x, c.ikKA, 1e-4);
            EXPECT_NEAR(peak.PtData.at(1).x, c.ikKA, 1e-4);
        }
        EXPECT_NEAR(InterpolePoints12(0, 0, energy, c.ikKA), c.energyKA2s, c.energyKA2s * 2e-4);
        EXPECT_NEAR(InterpolePoints12(0, 0, peak, c.ikKA), c.peakKA, 2e-3);
    }
}

} // namespace
