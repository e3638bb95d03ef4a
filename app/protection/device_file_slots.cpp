#include "protection/device_file_slots.h"

#include "catalogues/catalogue_files.h"
#include "document/project_document.h"
#include "records/rec_cir.h"
#include "records/rec_tab.h"

#include <memory>

namespace fer {

QString ExtensionFichierConst(const QString& name)
{
    const int dot = name.indexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot, 4).toUpper();
}

namespace {

bool FusibleBase(int b) { return b == 7 || b == 16 || (b >= 18 && b <= 20); }

QString FichierProjet(const TProjectDocument& doc, int base)
{
    const TNameCons& n = doc.FOptCalc.NameCons;
    switch (base) {
    case 1:
    case 17: return n.DisFichier.text();
    case 2:
    case 3:
    case 4: return n.PdjFichier.text();
    case 5: return n.PdmFichier.text();
    case 6:
    case 10: return n.dMAFichier.text();
    case 7: return n.FusFichier.text();
    case 8: return n.aMtFichier.text();
    case 9: return n.g1TFichier.text();
    case 11: return n.IntFichier.text();
    case 16: return n.FaMFichier.text();
    case 18: return n.FaRFichier.text();
    case 19: return n.FgRFichier.text();
    case 20: return n.FgSFichier.text();
    default: return {};
    }
}

QString SecondFichierProjet(const TProjectDocument& doc, int base)
{
    if (base == 6)
        return doc.FOptCalc.NameCons.dThFichier.text();
    if (FusibleBase(base))
        return doc.FOptCalc.NameCons.IntFichier.text();
    return {};
}

} // namespace

bool VerifExtensionFichierProt(int base, const QString& file, bool inter)
{
    const QString f = file.trimmed();
    auto ext = [&](const char* e) { return f.endsWith(QLatin1String(e), Qt::CaseInsensitive); };
    switch (base) {
    case 1:
    case 17: return ext(".dug");
    case 2:
    case 3:
    case 4: return ext(".dmi") || ext(".dmd");
    case 5: return ext(".dmt");
    case 6:
    case 10: return ext(".dst");
    case 7: return inter ? ext(".itr") : ext(".fsb");
    case 8: return ext(".amt");
    case 9: return ext(".g1t");
    case 11: return ext(".itr");
    case 16: return ext(".fsa");
    case 18: return ext(".far");
    case 19: return ext(".fgr");
    case 20: return ext(".fgs");
    default: return true;
    }
}

namespace {

// The device file of a protection kind into its slot of the loaded files.
bool ChargeFichierDeBase(TDtaCons& d, int base, QString& fic, const QString& folder)
{
    switch (base) {
    case 1:
    case 17: return ChargeSlotFichier(d.Dis, fic, folder);
    case 2:
    case 3:
    case 4: return ChargeSlotFichier(d.Pdj, fic, folder, true);
    case 5: return ChargeSlotFichier(d.Djm, fic, folder);
    case 6:
    case 10: return ChargeSlotFichier(d.Dma, fic, folder);
    case 7: return ChargeSlotFichier(d.Fus, fic, folder);
    case 8: return ChargeSlotFichier(d.AMt, fic, folder);
    case 9: return ChargeSlotFichier(d.G1t, fic, folder);
    case 11: return ChargeSlotFichier(d.Int, fic, folder);
    case 16: return ChargeSlotFichier(d.FusAM, fic, folder);
    case 18: return ChargeSlotFichier(d.FusAR, fic, folder);
    case 19: return ChargeSlotFichier(d.FusGR, fic, folder);
    case 20: return ChargeSlotFichier(d.FusGS, fic, folder);
    default: return true;
    }
}

} // namespace

bool MajFichiersProtCir(TProjectDocument& doc, TRecCir& rec)
{
    if (rec.CtrlX1.ModeChoixProtec == 3)
        return true;
    if (!doc.FRecCan.DtaCons)
        doc.FRecCan.DtaCons = std::make_shared<TDtaCons>();
    TDtaCons& d = *doc.FRecCan.DtaCons;
    const int base = rec.DataSais.ProtBase;
    QString fic = rec.CtrlX1.FicConst.text().trimmed();
    QString second = rec.CtrlX1.FicDTH.text().trimmed();
    if (!VerifExtensionFichierProt(base, fic, false)) {
        fic = FichierProjet(doc, base);
        second = SecondFichierProjet(doc, base);
    }
    const QString folder = TCatalogueFiles(nullptr, {}).BaseFolder();
    bool ok = ChargeFichierDeBase(d, base, fic, folder);
    // A breaker with thermal relay: the relay file after the breaker's.
    if (ok && base == 6)
        ok = ChargeSlotFichier(d.Dth, second, folder);
    // A fuse-switch: once its fuses are loaded, the switch file it names.
    if (ok && FusibleBase(base) && !second.isEmpty() && VerifExtensionFichierProt(base, second, true))
        ok = ChargeSlotFichier(d.Int, second, folder);
    rec.CtrlX1.FicConst.setText(fic);
    rec.CtrlX1.FicDTH.setText(second);
    return ok;
}

namespace {

TDtaCons& DeviceFiles(TProjectDocument& doc)
{
    if (!doc.FRecCan.DtaCons)
        doc.FRecCan.DtaCons = std::make_shared<TDtaCons>();
    return *doc.FRecCan.DtaCons;
}

} // namespace

bool MajFichiersProtTab(TProjectDocument& doc, TRecTab& tab, bool secours)
{
    TTabNSData& ns = tab.NSData;
    const int base = secours ? tab.TabData.ProtTabS : tab.TabData.ProtTabN;
    const int mode = secours ? ns.ModeChoixProtecS : ns.ModeChoixProtecN;
    if (mode == 3)
        return true;
    TDtaCons& d = DeviceFiles(doc);
    QString fic = (secours ? ns.FicConstTS : ns.FicConstTN).text().trimmed();
    QString inter = (secours ? tab.TabEx.ConstrFusS : tab.TabEx.ConstrFusN).text().trimmed();
    if (!VerifExtensionFichierProt(base, fic, false))
        fic = FichierProjet(doc, base);
    const QString folder = TCatalogueFiles(nullptr, {}).BaseFolder();
    bool ok = ChargeFichierDeBase(d, base, fic, folder);
    // A fuse-switch: once its fuses are loaded, the switch file it names.
    if (ok && (base == 7 || base == 16) && !inter.isEmpty() && VerifExtensionFichierProt(base, inter, true))
        ok = ChargeSlotFichier(d.Int, inter, folder);
    (secours ? ns.FicConstTS : ns.FicConstTN).setText(fic);
    (secours ? tab.TabEx.ConstrFusS : tab.TabEx.ConstrFusN).setText(inter);
    return ok;
}

} // namespace fer
