/*
 * Reads, creates, saves and copies the Joule-loss study of a circuit, a row of PertesJoule found
 * by its CirGUID. An initialised study form takes precedence over the table on reading, and on
 * writing when no direct store is asked for. The SELECT, UPDATE, INSERT and copy statements take
 * their column names from storedColumns(), so the names and the values bound to them must stay in
 * step. The cost arrays are not among the stored columns: they are recalculated after a row is
 * read.
 */
#include "helpers/joule_loss_records.h"

#include "calcrules/joule_loss_cost.h"
#include "curves/pertes_joule_form.h"
#include "helpers/cfg_document.h"

#include <QStringList>

namespace fer {

using platform::SqlConnection;
using platform::SqlRecordset;

namespace {

// The stored columns after Num and CirGUID, in the order of the reads.
const QStringList& storedColumns()
{
    // Built once, on first use: 5 leading names, 82 cumulated losses and 9 trailing ones, 96 in
    // total. storedValues() must yield the same number in the same order, because the values are
    // bound by position.
    static const QStringList columns = [] {
        QStringList c = {QStringLiteral("IsPJActiver"), QStringLiteral("AugmenterSph"), QStringLiteral("FacteurPerte"),
                         QStringLiteral("TauxAccroissementElec"), QStringLiteral("CodeCableOptimise")};
        // Base and optimised columns alternate: CumulPJSectionBase0, CumulPJSectionOptimisee0,
        // CumulPJSectionBase1 and so on up to index 40.
        for (int i = 0; i <= 40; ++i)
            c << QStringLiteral("CumulPJSectionBase%1").arg(i) << QStringLiteral("CumulPJSectionOptimisee%1").arg(i);
        c << QStringLiteral("DiminutionPertes") << QStringLiteral("R1PhCir") << QStringLiteral("R1NeCir")
          << QStringLiteral("SectionNormaliseBaseEnNonCableForcer") << QStringLiteral("PrixElectricite")
          << QStringLiteral("PrixElectriciteTauxAugmAnnuel") << QStringLiteral("AnneeMax")
          << QStringLiteral("PuissanceJouleMoyenneAnneeMaxBase")
          << QStringLiteral("PuissanceJouleMoyenneAnneeMaxOptimisee");
        return c;
    }();
    return columns;
}

// Turns a project without a configuration database into an exception, so callers can use the
// reference without a null check. The connection is also opened here, which spares them that step.
SqlConnection& connectionOf(TCfgDocument& document)
{
    SqlConnection* c = document.CfgConnection();
    if (!c)
        throw platform::ESqlError(QStringLiteral("The project has no configuration database"), 21);
    c->open();
    return *c;
}

// The circuit is bound as a parameter and the column list is fixed text. The result is empty when
// the circuit has no row yet, which GetPertesJouleRec relies on to create one.
SqlRecordset selectStudy(SqlConnection& c, const QString& guid)
{
    static const QString sql = QStringLiteral("SELECT Num, CirGUID, %1 FROM PertesJoule WHERE CirGUID = ?")
                                   .arg(storedColumns().join(QStringLiteral(", ")));
    return c.select(sql, {guid});
}

// Decides whether a new row starts with the study switched on. The general option comes first:
// when it is off, the kind of circuit no longer matters. Kinds 6, 7 and 9 share one option, so 7
// gives IsCalculerCirDist; a number outside 1 to 9 gives false.
bool studyEnabled(const TOptPertesJoule& o, uint8_t typRecepteur)
{
    if (!o.IsPJActiver)
        return false;
    switch (typRecepteur) {
    case 1: return o.IsCalculerCirMot;
    case 2: return o.IsCalculerCirPC;
    case 3: return o.IsCalculerCirEcl;
    case 4: return o.IsCalculerCirChauf;
    case 5: return o.IsCalculerCirDiv;
    case 6:
    case 7:
    case 9: return o.IsCalculerCirDist;
    case 8: return o.IsCalculerCirCond;
    default: return false;
    }
}

float realOf(const SqlRecordset& r, const QString& name) { return float(r.asFloat(name)); }

void readStudy(const SqlRecordset& r, TPertesJoule& rec)
{
    // The reset comes first so that fields not read below, such as the two price arrays, do not
    // keep values from the record's previous use.
    rec = TPertesJoule{};
    rec.Num = int32_t(r.asInteger(QStringLiteral("Num")));
    rec.CirGUID.setText(r.asString(QStringLiteral("CirGUID")));
    rec.IsPJActiver = r.asBoolean(QStringLiteral("IsPJActiver"));
    rec.AugmenterSph = int16_t(r.asInteger(QStringLiteral("AugmenterSph")));
    rec.FacteurPerte = realOf(r, QStringLiteral("FacteurPerte"));
    rec.TauxAccroissementElec = realOf(r, QStringLiteral("TauxAccroissementElec"));
    rec.CodeCableOptimise.setText(r.asString(QStringLiteral("CodeCableOptimise")));
    // The range 0 to 40 is inclusive, 41 pairs. The same bound stands in storedColumns() and
    // storedValues(), and the three must change together.
    for (int i = 0; i <= 40; ++i) {
        rec.CumulPJSectionBase.set(i, realOf(r, QStringLiteral("CumulPJSectionBase%1").arg(i)));
        rec.CumulPJSectionOptimisee.set(i, realOf(r, QStringLiteral("CumulPJSectionOptimisee%1").arg(i)));
    }
    rec.DiminutionPertes = realOf(r, QStringLiteral("DiminutionPertes"));
    rec.R1PhCir = realOf(r, QStringLiteral("R1PhCir"));
    rec.R1NeCir = realOf(r, QStringLiteral("R1NeCir"));
    rec.SectionNormaliseBaseEnNonCableForcer.setText(
        r.asString(QStringLiteral("SectionNormaliseBaseEnNonCableForcer")));
    rec.PrixElectricite = realOf(r, QStringLiteral("PrixElectricite"));
    rec.PrixElectriciteTauxAugmAnnuel = realOf(r, QStringLiteral("PrixElectriciteTauxAugmAnnuel"));
    rec.AnneeMax = int16_t(r.asInteger(QStringLiteral("AnneeMax")));
    rec.PuissanceJouleMoyenneAnneeMaxBase = realOf(r, QStringLiteral("PuissanceJouleMoyenneAnneeMaxBase"));
    rec.PuissanceJouleMoyenneAnneeMaxOptimisee = realOf(r, QStringLiteral("PuissanceJouleMoyenneAnneeMaxOptimisee"));
}

// The stored values of a study, in the order of storedColumns().
QVariantList storedValues(const TPertesJoule& rec)
{
    // The explicit casts settle the type of each bound value. A field added here needs its column
    // at the same position in storedColumns().
    QVariantList v = {bool(rec.IsPJActiver), int(rec.AugmenterSph), double(rec.FacteurPerte),
                      double(rec.TauxAccroissementElec), rec.CodeCableOptimise.text()};
    for (int i = 0; i <= 40; ++i)
        v << double(rec.CumulPJSectionBase.at(i)) << double(rec.CumulPJSectionOptimisee.at(i));
    v << double(rec.DiminutionPertes) << double(rec.R1PhCir) << double(rec.R1NeCir)
      << rec.SectionNormaliseBaseEnNonCableForcer.text() << double(rec.PrixElectricite)
      << double(rec.PrixElectriciteTauxAugmAnnuel) << int(rec.AnneeMax) << double(rec.PuissanceJouleMoyenneAnneeMaxBase)
      << double(rec.PuissanceJouleMoyenneAnneeMaxOptimisee);
    return v;
}

} // namespace

void GetPertesJouleRec(TCfgDocument& document, const QString& cirGuid, uint8_t typRecepteur, TPertesJoule& rec)
{
    // While the form is initialised its current record is the answer: neither cirGuid nor the
    // database is consulted, so edits not yet stored are seen.
    if (TPertesJouleForm* form = PertesJouleForm(); form && form->Initialized) {
        form->GetRecPertesJouleCourant(rec);
        return;
    }
    SqlConnection& c = connectionOf(document);
    SqlRecordset r = selectStudy(c, cirGuid);
    // First request for this circuit: a row is created from the project's options. Seven columns
    // are given; the rest are left to the table.
    if (r.isEmpty()) {
        const TOptPertesJoule o = document.GetOptPertesJoule();
        c.execute(QStringLiteral("INSERT INTO PertesJoule (CirGUID, IsPJActiver, AugmenterSph, FacteurPerte, AnneeMax, "
                                 "PrixElectriciteTauxAugmAnnuel, PrixElectricite) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                  {cirGuid, studyEnabled(o, typRecepteur), int(o.AugmenterSph), double(o.FacteurPerte), int(o.AnneeMax),
                   double(o.PrixElectriciteTauxAugmAnnuel), double(o.PrixElectricite)});
        // Selected again so that the new row passes through the same reading as an existing one,
        // including the columns the INSERT left out.
        r = selectStudy(c, cirGuid);
    }
    readStudy(r, rec);
    // A failing cost calculation does not fail the read: the stored fields are already in rec. If
    // the first call throws, the second is skipped.
    try {
        CalculPertesJoule(rec.CumulPJSectionBase, false, rec.CumulPJSectionBasePrix, rec.PrixElectriciteTauxAugmAnnuel,
                          rec.PrixElectricite);
        CalculPertesJoule(rec.CumulPJSectionOptimisee, false, rec.CumulPJSectionOptimiseePrix,
                          rec.PrixElectriciteTauxAugmAnnuel, rec.PrixElectricite);
    } catch (const std::exception&) {}
}

// Tries the UPDATE first and inserts when it reports no row changed, so the caller need not know
// whether the circuit has a row. Both statements belong to one transaction, committed as the last
// step.
void SavePertesJoule(TCfgDocument& document, const QString& cirGuid, const TPertesJoule& rec)
{
    SqlConnection& c = connectionOf(document);
    QStringList sets;
    for (const QString& col : storedColumns())
        sets << col + QStringLiteral(" = ?");
    QVariantList values = storedValues(rec);
    platform::SqlTransaction t(c);
    // The two statements need the circuit at opposite ends: last for the WHERE of the UPDATE,
    // first for the INSERT. Hence the copy, which leaves the original list free for the prepend
    // further down.
    QVariantList updateValues = values;
    updateValues << cirGuid;
    const int changed =
        c.execute(QStringLiteral("UPDATE PertesJoule SET %1 WHERE CirGUID = ?").arg(sets.join(QStringLiteral(", "))),
                  updateValues);
    if (changed == 0) {
        // One mark more than the stored columns, for CirGUID: 96 + 1 = 97.
        QStringList marks(storedColumns().size() + 1, QStringLiteral("?"));
        values.prepend(cirGuid);
        c.execute(QStringLiteral("INSERT INTO PertesJoule (CirGUID, %1) VALUES (%2)")
                      .arg(storedColumns().join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                  values);
    }
    t.commit();
}

// Goes to the table when storing is asked for or no form exists; otherwise the record is handed to
// the form. A form that exists but is not yet initialised receives nothing, and the table is not
// written either.
void SetPertesJouleRec(TCfgDocument& document, const QString& cirGuid, const TPertesJoule& rec, bool store)
{
    TPertesJouleForm* form = PertesJouleForm();
    if (store || !form)
        SavePertesJoule(document, cirGuid, rec);
    else if (form->Initialized)
        form->SetRecPertesJouleCourant(rec);
}

void CopyPertesJoule(TCfgDocument& document, const QString& sourceGuid, const QString& newGuid)
{
    SqlConnection& c = connectionOf(document);
    const QString columns = storedColumns().join(QStringLiteral(", "));
    // The copy is made inside the database, with the new circuit's identifier selected as a
    // constant in front of the source's columns. The single arg() fills both %1 places. Num is
    // left out, and a source without a row inserts nothing.
    c.execute(QStringLiteral("INSERT INTO PertesJoule (CirGUID, %1) SELECT ?, %1 FROM PertesJoule WHERE CirGUID = ?")
                  .arg(columns),
              {newGuid, sourceGuid});
}

} // namespace fer
