#include "circuits/list_circuits.h"
#include "circuits/feeder_index.h"

#include "circuits/current_distribution.h"
#include "helpers/fer_exceptions.h"
#include "services/main_window_services.h"
#include "services/program_limits.h"
#include "document/project_document.h"
#include "document/project_file_layout.h"
#include "document/record_types.h"
#include "records/rec_cir.h"

#include <QSet>
#include <cmath>
#include <cstring>

namespace fer {

namespace {

TProjectDocument* DocumentOf(TAfrListOwner* owner)
{
    if (auto* doc = dynamic_cast<TProjectDocument*>(owner))
        return doc;
    const TMainWindowServices* main = MainWindowServices();
    return main ? main->ActiveChild() : nullptr;
}

TAfrListOwner* RequireDocument(TAfrListOwner* owner)
{
    if (!DocumentOf(owner))
        throw EFerError(QStringLiteral("Impossible de créer une liste de circuits sans affaire"));
    return owner ? owner : DocumentOf(owner);
}

uint8_t ClampDigits(uint8_t v) { return v == 0 ? 1 : std::min<uint8_t>(v, 4); }

QString Cut(const QString& s) { return s.left(kMaxMarkLength); }

// Whether every mark equal to `mark` but for letter case has the same
// dictionary key (its capitals): true of a mark in plain ASCII without a K,
// as the only other characters that compare equal to ASCII letters without
// case are the long s (whose capital is S) and the Kelvin sign (which is its
// own capital, yet equal to k).
bool KeyedAlike(const QString& mark)
{
    for (const QChar c : mark)
        if (c.unicode() >= 0x80 || c == u'k' || c == u'K')
            return false;
    return true;
}

} // namespace

int32_t TListCircuits::Capacity(int maxCirs, bool associated)
{
    if (!associated)
        return maxCirs;
    // Round(max * 20 / 100 + max), halves to even.
    return static_cast<int32_t>(std::nearbyint(double(maxCirs) * 20.0 / 100.0 + double(maxCirs)));
}

TListCircuits::TListCircuits(TAfrListOwner* owner, bool associated)
    : TAfrRecordList(RequireDocument(owner), Capacity(MaxCirs(), associated), associated ? kRecCirAss : kRecCirFirst),
      FCirsAsso(associated),
      FCurDoc(DocumentOf(owner))
{
    SetCirsAsso(associated);
    FItems.reserve(size_t(std::min(MaxItems(), 1 << 16)));
    if (associated)
        return;
    FJdbTree = std::make_unique<QStringList>();
    FUsedNumbersJdb = std::make_unique<TAutoName>(kRecJdb);
    const uint8_t digits = ClampDigits(FCurDoc->PrefixFormat());
    auto refresh = [this](const QString& curDistr) { ActualizePrefix(curDistr); };
    FUsedNumbersRepCable = std::make_unique<TAutoName>(127);
    FUsedNumbersRepCable->SetOnActualizePrefix(refresh);
    FUsedNumbersRepCable->SetPrefixFormat(digits);
    FUsedNumbersRepRecept = std::make_unique<TAutoName>(128);
    FUsedNumbersRepRecept->SetOnActualizePrefix(refresh);
    FUsedNumbersRepRecept->SetPrefixFormat(digits);
    FBouclageDeJdb = std::make_unique<QStringList>();
}

TListCircuits::~TListCircuits() = default;

void TListCircuits::SetCirsAsso(bool value)
{
    FCirsAsso = value;
    SetTypeRec(value ? kRecCirAss : kRecCirFirst);
}

QString TListCircuits::AssocKey(const QString& repere, const QString& tableau)
{
    return repere + QLatin1Char('\t') + tableau;
}

TListCircuits* TListCircuits::Other() const { return FCirsAsso ? &FCurDoc->Circuits() : &FCurDoc->CircuitsAsso(); }

// ------------------------------------------------------------------ access

void TListCircuits::GetItems(int index, TRecCir& rec)
{
    std::memset(static_cast<void*>(&rec), 0, sizeof rec);
    const TIdx* item = GetIdx(index);
    if (!item || item->IdxSeek < kFixedPartSize)
        RaiseIndexError(index);
    ReadItem(&rec, item->IdxSeek);
}

void TListCircuits::SetItems(int index, const TRecCir& rec)
{
    const TIdx* item = GetIdx(index);
    if (!item || item->IdxSeek < kFixedPartSize)
        RaiseIndexError(index);
    WriteItem(&rec, item->IdxSeek, false);
}

bool TListCircuits::GetValue(TRecCir& rec)
{
    std::memset(static_cast<void*>(&rec), 0, sizeof rec);
    const TIdx* item = Value();
    return item && ReadItem(&rec, item->IdxSeek);
}

int TListCircuits::Add(int index, int32_t aSeek, TRecCir& rec)
{
    const uint8_t kind = rec.DataSais.TypRecepteur;
    if (FCirsAsso == (kind >= 1 && kind <= 10))
        return Other()->Add(index, aSeek, rec); // the list of the record's kind indexes it
    if (FCurDoc->DocState() != tsInitialize) {
        TIdx* found = nullptr;
        const QString key =
            FCirsAsso ? AssocKey(rec.DataSais.RepCir.text(), rec.DataSais.TabAmont.text()) : rec.DataSais.RepCir.text();
        if (Dic().TryGetIdx(key, found))
            return MajIdx(index, aSeek, &rec);
    }
    TAfrListItems::Add();
    const int added = Count();
    try {
        return MajIdx(added, aSeek, &rec);
    } catch (...) {
        if (Count() == added && GetIdx(added)->Repere.isEmpty())
            TAfrListItems::DeleteItem(added, true);
        throw;
    }
}

int TListCircuits::InsertItem(int& index)
{
    const int before = Count();
    TAfrListItems::InsertItem(index);
    if (Count() > before) {
        if (TIdx* item = GetIdx(index))
            item->Cir.TabAmont.setText(Cut(FCurDoc->FCurDistrib.FName));
        InvalidateBoardIndex();
        if (!FCirsAsso)
            BuildIdxCir(*FCurDoc);
    }
    return Count();
}

void GetDicItem(TAfrDicItems& dic, const QString& mark, void* rec)
{
    std::memset(rec, 0, static_cast<size_t>(dic.Size()));
    TIdx* item = nullptr;
    if (dic.TryGetIdx(mark, item))
        dic.ReadItem(rec, item->IdxSeek);
}

void SetDicItem(TAfrDicItems& dic, const QString& mark, const void* rec)
{
    TIdx* item = nullptr;
    if (dic.TryGetIdx(mark, item))
        dic.WriteItem(rec, item->IdxSeek, false);
}

// ---------------------------------------------------------------- searches

int TListCircuits::IndexOf(const QString& repere) const
{
    // The marks of the main list are unique: while the dictionary holds one
    // key per item it finds the only one of this mark; a miss (or another
    // list) walks the list.
    TIdx* item = nullptr;
    const bool keyed = !FCirsAsso && FDic.Count() == Count();
    if (keyed && FDic.TryGetIdx(repere, item) && SameRef(item->Repere, repere))
        if (const int position = PositionOf(item); position > 0)
            return position;
    // A miss is the answer too when no mark can equal this one without the
    // letter case of the two making the same key (as a supply name looked
    // for after every write of an upstream circuit).
    if (keyed && !item && KeyedAlike(repere))
        return -1;
    for (int i = 1; i <= Count(); ++i)
        if (SameRef(GetIdx(i)->Repere, repere))
            return i;
    return -1;
}

bool TListCircuits::MatchSearchItem(const TIdx& item) const
{
    if (!SameRef(item.Repere, FSearchItem))
        return false;
    return FTabSearch.isNull() || SameRef(item.Cir.TabAmont, FTabSearch);
}

int TListCircuits::NoItem(const QString& value)
{
    if (FCirsAsso)
        return -1;
    FTabSearch = QString();
    FSearchItem = value;
    // The marks of the main list are unique and every item is in the
    // dictionary under its mark: a lookup instead of a walk of the list. A
    // miss is the answer only while the dictionary holds one key per item.
    TIdx* item = nullptr;
    if (!Dic().TryGetIdx(value, item))
        return Dic().Count() == Count() ? 0 : TAfrListItems::NoItem(value);
    if (SameRef(item->Repere, value))
        if (const int position = PositionOf(item); position > 0)
            return position;
    // A dictionary out of step with its list: the list answers.
    return TAfrListItems::NoItem(value);
}

int TListCircuits::NoItem(const QString& circuit, const QString& tableau)
{
    FSearchItem = circuit;
    FTabSearch = tableau.isNull() ? QStringLiteral("") : tableau;
    // A mark of the main list is its item's key in the dictionary: the item
    // found there is the answer when it is on that board (a page prints its
    // circuits by mark and board, one look-up a circuit instead of a walk).
    if (!FCirsAsso) {
        TIdx* item = nullptr;
        if (Dic().TryGetIdx(circuit, item) && MatchSearchItem(*item))
            if (const int position = PositionOf(item); position > 0) {
                FTabSearch = QString();
                return position;
            }
    }
    int found = 0;
    for (int i = 0; i < Count() && found == 0; ++i)
        if (MatchSearchItem(*FItems[size_t(i)]))
            found = i + 1;
    FTabSearch = QString();
    if (found > 0 && FCirsAsso)
        return found + kCirAssOffset;
    return found;
}

int TListCircuits::NumItem(const QString& guid, const QString& repere, const QString& tableau)
{
    const int byGuid = guid.isEmpty() ? 0 : NoItemByGUID(guid);
    if (byGuid > 0)
        return byGuid;
    if (FCirsAsso && !tableau.isEmpty())
        return NoItem(repere, tableau);
    return NoItem(repere);
}

int TListCircuits::GetNbCirInTab(const QString& tab) const
{
    int n = 0;
    for (int i = 1; i <= Count(); ++i)
        if (SameRef(GetIdx(i)->Cir.TabAmont, tab))
            ++n;
    return n;
}

int TListCircuits::GetFirstLastCirInTab(const QString& tab, bool bFirst) const
{
    int found = 0;
    for (int i = 1; i <= Count(); ++i)
        if (SameRef(GetIdx(i)->Cir.TabAmont, tab)) {
            found = i;
            if (bFirst)
                break;
        }
    return found;
}

int TListCircuits::GetFirstLastCirInJdb(const QString& tab, const QString& jdb, bool bFirst) const
{
    int found = 0;
    for (int i = 1; i <= Count(); ++i) {
        const TIdx* item = GetIdx(i);
        if (SameRef(item->Cir.TabAmont, tab) && SameRef(item->Cir.JdbAmont, jdb)) {
            found = i;
            if (bFirst)
                break;
        }
    }
    return found;
}

void TListCircuits::GetCircuits(const QString& distrib, std::vector<int32_t>& list) const
{
    list.clear();
    list.push_back(0);
    for (int i = 1; i <= Count(); ++i)
        if (SameRef(GetIdx(i)->Cir.TabAmont, distrib))
            list.push_back(i);
}

int TListCircuits::GetNbJdb() const
{
    if (FCirsAsso)
        return 0;
    int n = 0;
    for (int i = 1; i <= Count(); ++i)
        if (GetIdx(i)->Recept == 10)
            ++n;
    return n;
}

bool TListCircuits::JdbExist() const
{
    for (int i = 1; i <= Count(); ++i)
        if (GetIdx(i)->Recept == 10)
            return true;
    return false;
}

// ---------------------------------------------------------------- renaming

void TListCircuits::WriteBack(int index, TRecCir& rec, const TRecCir* old)
{
    if (FCirsAsso)
        FCurDoc->EcritCirAss(index, rec);
    else
        FCurDoc->EcritCir(index, rec, true, old);
}

void TListCircuits::RenameDistribMark(const QString& oldName, const QString& newName)
{
    if (oldName.isEmpty())
        return;
    for (int i = 1; i <= Count(); ++i) {
        TIdx* item = GetIdx(i);
        if (!SameRef(item->Cir.RepAval, oldName))
            continue;
        TRecCir rec{};
        FCirsAsso ? FCurDoc->LitCirAss(i, rec) : FCurDoc->LitCir(i, rec);
        const TRecCir old = rec;
        const bool hasMark = !rec.DataSais.RepCir.isEmpty();
        item->Cir.RepAval.setText(Cut(newName));
        feederindex::FedNameWritten(*this);
        rec.CtrlX2.RepAval.setText(Cut(newName));
        if (hasMark)
            WriteBack(i, rec, &old);
    }
}

void TListCircuits::Rename(const QString& oldName, const QString& newName)
{
    if (FCirsAsso) {
        RenameDistribMark(oldName, newName);
        return;
    }
    FCurDoc->CircuitsAsso().RenameDistribMark(oldName, newName);
    TIdx* item = nullptr;
    if (!Dic().TryGetIdx(oldName, item))
        return;
    FCurDoc->DistribCirRenamed(item->Recept, oldName, newName);
}

void TListCircuits::TabRenamed(const QString& oldName, const QString& newName)
{
    if (oldName.isEmpty())
        return;
    for (int i = 1; i <= Count(); ++i) {
        TIdx* item = GetIdx(i);
        bool read = false, write = false;
        TRecCir rec{};
        TRecCir old{};
        // One reading per entry: a record changed on both sides keeps both changes.
        auto readOnce = [&] {
            if (read)
                return;
            read = true;
            FCirsAsso ? FCurDoc->LitCirAss(i, rec) : FCurDoc->LitCir(i, rec);
            old = rec;
            write = !rec.DataSais.RepCir.isEmpty();
        };
        if (SameRef(item->Cir.TabAmont, oldName)) {
            readOnce();
            InvalidateBoardIndex();
            item->Cir.TabAmont.setText(Cut(newName));
            rec.DataSais.TabAmont.setText(Cut(newName));
        }
        if (!FCirsAsso && SameRef(item->Cir.RepAval, oldName)) {
            readOnce();
            item->Cir.RepAval.setText(Cut(newName));
            feederindex::FedNameWritten(*this);
            rec.CtrlX2.RepAval.setText(Cut(newName));
            rec.CtrlX2.RepRecept.setText(Cut(newName));
        }
        if (write)
            WriteBack(i, rec, &old);
    }
}

bool TListCircuits::EffaceTabCirs(const QString& tab, bool forceDel)
{
    if (tab.isEmpty())
        return true;
    for (int i = Count(); i >= 1; --i) {
        const TIdx* item = GetIdx(i);
        if (!item || !SameRef(item->Cir.TabAmont, tab))
            continue;
        TRecCir rec{};
        FCurDoc->LitCir(FCirsAsso ? i + kCirAssOffset : i, rec);
        if (rec.DataSais.Verrou && !forceDel)
            return false;
        if (!FCurDoc->EffaceCir(static_cast<uint16_t>(FCirsAsso ? i + kCirAssOffset : i)))
            return false;
    }
    return true;
}

void TListCircuits::ClearPrefixName()
{
    for (TAutoName* r :
         {FUsedNumbersJdb.get(), FUsedNumbersRepCable.get(), FUsedNumbersRepRecept.get(), FUsedNumbers.get()})
        if (r)
            r->ClearPrefixName();
    if (FUsedCirNumbers)
        FUsedCirNumbers->ClearPrefixName();
}

// ---------------------------------------------------- busbar name register

QString TListCircuits::GetUniqueNameJdb()
{
    if (!FUsedNumbersJdb)
        return {};
    return FUsedNumbersJdb->GetUniqueName().trimmed();
}

void TListCircuits::SetUniqueNameJdb(const QString& name, bool value)
{
    if (FUsedNumbersJdb)
        FUsedNumbersJdb->SetUniqueName(name, value);
}

void TListCircuits::DeleteJdb(const QString& jdb) { SetUniqueNameJdb(jdb, false); }

void TListCircuits::InsertJdb(const QString& jdbAmont, const QString& jdb)
{
    InsertAJdb(jdbAmont, jdb);
    SetUniqueNameJdb(jdb, true);
}

// Positions (1-based) of the circuits of `board` connected to busbar `jdb`,
// descending into the busbars of the busbar circuits met (each busbar once).
std::vector<int> CircuitsBelowBusbar(TAfrListItems& circuits, const QString& board, const QString& jdb)
{
    std::vector<int> found;
    QSet<QString> seen;
    std::vector<QString> busbars{jdb};
    while (!busbars.empty()) {
        const QString bar = busbars.back();
        busbars.pop_back();
        if (bar.isEmpty() || seen.contains(bar.toUpper()))
            continue;
        seen.insert(bar.toUpper());
        for (int i = 1; i <= circuits.Count(); ++i) {
            const TIdx* item = circuits.GetIdx(i);
            if (!SameRef(item->Cir.TabAmont, board) || !SameRef(item->Cir.JdbAmont, bar))
                continue;
            found.push_back(i);
            if (item->Recept == 10)
                busbars.push_back(item->Cir.JdBAval.text());
        }
    }
    return found;
}

} // namespace fer
