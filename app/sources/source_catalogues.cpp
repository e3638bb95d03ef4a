// The catalogue transformer or generator set that matches a supply, its
// transformer catalogue name and the inrush data of its transformer.
#include "sources/source.h"

#include "document/project_document.h"
#include "helpers/fer_exceptions.h"
#include "helpers/message_dialogs.h"
#include "services/main_window_services.h"
#include "platform/files/path_kind.h"
#include "platform/sql/sql_connection.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace fer {

namespace {

QString Trim(const QString& s) { return s.trimmed(); }

// The data error code of the project's work record.
int32_t& IErrDon(TProjectDocument* doc)
{
    // Without a document the reference leads to one static shared by all callers, so they can
    // write through it untested.
    static int32_t none = 0;
    return doc ? doc->FRecCan.IErrDon : none;
}

void Message(TProjectDocument* doc, const QString& text) { MessageDlgEx(text, mtWarning, btn(mbOK), 0, doc ? doc->HostWidget() : nullptr); }

} // namespace

// Tests run in turn and the first failure refuses the entry. Zero in Uht, UnQ, Ubt, TechnoTransfo
// or aPSource, like an empty catalogue name, drops its test, whereas a UTransfo of zero refuses
// every entry. With `tous` no test is made.
bool TSource::IsTransfoOk(const TTypTR& tr, const TRecSource& rec, bool tous, float aPSource)
{
    if (tous)
        return true;
    if (rec.UTransfo <= 0)
        return false;
    if (tr.Uht != 0 && rec.UnQ != 0) {
        if (rec.UnQ < 0)
            return false;
        // The gap is rounded to whole volts and may reach 1 % of UnQ: for 20000, an Uht of 20.2
        // gives 200, so 1 %, and passes; 20.3 gives 1.5 % and fails.
        const double ecart = std::fabs(std::nearbyint(double(tr.Uht) * 1000.0 - rec.UnQ));
        if (ecart / std::nearbyint(double(rec.UnQ)) * 100.0 > 1.0)
            return false;
    }
    if (tr.Ubt != 0) {
        // The entry must lie above the supply's voltage by at most 7 %: for a UTransfo of 400 the
        // ceiling is 428, so 0.41 passes and 0.43 fails.
        const double ubt = double(tr.Ubt) * 1000.0;
        if (rec.UTransfo >= ubt || ubt > 1.07 * rec.UTransfo)
            return false;
    }
    const QString catalogue = Trim(rec.CatalogueTransfo.text());
    if (!catalogue.isEmpty() && Trim(tr.Catalogue.text()).compare(catalogue, Qt::CaseInsensitive) != 0)
        return false;
    if (tr.Fichier != 1 || tr.Fonction != 1)
        return false;
    if (rec.TechnoTransfo != 0 && tr.Typ != rec.TechnoTransfo)
        return false;
    // The product is rounded because a decimal such as 0.63 has no exact binary form, while the
    // comparison with 630 is exact. A power of 0 leaves the rating free, as
    // PlusGrandePuissanceCatalogue needs.
    if (aPSource != 0 && std::nearbyint(double(tr.Srt) * 1000.0) != double(aPSource))
        return false;
    return true;
}

QString TSource::GetListeFabricantsTransfo() const
{
    if (!FAffaire)
        return {};
    QStringList names;
    for (const TTypTR& tr : FAffaire->FRecCan.DtaCons2.TabTR) {
        const QString name = Trim(tr.Catalogue.text());
        if (!names.contains(name, Qt::CaseInsensitive))
            names << name;
    }
    names.sort(Qt::CaseInsensitive);
    return names.join(u'\n');
}

// Returns a copy of rec filled from the entry and leaves rec itself alone, but writes sht in
// place. Te and Ne are kept when their force flag is set.
TRecSource TSource::GetDataTr(const TTypTR& tr, const TRecSource& rec, TRecSelectiviteHT& sht)
{
    TRecSource r = rec;
    r.CatalogueTransfo.setText(tr.Catalogue.text().left(60));
    r.TechnoTransfo = tr.Typ;
    r.NomTransfo.setText(tr.Nom_Serie.text().left(60));
    r.UccOuXd = tr.Ukr;
    r.Pkrt = tr.Pkrt;
    r.Rt = tr.Rt / 1000.0f;
    r.Xt = tr.Xt / 1000.0f;
    r.IDFabricantTransfo.setText(tr.IDFabricant.text().left(5));
    r.CodeTKRTransfo.setText(tr.CodeProduitTKR.text().left(50));
    TRecTransfoHT t = sht.TransfoHT;
    if (!t.TeNeHTForce) {
        t.TeHT = tr.te;
        t.NeHT = tr.ne;
        sht.TransfoHT = t;
    }
    return r;
}

