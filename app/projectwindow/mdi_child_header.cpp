// Project window: the fixed part of the project file (version header,
// information, preferences, calculation options, supplies) and the name prefixes.
#include "projectwindow/mdi_child.h"
#include "projectwindow/terminal_block_list.h"
#include "projectwindow/project_lists.h"

#include "boarddiagram/unif_tab.h"
#include "circuits/list_circuits.h"
#include "records/file_version.h"
#include "services/main_window_services.h"
#include "document/name_prefixes.h"
#include "projectwindow/project_undo.h"
#include "document/record_compare.h"
#include "document/record_types.h"
#include "records/fixed_part.h"
#include "platform/files/open_file.h"
#include "platform/files/path_kind.h"

#include <QFile>
#include <cstring>

namespace fer {

namespace {

// Moves the fixed records of the project file between disk and the document's fields, each at its
// own offset, and keeps the fields derived from them in step. Reads go through ReadAff and writes
// through WriteAff, which also receives an undo kind. Supply prices are converted with the rate
// held in the calculation options, so those options have to be loaded before a supply is read or
// written. The setters change memory and mark the project modified, while the prefix methods
// recompute names from the numbers in use.
int32_t Offset(std::int64_t offset) { return static_cast<int32_t>(offset); }

// The product label of the running program, as the main window gives it.
QString ProductLabelOfProgram()
{
    // Without a main window, a default-constructed services object supplies the label, so a header
    // can still be written.
    if (const TMainWindowServices* main = MainWindowServices())
        return main->ProductLabel();
    return TMainWindowServices().ProductLabel();
}

} // namespace

bool TMDIChild::LitVersion() { return ReadAff(&FAutentic, sizeof FAutentic, Offset(fixedpart::kCertifyOffset)); }

// Reads the header of another file through its own handle. FAutentic is replaced only after a
// complete read, so a failed open or a short file leaves the current header as it was.
bool TMDIChild::LitVersion(const QString& fileName)
{
    QFile f(fileName);
    if (!platform::OpenFile(f, QIODevice::ReadOnly))
        return false;
    TCertify header{};
    if (f.read(reinterpret_cast<char*>(&header), sizeof header) != qint64(sizeof header))
        return false;
    FAutentic = header;
    return true;
}

void TMDIChild::LitVersionEx(const QString& fileName, TCertify& header)
{
    // Cleared first, so that each failure below hands the caller a zeroed header instead of stale
    // values; with no return value, that is the only sign of failure.
    header = TCertify{};
    // Never waits on a named pipe, never reads a device.
    QFile f;
    if (!platform::OpenRegularFile(fileName, f, nullptr))
        return;
    TCertify read{};
    if (f.read(reinterpret_cast<char*>(&read), sizeof read) == qint64(sizeof read))
        header = read;
}

bool TMDIChild::EcritVersion()
{
    FAutentic.Signature = fixedpart::kSignatureKW5;
    FAutentic.Version = kFileVersion;
    FAutentic.Revision = kFileRevision;
    FAutentic.Indice = kFileIndice;
    FAutentic.Produit.setText(FTypDoc == Doc_Mdl ? QString::fromLatin1(fixedpart::kProduitModele)
                                                 : ProductLabelOfProgram().left(30));
    // The origin fields are stamped once, when OrgVersion is still 0. Later writes raise Version,
    // Revision and Indice but keep the version the project started from.
    if (FAutentic.OrgVersion == 0) {
        FAutentic.OrgVersion = FAutentic.Version;
        FAutentic.OrgRevision = FAutentic.Revision;
        FAutentic.OrgIndice = FAutentic.Indice;
    }
    return WriteAff(&FAutentic, sizeof FAutentic, Offset(fixedpart::kCertifyOffset), kUndoCertify) > 0;
}

bool TMDIChild::LitInfosAfr() { return ReadAff(&FInfos, sizeof FInfos, Offset(fixedpart::kInfoAfrOffset)); }

// Brings the counts and the standard's name in FInfos up to date and tells whether they were
// refreshed. While initialising or creating, the comparison is skipped and the answer is true.
bool TMDIChild::MajInfosAfr()
{
    const QString norme = FNormale ? FNormale->FData.NameNorme.text() : QString();
    if (FDocState != tsInitialize && FDocState != tsCreateNew) {
        // Only the first 13 characters of the standard's name are compared, ignoring case, so a
        // difference further on does not count as a change.
        const bool same = FInfos.nbIndices == FIndices->Count() && FInfos.nbCirs == FCircuits->Count() &&
                          FInfos.nbTabs == FTableaux->Count() && FInfos.nbKans == FKanaPrefs->Count() &&
                          FInfos.nbChems == FChemins->Count() && FInfos.nbCirsAss == FCircuitsAsso->Count() &&
                          FInfos.nbASIs == FAsiList->Count() &&
                          FInfos.NameNorme.text().left(13).compare(norme.left(13), Qt::CaseInsensitive) == 0;
        if (same)
            return false;
    }
    // The counters are 16-bit: clamping turns 70000 into 65535, where a plain cast would wrap to
    // 4464.
    auto count = [](int n) { return static_cast<uint16_t>(std::clamp(n, 0, 0xFFFF)); };
    FInfos.nbIndices = count(FIndices->Count());
    FInfos.nbCirs = count(FCircuits->Count());
    FInfos.nbTabs = count(FTableaux->Count());
    FInfos.nbKans = count(FKanaPrefs->Count());
    FInfos.nbChems = count(FChemins->Count());
    FInfos.nbCirsAss = count(FCircuitsAsso->Count());
    FInfos.nbASIs = count(FAsiList->Count());
    FInfos.NameNorme.setText(norme);
    return true;
}

// False means either that nothing had changed or that the write failed; callers cannot tell the
// two apart.
bool TMDIChild::EcritInfosAfr()
{
    if (!MajInfosAfr())
        return false;
    return WriteAff(&FInfos, sizeof FInfos, Offset(fixedpart::kInfoAfrOffset), kUndoInfos) > 0;
}

// Writes even when the counts are unchanged, which is needed when other fields of FInfos were
// edited, since MajInfosAfr does not compare those.
bool TMDIChild::EcritInfosAfrProp()
{
    MajInfosAfr();
    return WriteAff(&FInfos, sizeof FInfos, Offset(fixedpart::kInfoAfrOffset), kUndoInfos) > 0;
}

bool TMDIChild::LitPref()
{
    const bool ok = ReadAff(&FOptGen, sizeof FOptGen, Offset(fixedpart::kPreferencesOffset));
    // Runs even after a failed read. It uses the circuit, board and other lists, so these have to
    // exist before the preferences are loaded.
    MajPrefixes();
    return ok;
}

bool TMDIChild::EcritPref()
{
    return WriteAff(&FOptGen, sizeof FOptGen, Offset(fixedpart::kPreferencesOffset), kUndoPrefs) > 0;
}

bool TMDIChild::LitConfig() { return ReadAff(&FOptCalc, sizeof FOptCalc, Offset(fixedpart::kOptCalculOffset)); }

bool TMDIChild::EcritConfig()
{
    return WriteAff(&FOptCalc, sizeof FOptCalc, Offset(fixedpart::kOptCalculOffset), kUndoOptCalc) > 0;
}

float TMDIChild::TauxConv() const { return FOptCalc.OptCalc.MonnaieTauxConv; }

bool TMDIChild::SecoursExiste() const
{
    // A backup in use has a reference and an earthing system of its own.
    return FNormale && FSecours && FSecours->ScrExiste() &&
           FSecours->FData.Repere.text().compare(FNormale->FData.Repere.text(), Qt::CaseInsensitive) != 0;
}

// Loads one supply with its selectivity record, creating the object if the slot is empty. The file
// holds the price unconverted and memory holds it multiplied by the rate: with a rate of 2, a
// stored 100 becomes 200 here and EcritSource divides it back to 100.
bool TMDIChild::LitSource(bool srcNormale)
{
    std::unique_ptr<TSource>& slot = srcNormale ? FNormale : FSecours;
    if (!slot)
        slot = srcNormale ? TSource::CreateNormale(this) : TSource::CreateSecours(this);
    if (!slot)
        return false;
    TRecSource data{};
    bool ok = ReadAff(&data, sizeof data, Offset(fixedpart::sourceOffset(srcNormale)));
    const float rate = TauxConv();
    // A rate of 0 is no conversion, as on writing.
    if (rate != 1.0f && rate != 0.0f && data.PrixGen > 0)
        data.PrixGen = data.PrixGen * rate;
    // The slot decides which supply the record is (a zero backup record has TypeGen 0).
    data.TypeGen = srcNormale ? 1 : 2;
    // Assigned even if the read failed; the selectivity record is then not read and the slot keeps
    // its previous one.
    slot->FData = data;
    if (ok) {
        TRecSelectiviteHT sht{};
        ok = ReadAff(&sht, sizeof sht, Offset(fixedpart::selectiviteOffset(srcNormale)));
        slot->FRecSelectiviteHT = sht;
    }
    return ok;
}

bool TMDIChild::EcritSource(bool srcNormale)
{
    const TSource* source = (srcNormale ? FNormale : FSecours).get();
    if (!source)
        return false;
    // Works on a copy, so the divided price and the new modification time go to the file while the
    // supply in memory keeps its converted price.
    TRecSource data = source->FData;
    const TRecSelectiviteHT sht = source->FRecSelectiviteHT;
    const float rate = TauxConv();
    // A rate of 0 would make every price infinite: it is no conversion either.
    if (rate != 1.0f && rate != 0.0f && data.PrixGen > 0)
        data.PrixGen = data.PrixGen / rate;
    data.GenModif = NowAsDateTime();
    bool ok = WriteAff(&data, sizeof data, Offset(fixedpart::sourceOffset(srcNormale)),
                       srcNormale ? kUndoSrcNormale : kUndoSrcSecours) > 0;
    // The selectivity record is written only after the supply record succeeded; the result is true
    // only if both were written.
    if (ok)
        ok = WriteAff(&sht, sizeof sht, Offset(fixedpart::selectiviteOffset(srcNormale)),
                      srcNormale ? kUndoSelHTNormale : kUndoSelHTSecours) > 0;
    // The circuits associated with the supply follow its calculation state.
    FCircuitsAsso->SetEtatAss(data.Repere.text(), data.ARecalculer ? 2 : 0);
    if (UnifTab)
        UnifTab->UpdateFerDSSource(srcNormale);
    return ok;
}

void TMDIChild::SetOptGen(const TPreferencesAfr& value)
{
    // Compared byte by byte: setting identical preferences does not mark the project modified.
    if (std::memcmp(&value, &FOptGen, sizeof FOptGen) == 0)
        return;
    FOptGen = value;
    if (!Printing())
        SetAffModified(true);
}

void TMDIChild::SetOptCalc(const TOptCalcul& value)
{
    if (std::memcmp(&value, &FOptCalc, sizeof FOptCalc) == 0)
        return;
    // Both differences are taken before FOptCalc is overwritten, because the old values are gone
    // afterwards.
    const bool devicesChanged = std::memcmp(&value.NameCons, &FOptCalc.NameCons, sizeof FOptCalc.NameCons) != 0;
    const bool uniteChangee = value.OptBilanPuis.UniteBilan != FOptCalc.OptBilanPuis.UniteBilan;
    FOptCalc = value;
    UpstreamChanged();
    SetAffModified(true);
    if (devicesChanged && ChargeFichiersConstructeur)
        ChargeFichiersConstructeur(*this);
    // The powers shown follow a new balance unit.
    if (uniteChangee && FDocState == tsOperational)
        DisplayFormatPuissanceChange(true);
}

void TMDIChild::BeginUndo(const QString& name)
{
    if (FProjectUndo)
        FProjectUndo->BeginUndo(name);
}

void TMDIChild::EndUndo()
{
    if (FProjectUndo)
        FProjectUndo->EndUndo();
}

// Edits a supply within one undo group, and only in an operational document.
void TMDIChild::EditSource(bool srcNormale)
{
    if (FDocState != tsOperational)
        return;
    BeginUndo(srcNormale ? QStringLiteral("Saisie source") : QStringLiteral("Saisie secours"));
    try {
        CellToDraw = -1;
        TSource* source = (srcNormale ? FNormale : FSecours).get();
        // Only a backup can be new here; the flag is worked out before DeleteSecours changes the
        // record that SecoursExiste looks at.
        const bool nouvelle = !srcNormale && !SecoursExiste();
        // A project without a backup may hold a copy of the normal supply in
        // its backup record (its mark, its kind): a new backup starts from an
        // empty backup record, so that it takes its own defaults (its mark, a
        // generator set).
        if (source && nouvelle) {
            source->FData.TypeGen = 2;
            source->DeleteSecours(false);
        }
        if (source && ShowSourceDialog)
            ShowSourceDialog(*source, nouvelle);
    } catch (...) {
        // The group is closed before the exception goes on, so a failing dialog does not leave it
        // open.
        EndUndo();
        throw;
    }
    EndUndo();
}

bool TMDIChild::CreateSource(bool srcNormale)
{
    std::unique_ptr<TSource>& slot = srcNormale ? FNormale : FSecours;
    if (!slot)
        slot = !FNormale ? TSource::CreateNormale(this) : TSource::CreateSecours(this);
    // The dialog is told that the supply is new; without a supply or a dialog the answer is false.
    return slot && ShowSourceDialog && ShowSourceDialog(*slot, true);
}

// Shared by the template and BIM creations. Unlike CreateSource it does not create a missing
// supply, so the slot has to be filled beforehand, as CreateDocument does.
bool TMDIChild::CreateSourceFrom(bool srcNormale, const std::function<bool(TSource&, bool)>& fill)
{
    TSource* source = (srcNormale ? FNormale : FSecours).get();
    if (!source)
        return false;
    FIsNewRec = true;
    return fill && fill(*source, srcNormale);
}

bool TMDIChild::CreateSourceApartirDe(bool srcNormale) { return CreateSourceFrom(srcNormale, FillSourceFromTemplate); }

bool TMDIChild::CreateSourceImportBIM(bool srcNormale) { return CreateSourceFrom(srcNormale, FillSourceFromBim); }

// True while this document prints or the main window reports printing; the prefix updates are then
// skipped and SetOptGen does not mark the project modified.
bool TMDIChild::Printing() const
{
    if (FPrinting)
        return true;
    const TMainWindowServices* main = MainWindowServices();
    return main && main->Printing();
}

QString TMDIChild::MkPrefixCirs(uint8_t cirType, const QString& distribName) const
{
    const TOptPrefix prefix = FOptGen.OptPrefix;
    // Only a null name stands for the current distribution; an empty but non-null name is passed
    // on as it is.
    return fer::MkPrefixCirs(prefix, cirType, distribName.isNull() ? FCurDistrib.FName : distribName);
}

void TMDIChild::MajPrefixesCir(const QString& distribName)
{
    if (Printing())
        return;
    const TOptPrefix prefix = FOptGen.OptPrefix;
    // The lists of used numbers are matched by position, so their order must stay as it is.
    fer::MajPrefixesCir(prefix, distribName.isNull() ? FCurDistrib.FName : distribName,
                        {FCircuits->UsedCirNumbers(), FCircuits->UsedNumbersRepCable(),
                         FCircuits->UsedNumbersRepRecept(), FCircuits->UsedNumbersJdb(), FCircuitsAsso->UsedNumbers()});
}

void TMDIChild::MajPrefixes()
{
    if (Printing())
        return;
    MajPrefixesCir(QString());
    const TOptPrefix prefix = FOptGen.OptPrefix;
    // The third position gets no list of used numbers; the null keeps the fourth in its place.
    fer::MajPrefixesItems(prefix,
                          {FTableaux->UsedNumbers(), FKanaPrefs->UsedNumbers(), nullptr, FAsiList->UsedNumbers()});
    if (FGestionBorniers)
        FGestionBorniers->MajPrefixe();
}

} // namespace fer
