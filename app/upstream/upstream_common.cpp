#include "upstream/upstream_common.h"

#include "circuits/list_circuits.h"
#include "document/idx.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "helpers/fer_exceptions.h"

namespace fer::upstream {

QString ErreurStructure() { return QStringLiteral("Erreur dans la structure du réseau"); }

void ErreurStructureReseau() { throw EFerError(ErreurStructure()); }

bool IsTab(TProjectDocument& doc, const QString& ref) { return !ref.isEmpty() && doc.TableauxItems().NoItem(ref) > 0; }

bool IsKan(TProjectDocument& doc, const QString& ref) { return !ref.isEmpty() && doc.KanaPrefsItems().NoItem(ref) > 0; }

const TIdx* TabIdx(TProjectDocument& doc, const QString& ref)
{
    if (ref.isEmpty())
        return nullptr;
    const int i = doc.TableauxItems().NoItem(ref);
    return i > 0 ? doc.TableauxItems().GetIdx(i) : nullptr;
}

bool IsTransfo(TProjectDocument& doc, const QString& ref)
{
    const TIdx* e = TabIdx(doc, ref);
    return e && e->Recept == 28;
}

bool LitDist(TProjectDocument& doc, const QString& ref, TTRec& rec)
{
    if (!doc.LitTabKan(ref, rec))
        return false;
    // A board of the board list read without its kind takes that of its entry.
    if (rec.recordType() == 0) {
        if (const TIdx* e = TabIdx(doc, ref))
            rec.DebR.tRec = e->Recept == 28 ? 28 : 26;
        else
            rec.DebR.tRec = 27;
    }
    return true;
}

bool LitCirRep(TProjectDocument& doc, const QString& rep, TRecCir& rec)
{
    rec = TRecCir{};
    if (rep.isEmpty())
        return false;
    TListCircuits& list = doc.Circuits();
    const int i = list.IndexOf(rep);
    if (i < 1)
        return false;
    list.GetItems(i, rec);
    return true;
}

bool CirAlimJdb(TProjectDocument& doc, const QString& dist, const QString& jdb, TRecCir& rec)
{
    if (jdb.isEmpty())
        return false;
    TListCircuits& list = doc.Circuits();
    for (int i = 1; i <= list.Count(); ++i) {
        const TIdx* e = list.GetIdx(i);
        if (e && !e->Cir.JdBAval.isEmpty() && Same(e->Cir.TabAmont.text(), dist) && Same(e->Cir.JdBAval.text(), jdb)) {
            list.GetItems(i, rec);
            return true;
        }
    }
    return false;
}

const TSourceData* Source(TProjectDocument& doc, int mode) { return mode == 3 ? doc.SourceSecours() : doc.SourceNormale(); }

int16_t UDist(const TTRec& rec)
{
    const uint8_t t = rec.recordType();
    if (t == 26 || t == 28)
        return rec.Tab.TabData.UsTab;
    if (t == 27)
        return rec.Kan.KanData.UsKan;
    return 0;
}

TContenu ContenuDist(const TTRec& rec)
{
    const uint8_t t = rec.recordType();
    if (t == 26 || t == 28)
        return rec.Tab.HorsData.ContenuTab;
    if (t == 27)
        return rec.Kan.KanData.ContenuKan;
    return TContenu::tcNeant;
}

int UOrigineCir(TProjectDocument& doc, const TRecCir& cir)
{
    TTRec up{};
    if (!LitDist(doc, cir.DataSais.TabAmont.text(), up))
        return 0;
    int u = UDist(up);
    const TContenu c = cir.DataSais.CabContenu;
    if (Tri(ContenuDist(up)) && (c == TContenu::tcPNT || c == TContenu::tcPN))
        u = Arrondi(u / std::sqrt(3.0));
    return u;
}

} // namespace fer::upstream