// Returns the 1-based place of the first matching entry, 0 for none; a match overwrites FData.
// With ckFerlanHT at 1 nothing is searched and 0 comes back too, which is why ChercheDonneesSource
// tests that flag beside the number.
int TSource::ChercheTransfo(bool messages)
{
    if (FRecSelectiviteHT.ckFerlanHT == 1)
        return 0;
    int found = 0;
    if (FData.PSource > 0 && FData.NatSource == 1 && FAffaire) {
        const auto& table = FAffaire->FRecCan.DtaCons2.TabTR;
        for (int i = 1; i <= int(table.size()) && found == 0; ++i)
            if (const TTypTR* tr = &table[size_t(i - 1)]; IsTransfoOk(*tr, FData, false, FData.PSource)) {
                FData = GetDataTr(*tr, FData, FRecSelectiviteHT);
                found = i;
            }
        if (found == 0 && messages && !table.empty())
            Message(FAffaire, QStringLiteral("Il n'y a aucun élément correspondant aux critères dans le catalogue %1.")
                                  .arg(FData.CatalogueTransfo.text()));
    }
    // Runs whether or not an entry was found: a Te or Ne that is still not positive after the
    // search is looked up in the transformer database.
    const TRecTransfoHT t = FRecSelectiviteHT.TransfoHT;
    if (!(t.TeHT > 0) || !(t.NeHT > 0))
        MajTeNeTransfoCalcul();
    return found;
}

TSource::TPlusGrande TSource::PlusGrandePuissanceCatalogue() const
{
    TPlusGrande r;
    const uint8_t n = FData.NatSource;
    if (!FAffaire || FData.CaractSource != 1 || FRecSelectiviteHT.ckFerlanHT == 1 || (n != 1 && n != 2))
        return r;
    const TDtaCons2& tables = FAffaire->FRecCan.DtaCons2;
    if (n == 1) {
        for (const TTypTR& tr : tables.TabTR)
            if (IsTransfoOk(tr, FData, false, 0))
                r.kva = std::max(r.kva, int(std::lround(double(tr.Srt) * 1000.0)));
    } else {
        for (const TTypGE& ge : tables.TabGE)
            r.kva = std::max<int>(r.kva, ge.PNominale);
    }
    r.courant = r.kva > 0 ? CourantNominal(r.kva) : 0.0;
    return r;
}

double TSource::CourantNominal(double kva) const
{
    if (FData.UTransfo == 0)
        return 0;
    // Natures 5, 6, 8 and 9 divide by the voltage alone, the others by √3 times it: 630 kVA at 400
    // V gives 630000 / 692.8, about 909 A.
    const auto c = static_cast<uint8_t>(FData.NatureAlim);
    const double k = (c == 5 || c == 6 || c == 8 || c == 9) ? 1.0 : 1.7320508;
    return kva * 1000.0 / (double(FData.UTransfo) * k);
}

// Fetches the supply's data, then derives its currents. Code 1 from an earlier search is cleared
// first, so a corrected supply does not keep it; other codes stay and are returned even when this
// search succeeds.
int32_t TSource::ChercheDonneesSource(uint8_t nature)
{
    int32_t& err = IErrDon(FAffaire);
    if (err == 1)
        err = 0;
    FNumTr = 0;
    FNumGe = 0;
    if (FData.CaractSource == 1) {
        bool found = false;
        if (nature == 1) {
            FNumTr = ChercheTransfo(false);
            found = FNumTr > 0 || FRecSelectiviteHT.ckFerlanHT == 1;
        } else if (nature == 2 && FAffaire) {
            const auto& table = FAffaire->FRecCan.DtaCons2.TabGE;
            for (int i = 1; i <= int(table.size()) && !found; ++i)
                if (const TTypGE* ge = &table[size_t(i - 1)]; ge->PNominale == FData.PSource) {
                    FNumGe = i;
                    FData.UccOuXd = ge->XdGE;
                    FData.Xo = ge->XoGE;
                    FData.XSubt = ge->XSub;
                    found = true;
                }
        }
        // Only a clear record or code 27 gives way to code 1, so another error already reported is
        // not hidden.
        if ((nature == 1 || nature == 2) && !found && (err == 0 || err == 27))
            err = 1;
    } else if (nature == 1) {
        MajTeNeTransfoCalcul();
    }
    // When this test fails INTransfo keeps its value, and InConso is still taken from it as a
    // percentage: 909 A with a RatioIn of 80 gives about 727 A.
    if (FData.PSource > 0 && nature != 3 && nature != 4 && nature != 8 && FData.UTransfo != 0)
        FData.INTransfo = float(CourantNominal(FData.PSource));
    FData.InConso = FData.INTransfo * FData.RatioIn / 100.0f;
    return err;
}

