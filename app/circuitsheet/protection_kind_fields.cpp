/*
 * Works out which protection kinds and indirect-contact kinds the circuit sheet may offer, and
 * carries a change of either through the circuit record. Entering a list refreshes its mask of
 * hidden codes, which the item methods then read, so the enter call has to come before the list is
 * filled. When the current kind is itself hidden, the enter call goes through the same change
 * method as a user's choice. The change methods note the old kind, write the new one into the
 * model's record, then adjust what depended on the old one. The overload coefficient follows a
 * change of protection kind, since its least value is worked out again at the end.
 */
#include "circuitsheet/protection_kind_fields.h"

#include "calcrules/cable_corrections.h"
#include "calcrules/earthing_systems.h"
#include "calcrules/overload_position.h"
#include "catalogues/circuit_maker_codes.h"
#include "circuits/quick_entry_changes.h"
#include "circuitsheet/circuit_controls_shown.h"
#include "circuitsheet/installation_method.h"
#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/protection_kind_symbols.h"
#include "circuitsheet/protection_rows.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "editing/network_types.h"
#include "editing/protection_kinds_offered.h"
#include "editing/yellow_tariff.h"
#include "helpers/circuit_adjustments.h"
#include "protection/magnetic_tolerances.h"
#include "protection/manufacturer_file.h"
#include "services/folders.h"
#include "sizing/protection_setting_entry.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

namespace fer {

namespace {

bool In(int v, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), v) != set.end(); }

// A project without a normal source answers false, like one whose source has another nature code.
bool Batterie(TProjectDocument& doc)
{
    const TSourceData* normal = doc.SourceNormale();
    return normal != nullptr && normal->FData.NatSource == 8;
}

// The lines of codes from..to that `mask` does not hide, `current` always.
QList<TKindItem> Items(const QStringList& pickList, int from, int to, const TProtMask& mask, int current)
{
    QList<TKindItem> items;
    // Code n takes text n - 1. A code beyond the texts shows its number: with 3 texts, code 5
    // reads "5", so an empty pick list still gives usable codes.
    for (int code = from; code <= to; ++code)
        if (!mask.test(size_t(code)) || code == current)
            items.append({uint8_t(code), pickList.value(code - 1, QString::number(code))});
    return items;
}

// Gives 0 when every code of the range is hidden; no kind has that code, so callers take it as
// "keep the current kind".
int FirstOffered(int from, int to, const TProtMask& mask)
{
    for (int code = from; code <= to; ++code)
        if (!mask.test(size_t(code)))
            return code;
    return 0;
}

// A residual-current kind (2 to 5) against one without (1, 6, 7).
bool Differentiel(int uc) { return uc >= 2 && uc <= 5; }

} // namespace

bool TProtectionKindFields::Libre() const
{
    return FModel.FInitialized && !FModel.Verrouille() && !FModel.CurDoc.GetModifInterdite();
}

// The mask is refreshed before any early return, so a call while loading still leaves the right
// lines to offer.
bool TProtectionKindFields::dxProtBaseEnter(bool chargement)
{
    TRecCir& r = FModel.RecCir;
    TProjectDocument& doc = FModel.CurDoc;
    OldProtBase = r.DataSais.ProtBase;
    // The utility domain's rules judge the circuit under the mark it had when
    // the sheet was loaded (a mark typed since is not in the project yet).
    TRecCir charge = r;
    charge.DataSais.RepCir.setText(FModel.FOriginalRepCir);
    FMasqueProtBase = ProtectionKindsHidden(doc, charge);
    // Code 0 is never treated as hidden: a circuit that has no kind yet is not given one merely by
    // entering the list.
    FMasqueProtBase.set(0);
    const int current = r.DataSais.ProtBase;
    if (chargement || !FMasqueProtBase.test(size_t(current)) || !Libre())
        return false;
    // The lowest code offered wins: with 1 and 2 hidden and 3 free, a hidden kind 7 becomes 3. It
    // always differs from the current kind, so the change below is not refused as a repeat.
    const int replacement = FirstOffered(1, 20, FMasqueProtBase);
    if (replacement == 0)
        return false;
    dxProtBaseChange(uint8_t(replacement));
    return true;
}

