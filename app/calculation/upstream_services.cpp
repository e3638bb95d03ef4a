/*
 * Forwards each question about the upstream network to one installed TUpstreamServices object,
 * held in a file-local pointer. The forwarders fetch that pointer through Installed, which logs
 * the missing service under the function's name, and each then picks its own fallback answer.
 * SetUpstreamServices therefore has to run before the first question is asked.
 */
#include "calculation/upstream_services.h"

#include "document/project_document.h"

namespace fer {

namespace {

// Not owned: nothing here deletes the object, so whoever installs it must keep it alive while
// questions can still come.
TUpstreamServices* g_services = nullptr;

TUpstreamServices* Installed(TProjectDocument& doc, const char* what)
{
    if (!g_services)
        doc.Warning(QString(), QStringLiteral("Données amont non disponibles (%1)").arg(QLatin1String(what)), 0, mtError);
    return g_services;
}

} // namespace

TUpstreamServices* UpstreamServices() { return g_services; }
void SetUpstreamServices(TUpstreamServices* services) { g_services = services; }

int16_t GetUnAmontCir(TProjectDocument& doc, const QString& repCir, TContenu contenu)
{
    if (TUpstreamServices* s = Installed(doc, "GetUnAmontCir"))
        return s->GetUnAmontCir(doc, repCir, contenu);
    // 1000 could be read as a real voltage; the error code set in the document's working record
    // FRecCan is what tells the failure apart.
    doc.FRecCan.IErrDon = 16;
    return 1000;
}

bool InitDonAmontCir(TProjectDocument& doc, TRecCir& rec)
{
    if (TUpstreamServices* s = Installed(doc, "InitDonAmontCir")) {
        s->InitDonAmontCir(doc, rec);
        return true;
    }
    // `rec` has not been touched at this point, so its earlier values remain.
    return false;
}

bool IsSourceAmontSpecifique(TProjectDocument& doc, const QString& dist, int mode, TContenu contenu)
{
    TUpstreamServices* s = Installed(doc, "IsSourceAmontSpecifique");
    return s && s->IsSourceAmontSpecifique(doc, dist, mode, contenu);
}

bool ScanDDRAmontSecours(TProjectDocument& doc, TRecCir& rec)
{
    TUpstreamServices* s = Installed(doc, "ScanDDRAmontSecours");
    return s && s->ScanDDRAmontSecours(doc, rec);
}

bool ScanSansProtAmont(TProjectDocument& doc, const TRecCir& rec)
{
    TUpstreamServices* s = Installed(doc, "ScanSansProtAmont");
    return s && s->ScanSansProtAmont(doc, rec);
}

int ScanProtAmont(TProjectDocument& doc, TRecCir& rec, int side)
{
    TUpstreamServices* s = Installed(doc, "ScanProtAmont");
    // -1 keeps "could not scan" distinct from 0, which means that no protection was found.
    return s ? s->ScanProtAmont(doc, rec, side) : -1;
}

int ScanProtAmontASI(TProjectDocument& doc, TRecCir& rec)
{
    TUpstreamServices* s = Installed(doc, "ScanProtAmontASI");
    return s ? s->ScanProtAmontASI(doc, rec) : -1;
}

bool ScanProtSurchargeAmont(TProjectDocument& doc, const TRecCir& rec, TUpstreamOverload& out)
{
    TUpstreamServices* s = Installed(doc, "ScanProtSurchargeAmont");
    return s && s->ScanProtSurchargeAmont(doc, rec, out);
}

} // namespace fer
