#include "sizing/device_files_check.h"

#include "calcrules/manufacturer_files.h"
#include "calcrules/trunking_impedances.h"
#include "catalogues/catalogue_files.h"
#include "catalogues/dta_cons.h"
#include "document/project_document.h"
#include "records/rec_cir.h"
#include "records/rec_kan.h"
#include "records/tt_rec.h"
#include "sizing/trunking_choice.h"

#include <memory>

namespace fer {

namespace {

bool FusibleBase(int b) { return b == 7 || b == 16 || (b >= 18 && b <= 20); }

QString Extension(const QString& name)
{
    const int dot = name.indexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot, 4).toUpper();
}

// Loads `name` into the slot unless it is there (letter case ignored); the
// record then takes the loaded name as written. True when the slot holds records.
template <class R>
bool ChargeSlot(TConsSlot<R>& slot, QString& name, const QString& folder, bool forceOnExtension = false)
{
    name = name.trimmed();
    if (name.isEmpty())
        return slot.nb > 0;
    const bool memeExt = Extension(slot.Fic) == Extension(name);
    const bool memeNom = memeExt && slot.Fic.compare(name, Qt::CaseInsensitive) == 0;
    if (!memeNom || slot.nb <= 0 || (forceOnExtension && !memeExt)) {
        slot.Fic = name;
        const QString path = CatalogueFilePath(folder, name);
        if (path.isEmpty()) {
            slot.Clear();
            slot.Entete = TEnTeteDis();
        } else {
            LitEnTeteFichierConst(path, slot);
        }
    } else {
        name = slot.Fic;
    }
    return slot.nb > 0;
}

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
    bool ok = true;
    switch (base) {
    case 1:
    case 17: ok = ChargeSlot(d.Dis, fic, folder); break;
    case 2:
    case 3:
    case 4: ok = ChargeSlot(d.Pdj, fic, folder, true); break;
    case 5: ok = ChargeSlot(d.Djm, fic, folder); break;
    case 6:
        ok = ChargeSlot(d.Dma, fic, folder);
        if (ok)
            ok = ChargeSlot(d.Dth, second, folder);
        break;
    case 10: ok = ChargeSlot(d.Dma, fic, folder); break;
    case 7: ok = ChargeSlot(d.Fus, fic, folder); break;
    case 8: ok = ChargeSlot(d.AMt, fic, folder); break;
    case 9: ok = ChargeSlot(d.G1t, fic, folder); break;
    case 11: ok = ChargeSlot(d.Int, fic, folder); break;
    case 16: ok = ChargeSlot(d.FusAM, fic, folder); break;
    case 18: ok = ChargeSlot(d.FusAR, fic, folder); break;
    case 19: ok = ChargeSlot(d.FusGR, fic, folder); break;
    case 20: ok = ChargeSlot(d.FusGS, fic, folder); break;
    default: break;
    }
    // A fuse-switch: once its fuses are loaded, the switch file it names.
    if (ok && FusibleBase(base) && !second.isEmpty() && VerifExtensionFichierProt(base, second, true))
        ok = ChargeSlot(d.Int, second, folder);
    rec.CtrlX1.FicConst.setText(fic);
    rec.CtrlX1.FicDTH.setText(second);
    return ok;
}

int PrepareChoixCana(TProjectDocument& doc, TRecCir& rec, bool& done)
{
    TTRec& aval = doc.FRecFer.Aval;
    TRecCan& can = doc.FRecCan;
    if (aval.recordType() != 27 || aval.Kan.KanData.LongKan == 0) {
        can.IErrDon = 77;
        done = false;
        CalculRXKana(doc, 0, TImpedKan{});
        return 0;
    }
    if (!can.DtaCons)
        can.DtaCons = std::make_shared<TDtaCons>();
    TDtaCons& d = *can.DtaCons;
    const bool kas = aval.Kan.KanData.TypDistrKan == 5;
    auto& slot = kas ? d.Kas : d.Kan;
    QString fic = aval.Kan.KanData.FicConstKan.text().trimmed();
    const TCatalogueFiles files(nullptr, {});
    if (fic.isEmpty()) {
        fic = slot.Fic.isEmpty()
                  ? (kas ? doc.FOptCalc.NameCons.KasFichier.text() : doc.FOptCalc.NameCons.KanFichier.text())
                  : slot.Fic;
        QString code = aval.Kan.CanaCodeConstTKR.text();
        files.MajCanaCodeConstTKR(fic, code);
        aval.Kan.CanaCodeConstTKR.setText(code);
    }
    if (!fic.isEmpty() && slot.Fic.compare(fic, Qt::CaseInsensitive) != 0) {
        slot.Fic = fic;
        const QString path = CatalogueFilePath(files.BaseFolder(), fic);
        if (path.isEmpty()) {
            slot.Clear();
            slot.Entete = TEnTeteDis();
        } else {
            LitEnTeteFichierConst(path, slot);
        }
    }
    aval.Kan.KanData.FicConstKan.setText(fic);
    return ChoixCanaPrefabriquee(doc, rec, done);
}

} // namespace fer