QList<TKindItem> TProtectionKindFields::ProtBaseItems(const QStringList& pickList) const
{
    TRecCir& r = FModel.RecCir;
    QList<TKindItem> items = Items(pickList, 1, 20, FMasqueProtBase, r.DataSais.ProtBase);
    if (TypeReseauAlimCir(FModel.CurDoc, r) == TTypeReseau(2))
        for (TKindItem& item : items)
            if (item.Code == 7)
                item.Text = QStringLiteral("Fusible aD");
    return items;
}

void TProtectionKindFields::dxProtBaseChange(uint8_t kind)
{
    if (!Libre() || kind < 1 || kind > 20 || kind == FModel.RecCir.DataSais.ProtBase)
        return;
    TProjectDocument& doc = FModel.CurDoc;
    TRecCir& r = FModel.RecCir;
    // 1. The kind taken, the circuit to recalculate.
    // The kind the circuit had (another field may have changed it since the
    // list was entered).
    const uint8_t old = r.DataSais.ProtBase;
    r.I2tAdm = 0;
    FModel.EditField(QStringLiteral("ProtBase"), [kind](TRecCir& rec) { rec.DataSais.ProtBase = kind; });
    const bool batterie = Batterie(doc);
    // 2. What every other kind changes.
    if (kind != old) {
        // Coming from no protection, the circuit gains a device and this check gets its starting
        // value. Between two other kinds the value is left alone.
        if (old == 15)
            r.IsVerifIcu = !batterie;
        r.CtrlX1.Contacteur.clear();
        // The setter takes the whole array, so it is copied out, its first three entries are
        // zeroed and any others go back as they were.
        TIdArticlesAppareils articles;
        std::memcpy(&articles, &r.IdArticlesAppareils, sizeof articles);
        articles[0] = articles[1] = articles[2] = 0;
        SetIdArticlesAppareils(FModel, articles);
        AvertProtThermiqueAmont(doc, r, true);
        // The protection's symbols of the circuit's line, and what the line
        // says of a second device.
        SymbolesApresProtBase(doc, r, old, r.DataSais.ProtUC);
        // The yellow-tariff rule and the arc-fault device for the new kind.
        if (ControleTarifJaune(doc, r))
            VerifModePose(FModel, false);
        ApplyArcFaultDefault(doc, r);
    }
    // 3. The device of the old kind released, unless the change goes between
    // the two breaker kinds of one catalogue outside the costing tool.
    const bool memeCatalogue = In(kind, {1, 17}) && In(old, {1, 17}) && r.CtrlX1.ModeChoixProtec != 2;
    // From 1 to 17 in choice mode 1 the device stays; the same change in mode 2, or a change from
    // 1 to 4, releases it.
    if (kind != old && !memeCatalogue) {
        QString fic, dth;
        SetProtFicConstCir(doc, r, kind, fic, dth);
        // In the utility's domain the aD fuse has its own catalogue where installed.
        if (kind == 7 && CurTabIsC14100(doc)) {
            // Only the codes matter here, hence the empty pick list. Lines run in code order, so
            // kind 7 comes second only when exactly one of the codes 1 to 6 is offered. This reads
            // the mask of the last enter.
            const QList<TKindItem> items = ProtBaseItems({});
            if (items.size() > 1 && items.at(1).Code == 7 &&
                QFileInfo(QDir(Folders().RepBase()).filePath(QStringLiteral("erdfaD15.fsb"))).isFile()) {
                fic = QStringLiteral("erdfaD15.fsb");
                dth = QStringLiteral("erdf15.itr");
            }
        }
        // The file names are stored after the possible replacement above, cut to 25 characters;
        // the maker codes below are worked out from the full name.
        r.CtrlX1.FicConst.setText(fic.left(25));
        r.CtrlX1.FicDTH.setText(dth.left(25));
        MajCodesConstTKRCir(doc, r, kind, fic, &dth);
        // Receiver type 8 has its own rule even for a forced coefficient. For the others a forced
        // value survives the change and an unforced one restarts at 1, before the minimum is
        // applied at the end.
        if (r.DataSais.TypRecepteur == 8)
            InitKSurCCondensateur(r);
        else if (!r.DataHors.KSurCForce)
            r.DataHors.KSurC = 1;
        // The device released: the next calculation chooses one of the new kind.
        ClearDeviceChoice(r);
        r.CtrlX1.Tempo = 0;
        r.CtrlX1.Contacteur.clear();
        r.CtrlX1.RelaisTh.clear();
        // This must follow the storing of the file names, which it undoes: without a device no
        // catalogue, maker code or mark may remain.
        if (kind == 15) {
            r.CtrlX1.FicConst.clear();
            r.CtrlX1.FicDTH.clear();
            r.DataComplement.CdeIntegre = false;
            r.DataComplement.RlsCodeConstTKR.clear();
            r.ReperesApp.RepereProt.clear();
        }
        // Only these kinds keep the second file name set above. The control device's maker code is
        // spared when the circuit has a second device, which still needs it.
        if (!In(kind, {6, 7, 9, 16, 18, 19, 20})) {
            r.CtrlX1.FicDTH.clear();
            if (!r.Appareil2Data.Appareil2Present)
                r.DataComplement.CdeCodeConstTKR.clear();
        }
        UpdateCirCdeData(r);
        // The new device starts from the project's option, not from what was set for the released
        // one.
        r.CirOptions.NonAssSurchCCC = doc.FOptCalc.OptCalc.NonAssSurchCC;
    }
    // 4. The coefficient's least value for the new kind.
    OldProtBase = kind;
    // Runs even when the device was kept, and after the reset to 1, which may lie below the new
    // kind's minimum.
    UpdateKSurCMinimum(FModel);
}

