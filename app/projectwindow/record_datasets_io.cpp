/*
 * Turns the project's records into dataset rows, one record kind per call, and writes a model's
 * default field list. FillRecordDataset opens and empties the target datasets, then hands them to
 * a TFill, whose run picks the loop for the kind and filters boards, trunkings, UPS and circuits
 * by the selected distributions. A row that is refused stops the fill with EImpExpException, and
 * ERtlError and standard exceptions leave as that same type, so a caller has one type to catch.
 * The lookup functions compare signatures and field names without regard to letter case.
 */
#include "projectwindow/record_datasets_io.h"

#include "boards/list_distributions.h"
#include "calculation/upstream_impedances.h"
#include "catalogues/record_dataset_module.h"
#include "records/bill_of_materials.h"
#include "circuits/list_circuits.h"
#include "controls/record_dataset_definitions.h"
#include "projectwindow/mdi_child.h"
#include "catalogues/irve_catalogue.h"
#include "curves/joule_loss_records.h"
#include "exchange/record_names.h"
#include "helpers/jet_db_helpers.h"
#include "helpers/number_helpers.h"
#include "helpers/record_field_lists.h"
#include "studies/routes/list_chemins.h"

#include <optional>

namespace fer {

TJvKprFerDataset* FindRecordDataset(bool& isListKind, const QString& signature)
{
    for (TJvKprFerDataset* ds : PrintModuleRecordDatasets()) {
        if (ds->Signature.compare(signature, Qt::CaseInsensitive) == 0) {
            isListKind = IsRecordListKind(*ds);
            return ds;
        }
    }
    return nullptr;
}

bool IsRecordListKind(const TJvKprFerDataset& dataset) { return IsRecordListKind(dataset.Signature); }

int IndexOfDatasetField(const TJvKprFerDataset& dataset, const QString& name)
{
    for (int i = 0; i < dataset.FieldCount(); ++i)
        if (dataset.Field(i).FieldName.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// The index goes to Field as it comes, so a -1 from IndexOfDatasetField has to be ruled out first,
// as InsertDefaultModelElements does.
QString DatasetFieldName(const TJvKprFerDataset& dataset, int index) { return dataset.Field(index).FieldName; }

bool InsertDefaultModelElements(platform::SqlConnection* connection, TJvKprFerDataset& dataset, int modelId,
                                const QString& kind, bool showErrors)
{
    // Circuits are the special case: GUID leads their list, and a name that their own dataset
    // lacks is looked for in the CONF dataset. With GUID in front the list is never empty for
    // "CI", so the test below can only turn away other kinds.
    QStringList names = GetModelKeyFields(kind);
    TJvKprFerDataset* compliance = nullptr;
    if (kind.compare(QLatin1String("CI"), Qt::CaseInsensitive) == 0) {
        names.prepend(QStringLiteral("GUID"));
        bool listKind = false;
        compliance = FindRecordDataset(listKind, QStringLiteral("CONF"));
    }
    if (names.isEmpty())
        return false;
    QList<TSqlStatement> statements;
    int number = 0;
    // A name found in neither dataset is skipped and uses up no position: for A, B, C with B
    // unknown, A is written at 1 and C at 2. The stored name has the dataset's own spelling, not
    // that of the key list.
    for (const QString& name : names) {
        QString fieldName;
        int i = IndexOfDatasetField(dataset, name);
        if (i >= 0) {
            fieldName = DatasetFieldName(dataset, i);
        } else if (compliance && (i = IndexOfDatasetField(*compliance, name)) >= 0) {
            fieldName = DatasetFieldName(*compliance, i);
        } else {
            continue;
        }
        statements.append({QStringLiteral("INSERT INTO ElemImportExport (ID, GlobalFieldName, Position, TableName) "
                                          "VALUES (?, ?, ?, ?) ;"),
                           {modelId, fieldName, ++number, kind}});
    }
    return ExecSQLList(connection, statements, showErrors);
}

void CalcTabKanRec(TMDIChild& document, TTRec& rec)
{
    // The type decides which part of the record is worked on, Tab for 26 and 28, Kan for 27, so
    // the record must have been read before this call.
    switch (rec.recordType()) {
    case 26:
    case 28: CalculZSourceTab(document, rec.Tab); break;
    case 27: AjouteZAmontBTBT(document, rec.Kan); break;
    default: break;
    }
}

namespace {

// The state of one fill; it holds references and pointers to the caller's objects and must not
// outlive the call. The aggregate is given its first six members and builds selected from marks,
// so marks has to stay declared above selected.
struct TFill {
    TMDIChild& doc;
    TJvKprFerDataset& ds;
    TJvKprFerDataset* second;
    const QStringList* marks;
    bool withAssociated;
    bool noRecalc;

    // The distributions selected, each keyed once: a record's name is
    // compared in place, without a copy of it.
    TRecordNames selected = marks ? TRecordNames(*marks) : TRecordNames();

    // A null list and an empty one both mean no selection, and everything passes. With the single
    // mark T1, a board passes when its Repere is T1 and a circuit when its TabAmont is T1; an item
    // without an index entry is then left out.
    bool selecting() const { return marks && !marks->isEmpty(); }
    bool takesDistribution(const TIdx* idx) const { return !selecting() || (idx && selected.contains(idx->Repere)); }
    bool takesCircuit(const TIdx* idx) const { return !selecting() || (idx && selected.contains(idx->Cir.TabAmont)); }

    // An exception here ends the whole fill; the rows already written are not taken out again.
    template <typename R>
    void append(const R& rec)
    {
        if (!ds.SetRec(-1, rec))
            throw EImpExpException(QStringLiteral("Record not appended (%1)").arg(ds.Signature));
    }

    // Each circuit of the main list, then (with WithAssociated) the associated
    // circuits that are not of kind 12 nor placed in a layout, that pass the selection.
    template <typename F>
    void forCircuits(F&& each)
    {
        TListCircuits& list = doc.Circuits();
        for (int i = 1; i <= list.Count(); ++i) {
            // The selection is tested on the index entry, so the records left out are not read at
            // all. List positions run from 1 to Count.
            if (!takesCircuit(list.GetIdx(i)))
                continue;
            TRecCir rec;
            list.GetItems(i, rec);
            each(rec, list.GetIdx(i), true);
        }
        if (!withAssociated)
            return;
        TListCircuits& assoc = doc.CircuitsAsso();
        for (int i = 1; i <= assoc.Count(); ++i) {
            const TIdx* idx = assoc.GetIdx(i);
            if (!idx || idx->Recept == 12)
                continue;
            TRecCir rec;
            assoc.GetItems(i, rec);
            // NumArr comes from the record itself, so this test has to follow the read, unlike the
            // test on kind 12.
            if (rec.DataUnif.NumArr != 0 || !takesCircuit(idx))
                continue;
            // The false tells the callback that the circuit is an associated one; kinds 4 and 9
            // treat those differently.
            each(rec, idx, false);
        }
    }

    void receiverLine(const TRecCir& cir, const TIdx* idx, bool mainList)
    {
        // Starting from an empty record matters, as the product fields are set only for receiver
        // type 5 with attribute 10 and must be blank on the other lines.
        TNomRecept nr{};
        nr.TypeRecept = idx ? idx->Recept : 0;
        nr.Recepteur.setText(NormalizeDecimalSep(cir.DataSais.Consommation.text()));
        nr.SommeIb = cir.DataResult.IBC;
        nr.Qte = cir.DataSais.NbRecept;
        if (cir.DataSais.TypRecepteur == 5 && cir.CirAttr1 == 10) {
            nr.CodProduit.setText(cir.BorneIRVE.IrveCodProduit.text());
            nr.NomProduit.setText(cir.BorneIRVE.IrveNomSimplifie.text());
            QString fabricant, annee;
            GetIrveCatalogueInfo(cir, fabricant, annee);
            nr.Fabricant.setText(fabricant);
            nr.Annee.setText(annee);
            // Stored one higher than in the circuit: the branch requires 10, so this is always 11
            // here.
            nr.Attribut1 = uint8_t(cir.CirAttr1 + 1);
            if (mainList)
                nr.Mode4 = cir.BorneIRVE.IrveModeT4 == 1;
        }
        append(nr);
    }

    // The selection has no effect on kinds 0, 1, 5 and 6, which are written whole. A kind outside
    // 0 to 9 adds no row, which leaves the datasets empty since they were cleared beforehand.
    void run(int kind)
    {
        switch (kind) {
        case 0: append(doc.FInfos); break;
        case 1:
            if (doc.FNormale)
                append(doc.FNormale->FData);
            // The backup supply needs both its flag and its data; otherwise the dataset gets at
            // most the normal supply's row.
            if (doc.SecoursExiste() && doc.FSecours)
                append(doc.FSecours->FData);
            break;
        case 2:
            for (int i = 1; i <= doc.Tableaux().Count(); ++i) {
                if (!takesDistribution(doc.Tableaux().GetIdx(i)))
                    continue;
                TTRec r{};
                doc.LitTab(i, r.Tab);
                // The refresh works on the local copy just read, and must come between the read
                // and the append to show in the row. With noRecalc the values go out as they were
                // read.
                if (!noRecalc)
                    CalcTabKanRec(doc, r);
                append(r.Tab);
            }
            break;
        case 3:
            for (int i = 1; i <= doc.KanaPrefs().Count(); ++i) {
                if (!takesDistribution(doc.KanaPrefs().GetIdx(i)))
                    continue;
                TTRec r{};
                doc.LitKan(i, r.Kan);
                if (!noRecalc)
                    CalcTabKanRec(doc, r);
                append(r.Kan);
            }
            break;
        case 4:
            forCircuits([&](TRecCir& rec, const TIdx*, bool mainList) {
                if (mainList) {
                    // Semicolons become spaces, so "a;b" is written as "a b". Only the local copy
                    // changes, and associated circuits keep their text.
                    QString d = rec.BorneIRVE.IrveDescription.text();
                    d.replace(QLatin1Char(';'), QLatin1Char(' '));
                    rec.BorneIRVE.IrveDescription.setText(d);
                }
                if (!SetCirRec(ds, -1, rec))
                    throw EImpExpException(QStringLiteral("Record not appended (%1)").arg(ds.Signature));
                // Both datasets get one row per circuit in the same order, so rows at the same
                // position belong together.
                if (second && !SetCirConfRec(*second, -1, rec))
                    throw EImpExpException(QStringLiteral("Record not appended (%1)").arg(second->Signature));
            });
            break;
        case 5:
            for (int i = 1; i <= doc.Chemins().Count(); ++i) {
                TRecChem rec{};
                doc.LitChem(i, rec);
                append(rec);
            }
            break;
        case 6: append(doc.FOptCalc); break;
        case 7:
            for (int i = 1; i <= doc.AsiList().Count(); ++i) {
                if (!takesDistribution(doc.AsiList().GetIdx(i)))
                    continue;
                TRecASI rec{};
                doc.LitAsi(i, rec);
                append(rec);
            }
            break;
        case 8: {
            // One transaction for the rows the studies may create.
            std::optional<platform::SqlTransaction> t;
            // Without a connection t stays empty and the circuits are still gone through. The
            // commit is reached only once every circuit has been appended.
            if (platform::SqlConnection* c = doc.CfgConnection()) {
                c->open();
                t.emplace(*c);
            }
            forCircuits([&](TRecCir& rec, const TIdx*, bool) {
                TPertesJoule pj{};
                GetPertesJouleRec(doc, rec.CirEx.GUID.text(), rec.DataSais.TypRecepteur, pj);
                append(pj);
            });
            if (t)
                t->commit();
            break;
        }
        case 9:
            forCircuits([&](TRecCir& rec, const TIdx* idx, bool mainList) { receiverLine(rec, idx, mainList); });
            break;
        default: break;
        }
    }
};

} // namespace

void FillRecordDataset(TMDIChild& document, TJvKprFerDataset& dataset, TJvKprFerDataset* second,
                       const QStringList* marks, int kind, bool withAssociated, bool noRecalc)
{
    try {
        if (!dataset.Active())
            dataset.Open();
        TJvKprFerDataset::CleanDataSet(dataset);
        if (second) {
            if (!second->Active())
                second->Open();
            TJvKprFerDataset::CleanDataSet(*second);
        }
        // The records are read in one run of reads (not one opening of the file each).
        const TRecordReads reads(document);
        // The reads object is declared before the fill so that it lives until run has returned.
        TFill fill{document, dataset, second, marks, withAssociated, noRecalc};
        fill.run(kind);
    } catch (const EImpExpException&) {
        // This handler must stay first: EImpExpException derives from ERtlError, and the next one
        // would catch it and build a new exception from its message alone.
        throw;
    } catch (const platform::ERtlError& e) {
        throw EImpExpException(e.message());
    } catch (const std::exception& e) {
        throw EImpExpException(QString::fromUtf8(e.what()));
    }
}

} // namespace fer
