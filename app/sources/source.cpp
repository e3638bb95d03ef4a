/*
 * Creates the normal and backup supplies and ties each one to the main board it feeds.
 * SetARecalculerSrc goes through GetNumTableau, so setting the flag on a named supply can add a
 * board to the project. Both methods overwrite the working copy FTabAval, and FNumTableau caches
 * the board number between calls.
 */
#include "sources/source.h"

#include "boards/board_list.h"
#include "document/list_libre.h"
#include "document/project_document.h"
#include "document/record_store.h"
#include "document/record_types.h"
#include "helpers/guid_text.h"

namespace fer {

TSource::TSource(TProjectDocument* owner, uint8_t typeGen, const QString& name) : FAffaire(owner), FName(name)
{
    FData.TypeGen = typeGen;
    FData.GUID.setText(NewGuidText());
}

std::unique_ptr<TSource> TSource::CreateNormale(TProjectDocument* owner)
{
    return std::make_unique<TSource>(owner, 1, QStringLiteral("SrcNormale"));
}

std::unique_ptr<TSource> TSource::CreateSecours(TProjectDocument* owner)
{
    return std::make_unique<TSource>(owner, 2, QStringLiteral("SrcSecours"));
}

void TSource::DeleteSecours(bool savedData)
{
    if (!IsSecours())
        return;
    TRecSource& rec = savedData ? FSaveData : FData;
    const QString guid = rec.GUID.text();
    // The whole record is replaced here, so the GUID has to be read beforehand.
    rec = TRecSource{};
    rec.TypeGen = 2;
    rec.GUID.setText(guid.left(40));
}

int TSource::GetNumTableau()
{
    if (FData.Repere.isEmpty()) {
        FNumTableau = 0;
        return FNumTableau;
    }
    // Without a project the cached number is returned unchecked.
    if (!FAffaire)
        return FNumTableau;
    TProjectDocument& doc = *FAffaire;
    TListTableaux& boards = doc.Tableaux();
    // A number past the end of the list is a stale cache.
    if (FNumTableau > boards.Count())
        FNumTableau = 0;
    if (FNumTableau < 1) {
        const QString board = doc.TabSuivCir(FData.Repere.text());
        FNumTableau = board.isEmpty() ? 0 : boards.NoItem(board);
    }
    // The circuit led to no board, so the board is searched by name. A miss gives Count() + 1,
    // which requests creation below: with 3 boards, 4 is past the end.
    if (FNumTableau == 0 && doc.DocState() != tsInitialize) {
        if (FTabAval.TabData.RepTab.isEmpty())
            FTabAval.TabData.RepTab.setText(IsSecours() ? QStringLiteral("TGBTS") : QStringLiteral("TGBT"));
        const int found = boards.IndexOf(FTabAval.TabData.RepTab.text());
        FNumTableau = found > 0 ? found : boards.Count() + 1;
    }
    // Reached with 0 while the document initializes: board 1 is taken, or created if the list is
    // empty.
    if (FNumTableau < 1)
        FNumTableau = 1;
    if (FNumTableau > boards.Count()) {
        // The main board does not exist yet: it is written from the working
        // copy in a slot of its own, fed by the supply.
        if (IsSecours())
            FTabAval.TabData.CircAmontS.setText(FData.Repere.text().left(25));
        else
            FTabAval.TabData.CircAmontN.setText(FData.Repere.text().left(25));
        doc.FDiffereMajCurdistPost = true;
        // The destructor clears the flag when this block ends, even if AddRecord throws.
        struct Reset {
            TProjectDocument& d;
            ~Reset() { d.FDiffereMajCurdistPost = false; }
        } reset{doc};
        FTabAval.DebR.tRec = kRecTab;
        // The main board is on its supply's side only.
        if (FTabAval.HorsData.ModeTab == 0)
            FTabAval.HorsData.ModeTab = IsSecours() ? 3 : 1;
        const int added = TRecordStore(doc).AddRecord(boards, &FTabAval);
        // A failed add leaves 0, so the next call searches again.
        FNumTableau = added > 0 ? added : 0;
    }
    return FNumTableau;
}

void TSource::SetARecalculerSrc(bool value)
{
    FData.ARecalculer = value;
    if (!FAffaire)
        return;
    const int num = GetNumTableau();
    if (num <= 0)
        return;
    TListTableaux& boards = FAffaire->Tableaux();
    // Reloading the full record first means SetItems changes nothing but the state.
    boards.GetItems(num, FTabAval);
    FTabAval.HorsData.ErroneTab = value ? 2 : 0;
    if (TIdx* item = boards.GetIdx(num))
        item->Etat = FTabAval.HorsData.ErroneTab;
    boards.SetItems(num, FTabAval);
}

} // namespace fer
