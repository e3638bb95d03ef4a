// The upkeep of a circuit's index entry when its record is written: unique
// marks, cable and receiver marks, GUIDs, busbar and distribution names, the
// file slot of a new record, and the renamings that follow.
#include "circuits/current_distribution.h"
#include "circuits/list_circuits.h"
#include "circuits/feeder_index.h"

#include "helpers/fer_exceptions.h"
#include "helpers/message_dialogs.h"
#include "document/list_libre.h"
#include "document/project_document.h"
#include "document/project_file_container.h"
#include "document/record_types.h"
#include "circuits/supply_names.h"

#include <QUuid>
#include <cstring>
#include <optional>

namespace fer {

namespace {

QString Cut(const QString& s) { return s.left(kMaxMarkLength); }

bool IsDistribKind(uint8_t k) { return k == 6 || k == 7 || k == 9; }

QString NewGuid() { return QUuid::createUuid().toString(QUuid::WithBraces).toUpper(); }

int FirstFree(const TAutoName& r)
{
    int n = 0;
    while (n <= kAutoNameMaxNumber && r.GetUsed(n))
        ++n;
    return n;
}

void StampHeader(TRecCir& rec, uint8_t kind)
{
    const TDebRec header = MakeDebRec(kind, 0);
    std::memcpy(static_cast<void*>(&rec.DebR), &header, sizeof header);
}

} // namespace

bool TListCircuits::IsSupplyName(const QString& name) const
{
    return fer::IsSupplyName(FCurDoc->SourceNormale(), FCurDoc->SourceSecours(), name);
}

QString TListCircuits::NextCirName(uint8_t kind) { return Cut(FUsedCirNumbers->GetUniqueName(kind).trimmed()); }

void TListCircuits::DropKey(const TIdx& entry) { Dic().RemoveItem(&entry); }

void TListCircuits::IndexKey(TIdx& entry, const QString& mark)
{
    if (mark.isEmpty()) {
        DropKey(entry);
        return;
    }
    const QString key = FCirsAsso ? AssocKey(mark, entry.Cir.TabAmont.text()) : mark;
    // A record written back under its key (as a calculation writes every
    // circuit) leaves the dictionary as it is.
    if (Dic().HoldsOnly(&entry, key))
        return;
    DropKey(entry);
    Dic().Add(key, &entry);
}

int TListCircuits::MajIdx(int index, int32_t aSeek, void* value)
{
    auto& rec = *static_cast<TRecCir*>(value);
    const uint8_t kind = rec.DataSais.TypRecepteur;
    const bool mainKind = kind >= 1 && kind <= 10;
    if (FCirsAsso && mainKind)
        return FCurDoc->Circuits().MajIdx(index, aSeek, value);
    if (!FCirsAsso && !mainKind)
        return FCurDoc->CircuitsAsso().MajIdx(index, aSeek, value);
    return FCirsAsso ? MajIdxAsso(index, aSeek, rec) : MajIdxMain(index, aSeek, rec);
}

int TListCircuits::MajIdxMain(int index, int32_t aSeek, TRecCir& rec)
{
    // 1. (No window updates to lock without a window.) 2. Bounds.
    if (TAfrListItems::MajIdx(index, aSeek, &rec) < 0)
        return Count();
    const bool init = FCurDoc->DocState() == tsInitialize;
    const uint8_t kind = rec.DataSais.TypRecepteur;
    const int countBefore = Count();
    const bool appended = index > countBefore;
    TIdx previous{};
    if (!appended)
        std::memcpy(static_cast<void*>(&previous), GetIdx(index), sizeof previous);
    try {
        QString mark = rec.DataSais.RepCir.text();
        // 3. Searches.
        int f = 0, g = 0;
        // The dictionary as step 3 found the mark under this entry.
        std::optional<uint64_t> ownKeyAt;
        if (!init) {
            // A record written back under its own mark (as the calculation
            // writes every circuit): the dictionary gives this very entry,
            // whose position is the index, as NoItem would find it.
            TIdx* named = nullptr;
            if (!appended && Dic().TryGetIdx(mark, named) && named == GetIdx(index) &&
                SameRef(named->Repere, mark)) {
                FTabSearch = QString();
                SetSearchItem(mark);
                f = index;
                ownKeyAt = Dic().Revision();
            } else {
                f = NoItem(mark);
            }
            // The entry of the record's GUID only tells whether a mark held by
            // another entry is this record's own: no search otherwise (a
            // record written back under its own mark, as the calculation does).
            if (f != 0 && f != index)
                g = NumItem(rec.CirEx.GUID.text(), mark, rec.DataSais.TabAmont.text());
        }
        // 4-5.
        const bool nr = aSeek == 0 && f != index;
        TIdx* e = appended ? TAfrListItems::Add() : GetIdx(index);
        // 6. The mark is not yet this entry's.
        if (appended || (index > 0 && f != index)) {
            if (!init) {
                const bool keep = (f < 1 || f == index) && !IsSupplyName(mark);
                if (!keep)
                    mark = e->Repere.text();
            }
            if ((f != 0 && f != index && g != index) || mark.isEmpty()) {
                do
                    mark = NextCirName(kind);
                while (IsSupplyName(mark));
                rec.DataSais.RepCir.setText(mark);
                rec.DataSais.RepereCable.clear();
                if (kind != 10 && rec.DataSais.Longueur > 0)
                    FCurDoc->SetRepCable(rec);
                if (!IsDistribKind(kind) && kind != 10) {
                    QString recept = Cut(FCurDoc->RepReceptFromRepCir(rec));
                    if (recept.isEmpty())
                        recept = Cut(FUsedNumbersRepRecept->GetUniqueName().trimmed());
                    rec.CtrlX2.RepRecept.setText(recept);
                }
            }
            rec.DataSais.RepCir.setText(mark);
            const QString old = e->Repere.text();
            if (!old.isEmpty()) {
                if (!ConserverIndexBrule)
                    FUsedCirNumbers->SetUniqueName(old, false);
                if (!SameRef(old, mark)) {
                    if (!FCurDoc->FAnnulerRenommerEncours)
                        Rename(old, mark);
                    Dic().Remove(old);
                }
            } else {
                std::memset(static_cast<void*>(e), 0, sizeof(TIdx));
                if (nr) {
                    TListLibre* libre = FCurDoc->RecLibre();
                    aSeek = libre ? libre->GetRecLibre(MakeDebRec(kind, 0), kind) : FCurDoc->AfrFileSize();
                    e->Nouveau = true;
                    const QString guid = rec.CirEx.GUID.text();
                    const bool keepGuid = FCurDoc->FConserverRepere && !guid.isEmpty() && NoItemByGUID(guid) <= 0;
                    if (!keepGuid) {
                        rec.CirEx.GUID.setText(NewGuid());
                        rec.LinkedCir.clear();
                    }
                }
                e->IdxSeek = aSeek;
            }
        }
        // 7. GUID.
        if (rec.CirEx.GUID.isEmpty())
            rec.CirEx.GUID.setText(NewGuid());
        // 8.
        e->Recept = kind;
        e->Repere.setText(mark);
        rec.DataSais.RepCir.setText(mark);
        // 9-10. Busbar name; name of the distribution fed.
        if (kind == 10) {
            if (rec.CtrlX2.JdBAval.isEmpty()) {
                const bool same = FCurDoc->FOptGen.OptPrefix.PrefixBase.JdbIdentiqueCir &&
                                  SearchJdb(rec.DataSais.TabAmont.text(), mark) == -1;
                rec.CtrlX2.JdBAval.setText(same ? mark : Cut(GetUniqueNameJdb()));
            }
            rec.CtrlX2.RepRecept = rec.CtrlX2.JdBAval;
        } else {
            rec.CtrlX2.JdBAval.clear();
            if (!IsDistribKind(kind)) {
                rec.CtrlX2.RepAval.clear();
            } else if (!init) {
                QString n = rec.CtrlX2.RepAval.text();
                const TWState state = nr ? wt_NewIdx : wt_Update;
                if (!n.isEmpty() && !FCurDoc->KanaPrefsItems().VerifDoublon(n, state, mark) &&
                    !FCurDoc->TableauxItems().VerifDoublon(n, state, mark)) {
                    // the name stays
                } else if (IsSupplyName(mark) && !FCurDoc->TableauxItems().Dic().ItemExists(mark)) {
                    n = mark;
                } else {
                    n = Cut(NommerDistribution(mark, kind));
                }
                rec.CtrlX2.RepAval.setText(n);
                rec.CtrlX2.RepRecept.setText(n);
            }
        }
        // 11.
        FUsedCirNumbers->SetUniqueName(mark, true);
        // 12. A renamed busbar: its associated busbar and the items on it follow.
        const QString newJdb = rec.CtrlX2.JdBAval.text();
        if (!FCurDoc->NoControleChildAss && kind == 10 && !e->Cir.JdBAval.isEmpty() &&
            !SameRef(e->Cir.JdBAval, newJdb)) {
            if (!e->Cir.TabAmont.sameText(rec.DataSais.TabAmont))
                InvalidateBoardIndex();
            e->Cir.TabAmont = rec.DataSais.TabAmont;
            RenameJdbItems(*e, newJdb);
        }
        // 13. The entry takes the record's fields.
        TIdxCircuit& c = e->Cir;
        if (appended || !c.TabAmont.sameText(rec.DataSais.TabAmont))
            InvalidateBoardIndex();
        c.TabAmont = rec.DataSais.TabAmont;
        c.JdbAmont = rec.DataSais.JdbAmont;
        c.JdBAval = rec.CtrlX2.JdBAval;
        if (!c.RepAval.sameText(rec.CtrlX2.RepAval))
            feederindex::FedNameWritten(*this);
        c.RepAval = rec.CtrlX2.RepAval;
        c.ModeCir = rec.DataSais.ModeCir;
        e->Etat = rec.DataResult.EtatCir;
        c.WfStPage = rec.DataUnif.WfStPage;
        c.Indice = rec.CtrlX2.Indice;
        e->GUID = rec.CirEx.GUID;
        e->TypeReseau = static_cast<uint8_t>(rec.TypeReseau);
        c.JdbIsVariateur = kind == 10 && rec.CirAttr1 == 1;
        c.CirIsInterne = kind == 10 || bool(rec.CirInterne);
        const TCirVital vital = rec.CirVital;
        c.VitalCir = static_cast<uint8_t>(vital.VitalCir);
        c.VitalDureeFonct = vital.VitalDureeFonct;
        c.VitalDureeIncendie = vital.DureeIncendie;
        StampHeader(rec, kind);
        // Unchanged since the mark was found under this entry, its only key
        // when no item has two: the dictionary stays as it is. (No writer of
        // a circuit list leaves an entry two keys: each drops an entry's keys
        // before it adds one, here, in the list's own Add and in the renaming
        // runs. The test of further keys stays so that the shortcut never
        // leaves a second key behind should one ever be added.)
        if (!(ownKeyAt && *ownKeyAt == Dic().Revision() && !Dic().HasFurtherKeys() && !mark.isEmpty()))
            IndexKey(*e, mark);
        // 14.
        if (!init) {
            if (appended)
                BuildIdxCir(*FCurDoc);
            else if (kind == 10)
                CreateJdbTree(*FCurDoc);
        }
    } catch (const EFerError&) {
        // Only an entry appended here goes; an existing circuit keeps its entry
        // as it was, since its record stays in the file.
        if (appended) {
            if (Count() > countBefore)
                TAfrListItems::DeleteItem(Count(), true);
        } else if (TIdx* e = GetIdx(index)) {
            DropKey(*e);
            std::memcpy(static_cast<void*>(e), &previous, sizeof previous);
            IndexKey(*e, e->Repere.text());
            FUsedCirNumbers->SetUniqueName(e->Repere.text(), true);
        }
        BuildIdxCir(*FCurDoc);
        throw;
    }
    return Count();
}

void TListCircuits::RenameJdbItems(TIdx& entry, const QString& newJdb)
{
    const QString tab = entry.Cir.TabAmont.text();
    // The items on the busbar carry its old name; without an associated busbar
    // that name is the busbar item's own until now.
    QString x = entry.Cir.JdBAval.text();
    TListCircuits& asso = FCurDoc->CircuitsAsso();
    for (int i = 1; i <= asso.Count(); ++i) {
        TIdx* item = asso.GetIdx(i);
        if (item->Recept != 12 || !SameRef(item->Cir.RepAval, entry.Repere.text()) ||
            !SameRef(item->Cir.TabAmont, tab))
            continue;
        x = item->Repere.text();
        TRecCir r{};
        const bool read = FCurDoc->LitCirAss(i, r);
        item->Repere.setText(Cut(newJdb));
        r.DataSais.RepCir.setText(Cut(newJdb));
        if (read)
            FCurDoc->EcritCirAss(i + kCirAssOffset, r);
        break;
    }
    for (int i = 1; i <= Count(); ++i) {
        TIdx* item = GetIdx(i);
        if (item == &entry || !SameRef(item->Cir.JdbAmont, x) || !SameRef(item->Cir.TabAmont, tab))
            continue;
        TRecCir r{};
        const bool read = FCurDoc->LitCir(i, r);
        const TRecCir old = r;
        item->Cir.JdbAmont.setText(Cut(newJdb));
        r.DataSais.JdbAmont.setText(Cut(newJdb));
        if (read)
            FCurDoc->EcritCir(i, r, true, &old);
    }
}

void TListCircuits::RenameAssoJdb(TIdx& entry, const QString& newName)
{
    TListCircuits& main = FCurDoc->Circuits();
    const int p = main.NoItem(entry.Cir.RepAval.text());
    TIdx* bar = main.GetIdx(p);
    if (!bar)
        return;
    const QString x = bar->Cir.JdBAval.text();
    InvalidateBoardIndex();
    entry.Cir.TabAmont = bar->Cir.TabAmont;
    const QString tab = entry.Cir.TabAmont.text();
    TRecCir r{};
    bool read = FCurDoc->LitCir(p, r);
    TRecCir old = r;
    bar->Cir.JdBAval.setText(Cut(newName));
    r.CtrlX2.JdBAval.setText(Cut(newName));
    if (read)
        FCurDoc->EcritCir(p, r, true, &old);
    for (int i = 1; i <= main.Count(); ++i) {
        TIdx* item = main.GetIdx(i);
        if (i == p || !SameRef(item->Cir.JdbAmont, x) || !SameRef(item->Cir.TabAmont, tab))
            continue;
        TRecCir c{};
        read = FCurDoc->LitCir(i, c);
        old = c;
        item->Cir.JdbAmont.setText(Cut(newName));
        c.DataSais.JdbAmont.setText(Cut(newName));
        if (read)
            FCurDoc->EcritCir(i, c, true, &old);
    }
}

int TListCircuits::MajIdxAsso(int index, int32_t aSeek, TRecCir& rec)
{
    if (index > kCirAssOffset)
        index -= kCirAssOffset;
    try {
        TAfrListItems::MajIdx(index, aSeek, &rec);
    } catch (const EFerError& e) {
        // Shown, and nothing is indexed: a position outside the list or beyond
        // its capacity has no entry to take the record.
        MessageDlgEx(e.message(), mtWarning, btn(mbOK), 0);
        return Count();
    }
    const bool init = FCurDoc->DocState() == tsInitialize;
    uint8_t kind = rec.DataSais.TypRecepteur;
    QString mark = rec.DataSais.RepCir.text();
    int f = init ? 0 : NoItem(mark, rec.DataSais.TabAmont.text());
    if (f > kMaxCirNumber)
        f -= kCirAssOffset;
    const int countBefore = Count();
    const bool appended = index > countBefore;
    TIdx* e = appended ? TAfrListItems::Add() : GetIdx(index);
    if (appended || f != index) {
        if (kind != 12 && ((f != 0 && f != index) || mark.isEmpty()))
            mark = Cut(FUsedNumbers->GetUniqueName().trimmed());
        if (kind == 12 && f != 0 && f != index)
            mark = Cut(FCurDoc->Circuits().GetUniqueNameJdb());
        rec.DataSais.RepereCable.clear();
        if (kind != 10 && rec.DataSais.Longueur > 0)
            FCurDoc->SetRepCable(rec);
    }
    if (aSeek == 0 && e->IdxSeek != 0) {
        aSeek = e->IdxSeek; // an entry already placed keeps its slot
    } else if (aSeek == 0) {
        TListLibre* libre = FCurDoc->RecLibre();
        aSeek = libre ? libre->GetRecLibre(MakeDebRec(kind, 0), kind) : FCurDoc->AfrFileSize();
        e->Nouveau = true;
        const QString guid = rec.CirEx.GUID.text();
        if (!(FCurDoc->FConserverRepere && !guid.isEmpty() && NoItemByGUID(guid) <= 0))
            rec.CirEx.GUID.setText(NewGuid());
    }
    if (mark.isEmpty()) {
        if (kind == 12) {
            TListCircuits& main = FCurDoc->Circuits();
            if (const TIdx* bar = main.GetIdx(main.NoItem(rec.CtrlX2.RepAval.text())))
                mark = bar->Cir.JdBAval.text();
        } else {
            mark = Cut(FUsedNumbers->GetUniqueName().trimmed());
        }
    }
    SetUniqueName(mark, true);
    if (rec.CirEx.GUID.isEmpty())
        rec.CirEx.GUID.setText(NewGuid());
    if (!FCurDoc->NoControleChildAss && kind == 12 && !e->Repere.isEmpty() && !SameRef(e->Repere, mark))
        RenameAssoJdb(*e, mark);
    rec.DataSais.RepCir.setText(mark);
    TIdxCircuit& c = e->Cir;
    c.TabAmont = rec.DataSais.TabAmont;
    c.JdbAmont = rec.DataSais.JdbAmont;
    if (!c.RepAval.sameText(rec.CtrlX2.RepAval))
        feederindex::FedNameWritten(*this);
    c.RepAval = rec.CtrlX2.RepAval;
    e->Repere.setText(mark);
    c.WfStPage = rec.DataUnif.WfStPage;
    e->GUID = rec.CirEx.GUID;
    e->TypeReseau = static_cast<uint8_t>(rec.TypeReseau);
    if (kind != 11 && kind != 12) {
        kind = rec.DebR.tRec;
        rec.DataSais.TypRecepteur = kind;
    }
    e->Recept = kind;
    e->IdxSeek = aSeek;
    if (kind == 12 && rec.DataUnif.PosCirAss < 1)
        rec.DataUnif.PosCirAss = 1;
    c.PosCirAss = rec.DataUnif.PosCirAss;
    c.ModeCir = rec.DataUnif.NumArr != 0 ? rec.DataUnif.NumArr : rec.DataSais.ModeCir;
    // The associated item shows the state of its circuit.
    TIdx* circuit = nullptr;
    if (FCurDoc->Circuits().Dic().TryGetIdx(c.RepAval.text(), circuit))
        e->Etat = circuit->Etat;
    StampHeader(rec, kind);
    IndexKey(*e, mark);
    return std::max(Count(), index);
}

// ------------------------------------------------------ distribution names

QString TListCircuits::NommerDistribution(const QString& repCir, uint8_t typeCircuit)
{
    TAutoNameCir* cirs = FCurDoc->Circuits().UsedCirNumbers();
    TAutoName* boards = FCurDoc->TableauxItems().UsedNumbers();
    TAutoName* kans = FCurDoc->KanaPrefsItems().UsedNumbers();
    if (!cirs || !boards || !kans)
        return repCir.trimmed();
    // 1-4.
    const QString p = cirs->CirType2NamesList(typeCircuit).NamePrefix().trimmed();
    bool ok = false;
    int n = repCir.mid(p.size()).left(255).toInt(&ok);
    if (!ok)
        n = 0;
    const bool s = boards->NamePrefix().trimmed() == kans->NamePrefix().trimmed();
    const bool ub = boards->GetUsed(n), uk = kans->GetUsed(n);
    bool t = s ? (ub || uk) : (((typeCircuit == 6 || typeCircuit == 9) && ub) || (typeCircuit == 7 && uk));
    TAutoName& reg = typeCircuit == 7 ? *kans : *boards;
    TAfrListItems& kindList = typeCircuit == 7 ? FCurDoc->KanaPrefsItems() : FCurDoc->TableauxItems();
    // 5.
    auto nextFree = [&]() -> int {
        const int fb = FirstFree(*boards), fk = FirstFree(*kans);
        if (!s)
            return typeCircuit == 7 ? fk : fb;
        if (fb == fk || !kans->GetUsed(fb))
            return fb;
        if (!boards->GetUsed(fk))
            return fk;
        int i = 1;
        while (i <= kAutoNameMaxNumber && (boards->GetUsed(i) || kans->GetUsed(i)))
            ++i;
        return i;
    };
    // 6.
    bool retry = false;
    auto build = [&]() -> QString {
        if (repCir.startsWith(p, Qt::CaseInsensitive) && n > 0) {
            if (t)
                n = nextFree();
        } else {
            n = kindList.Dic().ItemExists(repCir) ? nextFree() : 0;
            // A name that stays a supply's name at every attempt takes a number.
            if (n == 0 && retry)
                n = nextFree();
        }
        if (n == 0)
            return repCir.trimmed();
        reg.SetUsed(n, true);
        return (reg.NamePrefix() + QString::number(n).rightJustified(reg.PrefixFormat(), QLatin1Char('0'))).trimmed();
    };
    QString name = build();
    // 7. Never a supply's name.
    for (int attempt = 0; IsSupplyName(name) && attempt <= kAutoNameMaxNumber; ++attempt) {
        t = true;
        retry = true;
        name = build();
    }
    return name;
}

} // namespace fer
