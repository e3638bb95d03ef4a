#include "exchange/import_device_files.h"

#include "catalogues/catalogue_files.h"
#include "catalogues/catalogue_files_of.h"
#include "document/project_document.h"
#include "protection/device_file_slots.h"
#include "records/rec_cir.h"
#include "records/rec_tab.h"

#include <optional>
#include <type_traits>

namespace fer {

namespace {

// The files of a device of `kind` suit it: the device file and, for a
// fuse-switch, the switch file it names.
bool FilesSuit(int kind, const QString& file, const QString& second)
{
    if (!VerifExtensionFichierProt(kind, file, false))
        return false;
    return kind != 7 || second.trimmed().isEmpty() || VerifExtensionFichierProt(kind, second, true);
}

// The project's resolution, else one over the program's data folder and its
// manufacturers' files. No message: a missing file leaves the name empty,
// as the catalogue check of the next calculation reports it.
struct TResolver {
    std::optional<TCatalogueFiles> own;
    const TCatalogueFiles* files = nullptr;
    explicit TResolver(const TProjectDocument& doc)
    {
        if (doc.FCatalogues) {
            files = doc.FCatalogues;
        } else {
            own.emplace(CatalogueFilesOf(doc), TCatalogueMessage());
            files = &*own;
        }
    }
};

// The project's files of `kind` into `file` (and `second`), then the costing
// codes; a changed code marks the auxiliaries changed.
template <typename TextFic, typename TextCode>
void BringFiles(const TProjectDocument& doc, const TCatalogueFiles& files, int kind, TextFic& file, TextFic* second,
                TextCode& protCode, TextCode& cdeCode, TDataAuxiliaire& aux)
{
    QString fic = file.text();
    QString companion = second ? second->text() : QString();
    files.MajFicConst(doc.FOptCalc.NameCons, uint8_t(kind), fic, false, second ? &companion : nullptr);
    file.setText(fic.left(25));
    if (second)
        second->setText(companion.left(25));
    QString cde = cdeCode.text();
    QString prot = protCode.text();
    if (files.MajProtCodeConstTKR(uint8_t(kind), fic, cde, prot, second ? &companion : nullptr))
        TProjectDocument::AuxiliairesModifies(aux);
    protCode.setText(prot.left(5));
    cdeCode.setText(cde.left(5));
}

} // namespace

bool BringCircuitDeviceFiles(TProjectDocument& doc, TRecCir& rec)
{
    const int kind = rec.DataSais.ProtBase;
    // A device entered out of catalogue names no file.
    if (rec.CtrlX1.ModeChoixProtec == 3 || FilesSuit(kind, rec.CtrlX1.FicConst.text(), rec.CtrlX1.FicDTH.text()))
        return false;
    const TResolver r(doc);
    BringFiles(doc, *r.files, kind, rec.CtrlX1.FicConst, &rec.CtrlX1.FicDTH, rec.DataComplement.ProtCodeConstTKR,
               rec.DataComplement.CdeCodeConstTKR, rec.DataAuxiliaire);
    return true;
}

bool BringBoardDeviceFiles(TProjectDocument& doc, TRecTab& rec)
{
    bool changed = false;
    std::optional<TResolver> r;
    auto side = [&](int kind, uint8_t mode, auto& file, const auto& second, TDataCompApp& comp,
                    TDataAuxiliaire& aux) {
        if (mode == 3 || FilesSuit(kind, file.text(), second.text()))
            return;
        if (!r)
            r.emplace(doc);
        using TFile = std::remove_reference_t<decltype(file)>;
        BringFiles<TFile>(doc, *r->files, kind, file, nullptr, comp.ProtCodeConstTKR, comp.CdeCodeConstTKR, aux);
        changed = true;
    };
    // A side without feeder has no device.
    if (!rec.TabData.CircAmontN.isEmpty())
        side(rec.TabData.ProtTabN, rec.NSData.ModeChoixProtecN, rec.NSData.FicConstTN, rec.TabEx.ConstrFusN,
             rec.DataComplementN, rec.DataAuxiliaireN);
    if (!rec.TabData.CircAmontS.isEmpty())
        side(rec.TabData.ProtTabS, rec.NSData.ModeChoixProtecS, rec.NSData.FicConstTS, rec.TabEx.ConstrFusS,
             rec.DataComplementS, rec.DataAuxiliaireS);
    return changed;
}

} // namespace fer