// The exclusions depend on the protection kind, so this has to run again after that kind changes.
// With `chargement` set it refreshes the mask and leaves the circuit's kind alone.
bool TProtectionKindFields::dxProtUCEnter(bool chargement)
{
    TRecCir& r = FModel.RecCir;
    OldProtUC = r.DataSais.ProtUC;
    TValeursExclues exclus;
    ContenusPossiblesDC(FModel.CurDoc, r.DataSais.ProtBase, r.DataSais.TypRecepteur, exclus, r.StyleSpec,
                        r.IsCalcCI, r.DataSais.CabContenu);
    FMasqueProtUC = exclus;
    FMasqueProtUC.set(0);
    // Codes from 8 up are no kinds of this list; hiding them makes a circuit holding one count as
    // hidden, so it is replaced like any other.
    for (size_t code = 8; code < FMasqueProtUC.size(); ++code)
        FMasqueProtUC.set(code);
    const int current = r.DataSais.ProtUC;
    if (chargement || !FMasqueProtUC.test(size_t(current)) || !Libre())
        return false;
    const int replacement = FirstOffered(1, 7, FMasqueProtUC);
    if (replacement == 0)
        return false;
    dxProtUCChange(uint8_t(replacement));
    return true;
}

QList<TKindItem> TProtectionKindFields::ProtUCItems(const QStringList& pickList) const
{
    return Items(pickList, 1, 7, FMasqueProtUC, FModel.RecCir.DataSais.ProtUC);
}