// Returns false at once, changing nothing, without a document, when ModifInterdite() holds, or for
// a locked supply whose type is already set. `remplacer` adds a check of the name alone before
// name and type are searched together.
bool TSource::CtrlCatalogueTransfo(bool remplacer)
{
    if (!FAffaire || FAffaire->ModifInterdite() || (FData.Verrou && FData.TechnoTransfo != 0))
        return false;
    const auto& table = FAffaire->FRecCan.DtaCons2.TabTR;
    const QString defaut = CatalogueParDefaut(1);
    // Finds the first entry of a catalogue, ignoring case and outer spaces; a negative typ accepts
    // any type. The pointer leads into the table itself, so it must not outlive the table's
    // content.
    auto find = [&](const QString& catalogue, int typ) {
        for (const TTypTR& entry : table) {
            const TTypTR* tr = &entry;
            if (Trim(tr->Catalogue.text()).compare(Trim(catalogue), Qt::CaseInsensitive) == 0 &&
                (typ < 0 || tr->Typ == typ))
                return tr;
        }
        return static_cast<const TTypTR*>(nullptr);
    };
    int32_t& err = IErrDon(FAffaire);
    if (remplacer) {
        const QString name = FData.CatalogueTransfo.text();
        const TTypTR* any = name.isEmpty() ? nullptr : find(name, -1);
        if (any) {
            if (FData.TechnoTransfo == 0)
                FData.TechnoTransfo = any->Typ;
        } else {
            FData.ARecalculer = true;
            err = 1;
            if (!name.isEmpty())
                Message(FAffaire, QStringLiteral("Le catalogue %1 n'existe pas dans le fichier %2. Il est remplacé par "
                                                 "le catalogue par défaut %3.")
                                      .arg(name, FData.FichierSource.text(), defaut));
            FData.CatalogueTransfo.setText(defaut.left(60));
        }
    }
    if (find(FData.CatalogueTransfo.text(), FData.TechnoTransfo))
        return true;
    FData.ARecalculer = true;
    err = 1;
    FData.TechnoTransfo = FData.TechnoTransfo == 1 ? 2 : 1;
    if (find(FData.CatalogueTransfo.text(), FData.TechnoTransfo)) {
        FData.CatalogueTransfo.setText(defaut.left(60));
        return true;
    }
    Message(FAffaire, QStringLiteral("Il n'y a aucun élément correspondant aux critères dans le catalogue %1.")
                          .arg(FData.CatalogueTransfo.text()));
    return false;
}

void TSource::MajTeNeTransfoCalcul()
{
    // Outside a calculation the exception goes on to the caller. Inside one, only EFerError
    // becomes a warning; another exception type still passes through.
    if (!FCalculEnCours) {
        MajTeNeTransfo();
        return;
    }
    // The inrush data serve the HV selectivity only: during a calculation a
    // missing database is reported and the currents are still calculated.
    try {
        MajTeNeTransfo();
    } catch (const EFerError& e) {
        if (FAffaire)
            FAffaire->Warning(FData.Repere.text(), QString::fromUtf8(e.what()), 0, mtWarning);
    }
}

// True only when both values were read and stored. Forced values or no matching row leave the old
// ones and give false; a missing database throws.
bool TSource::MajTeNeTransfo()
{
    TRecTransfoHT t = FRecSelectiviteHT.TransfoHT;
    if (t.TeNeHTForce)
        return false;
    const QString base = MainWindowServices() ? MainWindowServices()->GetRepBase() : QString();
    const QString file = QDir(base).filePath(QStringLiteral("Orvo.tra"));
    // The transformer database is shipped with the program: its absence is an error that names it.
    if (const QString why = base.isEmpty() ? QString() : platform::StandingFileRefusal(file); !why.isEmpty())
        throw EFerError(QStringLiteral("Base de données des transformateurs illisible : %1 (%2)").arg(file, why));
    if (base.isEmpty() || !QFileInfo(file).isFile())
        throw EFerError(QStringLiteral("Base de données des transformateurs introuvable : %1").arg(file));
    platform::SqlConnection db(file, platform::TConnectMode::cmRead);
    db.open();
    // The query counts types from 0 and TechnoTransfo from 1, so type 1 is asked for as 0.
    const platform::SqlRecordset rows =
        db.select(QStringLiteral("SELECT Te, Ne FROM Transfo WHERE PTransfo = ? AND TypeTransfo = ?"),
                  {int(FData.PSource), int(FData.TechnoTransfo) - 1});
    if (rows.isEmpty())
        return false;
    t.TeHT = float(rows.value(QStringLiteral("Te")).toDouble());
    t.NeHT = float(rows.value(QStringLiteral("Ne")).toDouble());
    t.TeNeHTForce = false;
    FRecSelectiviteHT.TransfoHT = t;
    return true;
}

} // namespace fer
