/*
 * Passes each svc call to the function held for it in one table shared by the whole program, with
 * the project as an argument. When the entry is empty, the call returns a fallback instead, and
 * most of them also write an error to the project's log. UndoCount, SrcNormaleActive,
 * RefreshSynoptic and MarkSynoptic stay silent.
 */
#include "studies/common/study_services.h"

#include "document/project_document.h"
#include "records/rec_source.h"

namespace fer {

TStudyServices& StudyServices()
{
    // Built on the first call with all entries empty. Returning a reference lets an assignment by
    // one caller be seen by all later ones.
    static TStudyServices services;
    return services;
}

namespace svc {

namespace {

// An unset service is a fault of the program's set-up, said in the log.
void NonInstalle(TProjectDocument& doc, const char* name)
{
    doc.LogLine(QString(), QStringLiteral("Service des études non installé : %1").arg(QLatin1String(name)), mtError);
}

} // namespace

int GetUnDistrib(TProjectDocument& doc, const TRecCir& rec, const QString& name)
{
    // An empty std::function tests false; calling it untested would throw.
    if (const auto& f = StudyServices().GetUnDistrib)
        return f(doc, rec, name);
    NonInstalle(doc, "GetUnDistrib");
    return 0;
}

void TensionReseauTab(TProjectDocument& doc, TRecTab& rec)
{
    // f returns void, so this return only serves to skip the log line below.
    if (const auto& f = StudyServices().TensionReseauTab)
        return f(doc, rec);
    NonInstalle(doc, "TensionReseauTab");
}

void TensionReseauKan(TProjectDocument& doc, TRecKan& rec)
{
    if (const auto& f = StudyServices().TensionReseauKan)
        return f(doc, rec);
    NonInstalle(doc, "TensionReseauKan");
}

void CurDistSigmaI(TProjectDocument& doc)
{
    if (const auto& f = StudyServices().CurDistSigmaI)
        return f(doc);
    NonInstalle(doc, "CurDistSigmaI");
}

float MajConsoTrBT(TProjectDocument& doc, const TRecCir& cir, TRecTab* aval)
{
    if (const auto& f = StudyServices().MajConsoTrBT)
        return f(doc, cir, aval);
    NonInstalle(doc, "MajConsoTrBT");
    // A caller cannot tell this 0 from a real load of zero; only the log shows the difference.
    return 0;
}

bool IsDistribVerrouille(TProjectDocument& doc, const QString& repere)
{
    if (const auto& f = StudyServices().IsDistribVerrouille)
        return f(doc, repere);
    NonInstalle(doc, "IsDistribVerrouille");
    // Nothing is written over a distribution that cannot be told unlocked.
    return true;
}

int PuissanceStandard(TProjectDocument& doc, const TRecSource& rec)
{
    if (const auto& f = StudyServices().PuissanceStandard)
        return f(doc, rec);
    NonInstalle(doc, "PuissanceStandard");
    // The supply keeps its own power, so a caller that stores the answer changes nothing.
    return rec.PSource;
}

void DistribARecalc(TProjectDocument& doc, const QString& repere, uint8_t modeCir)
{
    if (const auto& f = StudyServices().DistribARecalc)
        return f(doc, repere, modeCir);
    NonInstalle(doc, "DistribARecalc");
}

int DerNiveau(TProjectDocument& doc)
{
    if (const auto& f = StudyServices().DerNiveau)
        return f(doc);
    NonInstalle(doc, "DerNiveau");
    return 0;
}

int UndoCount(TProjectDocument& doc)
{
    if (const auto& f = StudyServices().UndoCount)
        return f(doc);
    // Without a journal there is nothing to undo, and no error is logged.
    return 0;
}

void UndoLast(TProjectDocument& doc)
{
    if (const auto& f = StudyServices().UndoLast)
        return f(doc);
    NonInstalle(doc, "UndoLast");
}

bool SrcNormaleActive(TProjectDocument& doc)
{
    if (const auto& f = StudyServices().SrcNormaleActive)
        return f(doc);
    // The normal supply is assumed when nothing can tell which one is selected.
    return true;
}

void RefreshSynoptic(TProjectDocument& doc)
{
    // With no function set, the call does nothing.
    if (const auto& f = StudyServices().RefreshSynoptic)
        f(doc);
}

void MarkSynoptic(TProjectDocument& doc, bool rebuilding)
{
    if (const auto& f = StudyServices().MarkSynoptic)
        f(doc, rebuilding);
}

} // namespace svc

} // namespace fer