void TProtectionKindFields::dxProtUCChange(uint8_t uc, QStringList* messages)
{
    TRecCir& r = FModel.RecCir;
    if (!Libre() || uc < 1 || uc > 7 || uc == r.DataSais.ProtUC)
        return;
    TProjectDocument& doc = FModel.CurDoc;
    const uint8_t old = r.DataSais.ProtUC;
    const QString texteAvant = QString::number(old);
    FModel.EditField(QStringLiteral("ProtUC"), [uc](TRecCir& rec) { rec.DataSais.ProtUC = uc; });
    // 2. The residual-current settings of the new kind.
    {
        // The reset works on local copies because the record holds the delay as a 16-bit integer:
        // it is rounded on the way back, not truncated.
        bool separe = r.CtrlX1.IsDDRRetarde;
        double tempo = r.CtrlX1.zzTempoDiff;
        double sensibilite = r.CtrlX1.zzIrDiff;
        ResetReglagesDDR(separe, tempo, sensibilite, uc);
        r.CtrlX1.IsDDRRetarde = separe;
        r.CtrlX1.zzTempoDiff = int16_t(std::lround(tempo));
        r.CtrlX1.zzIrDiff = sensibilite;
    }
    // 3. A device chosen with or without its residual-current function no
    // longer fits: the next calculation chooses again.
    const uint8_t mode = r.CtrlX1.ModeChoixProtec;
    // With mode 1 and no forced device, going from 2 to 6 returns the mode to 0, while 2 to 4
    // keeps it, both being residual-current kinds. A forced device in mode 1 is left alone.
    const bool choisi = (mode == 1 && !r.DataForc.ProtecForce) || mode == 2;
    if (choisi && old >= 1 && old <= 7 && Differentiel(old) != Differentiel(uc))
        r.CtrlX1.ModeChoixProtec = 0;
    // 4. The symbols of the line.
    if (uc != old)
        SymbolesApresProtUC(doc, r, old);
    // 6. The device's settings for the new kind.
    TSettingChange change;
    change.Name = QStringLiteral("ProtUC");
    change.PreviousText = texteAvant;
    change.EditControl = false;
    // The upstream record's type decides which of its two parts holds the options: the Tab part
    // for types 26 and 28, the Kan part otherwise.
    const TTRec& amont = doc.FRecFer.Amont;
    const uint8_t type = amont.DebR.tRec;
    change.Options = type == 26 || type == 28 ? amont.Tab.TabOptions : amont.Kan.TabOptions;
    change.KDeclFus = r.KDeclFus;
    bool modified = false;
    // Runs once the record holds the new kind and its reset settings. Without a `messages` list
    // the texts are dropped.
    ChangeProtectionCir(doc, r, change, modified, [messages](const QString& text) {
        if (messages)
            messages->append(text);
    });
    OldProtUC = uc;
}

float TProtectionKindFields::KSurCDefaut() const { return KSurCMinimum(FModel); }

void TProtectionKindFields::dxkSurCExit(float value)
{
    // Retyping the present value changes nothing, so it cannot turn an unforced coefficient into a
    // forced one or the reverse.
    if (!Libre() || !std::isfinite(value) || value <= 0 || value == FModel.RecCir.DataHors.KSurC)
        return;
    // With a default of 1.2, typing 1.1 stores 1.2 unforced; typing 1.25 compares 12500 with 12000
    // and is forced. Comparing at four decimals keeps float noise from counting as a difference.
    const float defaut = KSurCDefaut();
    FModel.EditField(QStringLiteral("KSurC"), [value, defaut](TRecCir& r) {
        r.DataHors.KSurC = std::max(value, defaut);
        r.DataHors.KSurCForce = std::lround(double(r.DataHors.KSurC) * 10000) > std::lround(double(defaut) * 10000);
    });
}

void TProtectionKindFields::SetProtBlocLimiteur(bool checked)
{
    if (bool(FModel.RecCir.DataComplement.ProtBlocLimiteur) == checked)
        return;
    FModel.EditField(QStringLiteral("ProtBlocLimiteur"),
                     [checked](TRecCir& r) { r.DataComplement.ProtBlocLimiteur = checked; });
}

QString TProtectionKindFields::ProtBlocLimiteurTexte(uint8_t protBase, uint8_t magnetique, uint8_t technologie,
                                                     bool bloc, const QString& checkedText,
                                                     const QString& uncheckedText)
{
    // Kind 10 with a magnetic code of 2, a technology of 1 and the block set gives the checked
    // text; kind 11 with the same values gives the unchecked one.
    const bool disjoncteur = (protBase >= 1 && protBase <= 6) || protBase == 10 || protBase == 17;
    return disjoncteur && magnetique != 0 && technologie != 0 && bloc ? checkedText : uncheckedText;
}

QString TProtectionKindFields::TypeSelTexte(uint8_t typeCalcSel, const QStringList& pickList)
{
    // Tested before the subtraction, so the index stays in range: with 3 texts, code 3 reads the
    // last one and code 4 gives an empty text.
    if (typeCalcSel == 0 || typeCalcSel > pickList.size())
        return QString();
    return pickList.at(typeCalcSel - 1);
}

} // namespace fer
