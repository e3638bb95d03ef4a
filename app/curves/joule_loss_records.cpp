#include "curves/joule_loss_records.h"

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
    static const QStringList columns = [] {
        QStringList c = {QStringLiteral("IsPJActiver"), QStringLiteral("AugmenterSph"), QStringLiteral("FacteurPerte"),
                         QStringLiteral("TauxAccroissementElec"), QStringLiteral("CodeCableOptimise")};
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

SqlConnection& connectionOf(TCfgDocument& document)
{
    SqlConnection* c = document.CfgConnection();
    if (!c)
        throw platform::ESqlError(QStringLiteral("The project has no configuration database"), 21);
    c->open();
    return *c;
}

SqlRecordset selectStudy(SqlConnection& c, const QString& guid)
{
    static const QString sql = QStringLiteral("SELECT Num, CirGUID, %1 FROM PertesJoule WHERE CirGUID = ?")
                                   .arg(storedColumns().join(QStringLiteral(", ")));
    return c.select(sql, {guid});
}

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

// The row read by selectStudy: Num, CirGUID, then storedColumns() in order.
void readStudy(const SqlRecordset& r, TPertesJoule& rec)
{
    int col = 0;
    auto next = [&]() { return r.value(col++); };
    auto real = [&]() { return float(next().toDouble()); };
    auto integer = [&]() { return next().toLongLong(); };
    rec = TPertesJoule{};
    rec.Num = int32_t(integer());
    rec.CirGUID.setText(next().toString());
    rec.IsPJActiver = integer() != 0;
    rec.AugmenterSph = int16_t(integer());
    rec.FacteurPerte = real();
    rec.TauxAccroissementElec = real();
    rec.CodeCableOptimise.setText(next().toString());
    for (int i = 0; i <= 40; ++i) {
        rec.CumulPJSectionBase.set(i, real());
        rec.CumulPJSectionOptimisee.set(i, real());
    }
    rec.DiminutionPertes = real();
    rec.R1PhCir = real();
    rec.R1NeCir = real();
    rec.SectionNormaliseBaseEnNonCableForcer.setText(next().toString());
    rec.PrixElectricite = real();
    rec.PrixElectriciteTauxAugmAnnuel = real();
    rec.AnneeMax = int16_t(integer());
    rec.PuissanceJouleMoyenneAnneeMaxBase = real();
    rec.PuissanceJouleMoyenneAnneeMaxOptimisee = real();
}

// The stored values of a study, in the order of storedColumns().
QVariantList storedValues(const TPertesJoule& rec)
{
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

namespace {

// The study of a circuit without a row: the defaults a new row would take.
void defaultStudy(const TOptPertesJoule& o, const QString& cirGuid, uint8_t typRecepteur, TPertesJoule& rec)
{
    rec = TPertesJoule{};
    rec.CirGUID.setText(cirGuid);
    rec.IsPJActiver = studyEnabled(o, typRecepteur);
    rec.AugmenterSph = o.AugmenterSph;
    rec.FacteurPerte = o.FacteurPerte;
    rec.AnneeMax = o.AnneeMax;
    rec.PrixElectriciteTauxAugmAnnuel = o.PrixElectriciteTauxAugmAnnuel;
    rec.PrixElectricite = o.PrixElectricite;
}

void computeCosts(TPertesJoule& rec)
{
    try {
        CalculPertesJoule(rec.CumulPJSectionBase, false, rec.CumulPJSectionBasePrix, rec.PrixElectriciteTauxAugmAnnuel,
                          rec.PrixElectricite);
        CalculPertesJoule(rec.CumulPJSectionOptimisee, false, rec.CumulPJSectionOptimiseePrix,
                          rec.PrixElectriciteTauxAugmAnnuel, rec.PrixElectricite);
    } catch (const std::exception&) {}
}

} // namespace

void GetPertesJouleRec(TCfgDocument& document, const QString& cirGuid, uint8_t typRecepteur, TPertesJoule& rec)
{
    if (TPertesJouleForm* form = PertesJouleForm(document); form && form->Initialized) {
        form->GetRecPertesJouleCourant(rec);
        return;
    }
    SqlConnection& c = connectionOf(document);
    SqlRecordset r = selectStudy(c, cirGuid);
    if (r.isEmpty()) {
        const TOptPertesJoule o = document.GetOptPertesJoule();
        c.execute(QStringLiteral("INSERT INTO PertesJoule (CirGUID, IsPJActiver, AugmenterSph, FacteurPerte, AnneeMax, "
                                 "PrixElectriciteTauxAugmAnnuel, PrixElectricite) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                  {cirGuid, studyEnabled(o, typRecepteur), int(o.AugmenterSph), double(o.FacteurPerte), int(o.AnneeMax),
                   double(o.PrixElectriciteTauxAugmAnnuel), double(o.PrixElectricite)});
        r = selectStudy(c, cirGuid);
    }
    readStudy(r, rec);
    computeCosts(rec);
}

void ReadPertesJouleRec(TCfgDocument& document, const QString& cirGuid, uint8_t typRecepteur, TPertesJoule& rec)
{
    if (TPertesJouleForm* form = PertesJouleForm(document); form && form->Initialized) {
        form->GetRecPertesJouleCourant(rec);
        return;
    }
    SqlConnection& c = connectionOf(document);
    const SqlRecordset r = selectStudy(c, cirGuid);
    if (!r.isEmpty())
        readStudy(r, rec);
    else
        defaultStudy(document.GetOptPertesJoule(), cirGuid, typRecepteur, rec);
    computeCosts(rec);
}

TJouleLossStudies::TJouleLossStudies(TCfgDocument& document) : m_document(document)
{
    if (TPertesJouleForm* form = PertesJouleForm(document); form && form->Initialized)
        return;
    try {
        m_options = document.GetOptPertesJoule();
        SqlConnection& c = connectionOf(document);
        static const QString sql = QStringLiteral("SELECT Num, CirGUID, %1 FROM PertesJoule ORDER BY Num")
                                       .arg(storedColumns().join(QStringLiteral(", ")));
        SqlRecordset r = c.select(sql);
        m_studies.reserve(r.rowCount());
        // One row a GUID; of several, the first, as the query by GUID gives it.
        for (r.first(); !r.eof(); r.next()) {
            TPertesJoule rec;
            readStudy(r, rec);
            const QString guid = r.value(1).toString();
            if (!m_studies.contains(guid))
                m_studies.insert(guid, rec);
        }
        m_read = true;
    } catch (const std::exception&) {
        // Each study is then read alone, its error raised where it is asked.
        m_studies.clear();
    }
}

void TJouleLossStudies::Read(const QString& cirGuid, uint8_t typRecepteur, TPertesJoule& rec) const
{
    TPertesJouleForm* form = PertesJouleForm(m_document);
    if (!m_read || (form && form->Initialized)) {
        ReadPertesJouleRec(m_document, cirGuid, typRecepteur, rec);
        return;
    }
    if (const auto it = m_studies.constFind(cirGuid); it != m_studies.constEnd())
        rec = *it;
    else
        defaultStudy(m_options, cirGuid, typRecepteur, rec);
    computeCosts(rec);
}

void SavePertesJoule(TCfgDocument& document, const QString& cirGuid, const TPertesJoule& rec)
{
    SqlConnection& c = connectionOf(document);
    QStringList sets;
    for (const QString& col : storedColumns())
        sets << col + QStringLiteral(" = ?");
    QVariantList values = storedValues(rec);
    platform::SqlTransaction t(c);
    QVariantList updateValues = values;
    updateValues << cirGuid;
    const int changed =
        c.execute(QStringLiteral("UPDATE PertesJoule SET %1 WHERE CirGUID = ?").arg(sets.join(QStringLiteral(", "))),
                  updateValues);
    if (changed == 0) {
        QStringList marks(storedColumns().size() + 1, QStringLiteral("?"));
        values.prepend(cirGuid);
        c.execute(QStringLiteral("INSERT INTO PertesJoule (CirGUID, %1) VALUES (%2)")
                      .arg(storedColumns().join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                  values);
    }
    t.commit();
}

void SetPertesJouleRec(TCfgDocument& document, const QString& cirGuid, const TPertesJoule& rec, bool store)
{
    TPertesJouleForm* form = PertesJouleForm(document);
    if (store || !form)
        SavePertesJoule(document, cirGuid, rec);
    else if (form->Initialized)
        form->SetRecPertesJouleCourant(rec);
}

void CopyPertesJoule(TCfgDocument& document, const QString& sourceGuid, const QString& newGuid)
{
    SqlConnection& c = connectionOf(document);
    const QString columns = storedColumns().join(QStringLiteral(", "));
    c.execute(QStringLiteral("INSERT INTO PertesJoule (CirGUID, %1) SELECT ?, %1 FROM PertesJoule WHERE CirGUID = ?")
                  .arg(columns),
              {newGuid, sourceGuid});
}

} // namespace fer
