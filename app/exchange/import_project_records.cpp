#include "exchange/import_project_check.h"

#include "circuits/list_circuits.h"
#include "document/afr_list_items.h"
#include "document/idx.h"
#include "document/project_document.h"
#include "document/record_store.h"
#include "document/record_types.h"
#include "document/source_data.h"
#include "records/rec_asi.h"

namespace fer {

namespace {

QString placeOf(const TIdx& idx) { return QStringLiteral("@%1").arg(idx.IdxSeek); }

bool feedsDistribution(std::uint8_t receiver) { return receiver == 6 || receiver == 7 || receiver == 9; }

} // namespace

QString RecordIdentity(const TIdx& idx)
{
    const QString guid = idx.GUID.text().trimmed();
    return guid.isEmpty() ? placeOf(idx) : guid;
}

TProjectRecords ProjectRecordsOf(TProjectDocument& doc)
{
    TProjectRecords p;
    if (const TSourceData* normal = doc.SourceNormale())
        p.Supplies << normal->FData.Repere.text();
    if (const TSourceData* backup = doc.SourceSecours(); backup && doc.SecoursExiste())
        p.Supplies << backup->FData.Repere.text();
    TAfrListItems& boards = doc.TableauxItems();
    for (int i = 1; i <= boards.Count(); ++i)
        if (const TIdx* idx = boards.GetIdx(i))
            p.Records.push_back({TCheckedKind::Board,
                                 RecordIdentity(*idx),
                                 idx->Repere.text(),
                                 {},
                                 {},
                                 {},
                                 {idx->Distrib.AmontN.text(), idx->Distrib.AmontS.text()},
                                 placeOf(*idx)});
    TAfrListItems& trunkings = doc.KanaPrefsItems();
    for (int i = 1; i <= trunkings.Count(); ++i)
        if (const TIdx* idx = trunkings.GetIdx(i))
            p.Records.push_back({TCheckedKind::Trunking,
                                 RecordIdentity(*idx),
                                 idx->Repere.text(),
                                 {},
                                 {},
                                 {},
                                 {idx->Distrib.AmontN.text()},
                                 placeOf(*idx)});
    TListCircuits& circuits = doc.Circuits();
    for (int i = 1; i <= circuits.Count(); ++i)
        if (const TIdx* idx = circuits.GetIdx(i))
            p.Records.push_back({TCheckedKind::Circuit,
                                 RecordIdentity(*idx),
                                 idx->Repere.text(),
                                 idx->Cir.TabAmont.text(),
                                 {},
                                 feedsDistribution(idx->Recept) ? idx->Cir.RepAval.text() : QString(),
                                 {},
                                 placeOf(*idx)});
    TListCircuits& associated = doc.CircuitsAsso();
    for (int i = 1; i <= associated.Count(); ++i)
        if (const TIdx* idx = associated.GetIdx(i))
            p.Records.push_back({TCheckedKind::AssociatedCircuit,
                                 RecordIdentity(*idx),
                                 idx->Repere.text(),
                                 idx->Cir.TabAmont.text(),
                                 {},
                                 idx->Cir.RepAval.text(),
                                 {},
                                 placeOf(*idx)});
    TRecordStore store(doc);
    if (TAfrListItems* routes = store.ListOfRecType(kRecChem))
        for (int i = 1; i <= routes->Count(); ++i)
            if (const TIdx* idx = routes->GetIdx(i))
                p.Records.push_back({TCheckedKind::Route,
                                     RecordIdentity(*idx),
                                     idx->Chem.Tenant.text() + QLatin1Char(';') + idx->Chem.About.text(),
                                     {},
                                     {},
                                     {},
                                     {},
                                     placeOf(*idx)});
    if (TAfrListItems* ups = store.ListOfRecType(kRecASI))
        for (int i = 1; i <= ups->Count(); ++i) {
            const TIdx* idx = ups->GetIdx(i);
            TRecASI rec{};
            if (!idx || !store.ReadRecord(*ups, i, &rec))
                continue;
            const QString board = rec.AsiData.GUIDTab.text().trimmed();
            p.Records.push_back({TCheckedKind::Ups,
                                 board.isEmpty() ? RecordIdentity(*idx) : board,
                                 rec.AsiData.RepTab.text(),
                                 rec.AsiData.RepTab.text(),
                                 board,
                                 {},
                                 {},
                                 placeOf(*idx)});
        }
    return p;
}

} // namespace fer
