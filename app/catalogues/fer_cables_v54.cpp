// Catalogues that carry only sections (rows of the 5.4 layout, or families
// offering every standard section): the section choice from the standard
// lists, the older designations, and the cable types of older projects.
#include "catalogues/cable_results.h"
#include "catalogues/cable_designations.h"
#include "catalogues/cable_designations_older.h"
#include "catalogues/cable_labels.h"
#include "catalogues/catalogue_databases.h"
#include "catalogues/conductor_contents.h"
#include "catalogues/fer_cables.h"
#include "document/project_document.h"
#include "helpers/message_dialogs.h"

namespace fer {

namespace {
const QString kHorsCatalogue =
    QStringLiteral("La liaison comprend un câble hors catalogue. Modifiez les paramètres du câble (C66)");

// Wraps a database row in a selection. The three sections Sph, Sne and Spe are not set here;
// SetSectionsV54 fills them once the sizes are settled.
TSectionSel Selection(const TCableDB& row)
{
    TSectionSel s;
    s.CableDB = row;
    return s;
}
} // namespace

// Needs a current document, which SetSectionsV54 has checked before it calls. The error number 43
// goes into the shared record before the message is shown; the later test in that method skips its
// checks for 46 alone.
void TFerCables::WarnHorsCatalogue(const TRecCir& rec)
{
    CurDoc->FRecCan.IErrDon = 43;
    CurDoc->Warning(rec.DataSais.RepCir.text(), kHorsCatalogue, 266, mtWarning);
}

// Chooses the conductors and settles their sections in rec and in the document's FRecCan. The
// order is temporary forcing, phase row, standard sizes, neutral, PE, then identifiers and texts.
// The size checks only raise horsCatalogue, so that one warning covers them together.
void TFerCables::SetSectionsV54(TRecCir& rec)
{
    if (CurDoc == nullptr)
        return;
    const uint8_t state = rec.DataResult.EtatCir;
    // A locked circuit keeps its results: it goes on only in state 2 or 16, so a lock with state 0
    // leaves rec untouched.
    if (bool(rec.DataSais.Verrou) && state != 2 && state != 16)
        return;
    TRecCan& can = CurDoc->FRecCan;
    TCirResultForc& f = rec.DataForc;
    const TContenu c = rec.DataSais.CabContenu;
    rec.Arme = false;
    // Emptied first, because the neutral and PE selections are filled further down only when the
    // contents include them; otherwise those of the previous circuit would be written to this
    // record.
    FDataPh = FDataNe = FDataPe = TSectionSel{};
    // A manual choice counts as a forced phase for the length of this call only. forcedNow
    // remembers that the flags were raised here, so a phase section that was already forced keeps
    // its flags.
    bool forcedNow = false;
    if (can.ChoixManu && !bool(f.SPHForce)) {
        f.NBCPHForce = true, f.SPHForce = true;
        forcedNow = true;
    }
    // The flags are lowered in a destructor because the method has more than one way out: the
    // UNIPOL branch returns early, and an exception would leave too. The calls below still see
    // them raised.
    struct TReset {
        TCirResultForc& f;
        bool on;
        ~TReset()
        {
            if (on)
                f.NBCPHForce = false, f.SPHForce = false;
        }
    } reset{f, forcedNow};
    FNomIsolant = FamilleCableSansTemperature(rec.DataSais.TypCable.text());
    SetAmeCable(rec.DataSais.AmeCable);
    SetNbreCondPolesEnParalDC(rec);
    // A count of 1 is replaced by the required number plus the extra conductors: a requirement of
    // 3 with an FNbCondSup of 1 gives 4.
    if (FNbreConPoles == 1)
        FNbreConPoles = uint8_t(GetNbCondRequis(rec.DataSais.AmeCable) + FNbCondSup);
    FDataPh = Selection(FindCableSection(FAmeCable, QStringLiteral("VertJaune=0"), 0, 0, false));

    // The sections are the theoretical ones unless a standard list gives another.
    can.SPHX = f.SPH, can.SNX = f.SN, can.SPEX = f.SPE;
    bool horsCatalogue = false;
    const QStringList& reels = FSections.ListeSectReelNorme();
    const QStringList& reduced = FSections.ListeSectReelRedNorme();
    // The size is looked up as text. The rank i then serves for both lists, so reduced must hold,
    // at each rank, the reduced size that belongs to the phase size in reels.
    const int i = int(reels.indexOf(FSections.LookupText(f.SPH)));
    // A phase section the standard list lacks has no catalogue cable.
    if (i < 0)
        horsCatalogue = true;
    else
        can.SPHX = float(FSections.NumberOf(reels[i]));
    if (ContenuHasNeutral(c)) {
        FDataNe = FDataPh;
        // Outside UNIPOL, a neutral smaller than the phase takes the reduced size as its minimum.
        // With a phase of 95, a neutral of 35 and a reduced size of 50, SNX becomes 50; a neutral
        // of 70 stays 70. If the 35 was forced, the cable is out of catalogue, though SNX is still
        // 50.
        if (i >= 0 && f.SPH > f.SN && FCabPol != UNIPOL && i < reduced.size()) {
            const float red = float(FSections.NumberOf(reduced[i]));
            can.SNX = std::max(red, float(f.SN));
            if (f.SN < red && bool(f.SNForce))
                horsCatalogue = true;
        }
    }
    if (ContenuHasPE(c)) {
        if (FCabPol == MULTIPOL) {
            // In a multipolar cable the PE shares the phase row and follows the same reduced-size
            // rule as the neutral.
            FDataPe = FDataPh;
            if (i >= 0 && f.SPH > f.SPE && i < reduced.size()) {
                const float red = float(FSections.NumberOf(reduced[i]));
                can.SPEX = std::max(red, float(f.SPE));
                if (f.SPE < red && bool(f.SPEForce))
                    horsCatalogue = true;
            }
        } else {
            // Here the PE is searched for on its own. For an FIsCableAll family, an unforced
            // section is raised to the row's size, for example 1 to 1.5. SPEX is copied afterwards
            // so that it gets the raised value.
            FDataPe = Selection(FindCableSection(FAmeCable, QStringLiteral("VertJaune=0"), 0, 0, false));
            if (!FDataPe.HasCable())
                horsCatalogue = true;
            else if (FIsCableAll && !bool(f.SPEForce) && f.SPE < FDataPe.CableDB.SectionReelle)
                f.SPE = float(FDataPe.CableDB.SectionReelle);
            can.SPEX = f.SPE;
        }
    }
    if (!FDataPh.HasCable())
        horsCatalogue = true;
    CopieResultatsCable(*CurDoc, rec);
    FDataPh.Sph = f.SPH, FDataPh.Sne = f.SN, FDataPh.Spe = f.SPE;
    for (TSectionSel* s : {&FDataNe, &FDataPe})
        if (s->HasCable())
            s->Sph = f.SPH, s->Sne = f.SN, s->Spe = f.SPE;
    // An empty selection writes an empty identifier, so nothing from an earlier run remains in the
    // record.
    rec.IDCablePh.setText(FDataPh.HasCable() ? FDataPh.CableDB.IDFabricant.text() : QString());
    rec.IDCableNe.setText(FDataNe.HasCable() ? FDataNe.CableDB.IDFabricant.text() : QString());
    rec.IDCablePe.setText(FDataPe.HasCable() ? FDataPe.CableDB.IDFabricant.text() : QString());
    if (horsCatalogue && !bool(rec.IsImportV54))
        WarnHorsCatalogue(rec);
    CopieResultatsCable(*CurDoc, rec);
    rec.SPhNorme.setText(FSections.GetSecNorme(f.SPH).left(10));
    rec.SNeNorme.setText(FSections.GetSecNorme(f.SN).left(10));
    rec.SPeNorme.setText(
        (FSections.IsCablesNordiques() ? FSections.GetSecNormeCablesNordiques(f.SPE) : FSections.GetSecNorme(f.SPE))
            .left(10));
    if (FCabPol == UNIPOL) {
        WriteDesignations(rec, false);
        return;
    }
    EcritCableOldVersions(rec);
    if (can.IErrDon != 46) {
        const auto v = uint8_t(c);
        // The first group of contents refuses a neutral larger than the phase, the second one that
        // is smaller but not zero. Contents 5 and 6 are in both: with a phase of 25 they pass with
        // a neutral of 25 or 0, while 16 and 35 are refused.
        const bool neutralOut = ((v == 2 || v == 4 || v == 5 || v == 6) && f.SN > f.SPH) ||
                                ((v == 5 || v == 6 || v == 10 || v == 11) && f.SN > 0 && f.SN < f.SPH);
        const bool peOut = FCabPol == MULTIPOL && ContenuHasPE(c) && f.SPE > f.SPH;
        if (neutralOut || peOut) {
            WarnHorsCatalogue(rec);
            rec.DataResult.Cable.setText(QStringLiteral(" "));
            rec.DataResult.Neutre.setText(QStringLiteral(" "));
            rec.DataResult.PE.setText(QStringLiteral(" "));
        }
    }
    EcritCableCalcul(*CurDoc, rec, true);
}

// Packs this object's cable state for the function of the same name; without a document NOM_CABLE
// counts as 0. The fer:: prefix is needed there, since the bare name would find this method.
void TFerCables::EcritCableOldVersions(TRecCir& rec) const
{
    TOlderDesignation d;
    d.CabPol = FCabPol;
    d.NbreCabParal = FNbreCabParal;
    d.NbreConPoles = FNbreConPoles;
    d.IsCableV54 = FIsCableV54;
    d.NomCable = CurDoc != nullptr ? CurDoc->FRecCan.DefVar.NOM_CABLE : 0;
    fer::EcritCableOldVersions(rec, d);
}

// The newer route hands the selections and options over in one TCableChoice, so FDataPh, FDataNe
// and FDataPe must be final before the call. It reads CurDoc directly, so a document must be
// current.
void TFerCables::WriteDesignations(TRecCir& rec, bool older)
{
    if (older) {
        EcritCableOldVersions(rec);
        return;
    }
    TRecCan& can = CurDoc->FRecCan;
    TCableChoice choice;
    choice.CabPol = FCabPol;
    choice.DocCabPol = can.CabPol;
    choice.Contenu = FCabContenu;
    choice.NbCondSup = FNbCondSup;
    choice.NbreCabParal = FNbreCabParal;
    choice.Ph = FDataPh, choice.Ne = FDataNe, choice.Pe = FDataPe;
    choice.RemediationSetASectUni = FRemediationSetASectUni;
    choice.StandardSectionsOnly = FIsCableV54 || FIsCableAll;
    choice.PESepStd = FIsPESepStd;
    choice.Metric = FSections.IsMETRIC();
    choice.LESnecessaire = can.LESnecessaire;
    choice.RefCalculIk = can.DefVar.RefCalculIk.text();
    choice.LabelLES = LabelOfFieldUSER(QStringLiteral("WRK"), QStringLiteral("LES"));
    NewEcritCable(rec, choice);
    if (choice.StandardSectionsOnly && rec.DataSais.Longueur != 0)
        EcritCableCalcul(*CurDoc, rec, true);
}

void TFerCables::SFileToSNorme()
{
    if (CurDoc == nullptr)
        return;
    TRecCan& can = CurDoc->FRecCan;
    const auto warn = [this](const QString& msg, int topic) { CurDoc->Warning(FRepere, msg, topic, mtWarning); };
    // A rank of 0 or less stops the chain: the neutral is looked up only after a phase rank was
    // found, the PE only after both. Ranks not reached keep their former values.
    can.NumCab = FSections.GetNumSectNorme(can.SPHX, false, false, warn);
    if (can.NumCab > 0)
        can.NumCabN = FSections.GetNumSectNorme(can.SNX, false, false, warn);
    if (can.NumCab > 0 && can.NumCabN > 0)
        can.NumCabPE = FSections.GetNumSectNorme(can.SPEX, false, true, warn);
}

// Replaces an older cable type, in place, with the family label, manufacturer and country of a
// catalogue row. The given manufacturer's rows come first, then rows marked '54' whatever their
// manufacturer, in ID order. When no row is found, the three strings stay as they came.
bool TFerCables::ConvertV54ToV55(const TProjectDocument* curDoc, QString& typCable, QString& codeFabricant, QString& codePays)
{
    try {
        CableDatabase();
        TCatalogueConnection& c = GetProjectOrCableConnection(curDoc);
        c.open();
        const QString type = typCable;
        TCatalogueRows q =
            c.select(QStringLiteral("SELECT CodeFabricant, CodePays, FamilleCable, TempMax FROM CablesTable WHERE "
                                    "FamilleCuAl=? AND CodeFabricant=? ORDER BY ID"),
                     {type, codeFabricant.left(6)});
        if (q.isEmpty()) {
            QString family = type;
            // PRC is searched as PR at 90, H07RN-F at 70 and H07RN-F/PR as H07RN-F at 90. For
            // other types temp stays invalid, and no TempMax condition is added.
            QVariant temp;
            if (type.compare(QLatin1String("PRC"), Qt::CaseInsensitive) == 0)
                family = QStringLiteral("PR"), temp = 90;
            else if (type.compare(QLatin1String("H07RN-F"), Qt::CaseInsensitive) == 0)
                family = QStringLiteral("H07RN-F"), temp = 70;
            else if (type.compare(QLatin1String("H07RN-F/PR"), Qt::CaseInsensitive) == 0)
                family = QStringLiteral("H07RN-F"), temp = 90;
            QString sql = QStringLiteral(
                "SELECT CodeFabricant, CodePays, FamilleCable, TempMax FROM CablesTable "
                "WHERE FamilleCuAl=? AND Version='54'");
            QVariantList values{family};
            if (temp.isValid()) {
                sql += QStringLiteral(" AND TempMax=?");
                values << temp;
            }
            q = c.select(sql + QStringLiteral(" ORDER BY ID"), values);
        }
        if (q.isEmpty())
            return false;
        codeFabricant = q.asString("CodeFabricant").left(5);
        codePays = q.asString("CodePays").left(5);
        typCable = FamilyLabel(q.asString("FamilleCable"), int(q.asInteger("TempMax"))).left(30);
        return true;
    } catch (const std::exception&) {
        return false; // what was reached stays
    }
}

double TFerCables::GetLimitSansPEV54(const TProjectDocument* curDoc, const TRecCir& rec)
{
    const QString type = rec.DataSais.TypCable.text();
    // p is the one-based place of the degree sign, 0 if there is none. In "PR (90°C)" p is 7, so t
    // becomes " (90°C)", then "90°C)" after the bracket, and 90 is read. Text that is not a number
    // gives 60.
    const int p = int(type.indexOf(QChar(0xB0))) + 1;
    QString t = p - 4 < 1 ? type : type.mid(p - 5);
    const int open = int(t.indexOf(QLatin1Char('(')));
    if (open >= 0)
        t = t.mid(open + 1);
    const int deg = int(t.indexOf(QChar(0xB0)));
    const int q = deg >= 0 ? deg + 1 : 30;
    bool ok = false;
    const int read = t.left(q - 1).toInt(&ok);
    double result = ok ? read : 60;
    TCatalogueRows rows = GetProjectOrCableConnection(curDoc).select(
        QStringLiteral("SELECT SectionReelle FROM CablesTable WHERE (IsAutorise<>0 OR IsAutorise=0) AND "
                       "CodeFabricant=? AND FamilleCable=? AND TempMax>=0 AND COALESCE(MetalAme,0)=0 AND "
                       "COALESCE(NbConducteur,0) IN (0,5) AND SectionReelle>=0 AND (Un>=0 OR Un=0 OR Un IS NULL) "
                       "ORDER BY ID"),
        {rec.CableCodeConstTKR.text(), GetIsolant(type)});
    if (!rows.isEmpty()) {
        rows.last();
        result = rows.value(0).toDouble();
    }
    return result;
}

void TFerCables::VerifAutorisations(const TRecCir& rec, bool enSaisie)
{
    // This filter text admits authorised and unauthorised rows alike, so a chosen row may be
    // unauthorised. With another text the method returns at once.
    if (FIgnoreNonAutor.compare(QLatin1String("(IsAutorise<>0 OR IsAutorise=0)"), Qt::CaseInsensitive) != 0)
        return;
    const bool dc = CurDoc->SourceNormale() != nullptr && CurDoc->SourceNormale()->FData.Frequence == 3;
    const TContenu c = rec.DataSais.CabContenu;
    const QString notAllowed = QStringLiteral("Le câble forcé n'est pas autorisé dans la base Câbles.");
    auto forced = [](const QString& what) {
        return QStringLiteral("Le câble forcé de %1 est défini comme non autorisé dans la base Câbles").arg(what);
    };
    // In dc the wording names no conductor. Otherwise a cable that is not UNIPOL is reported here
    // for phase and neutral together, which is why the neutral test below is limited to UNIPOL.
    if (FDataPh.HasCable() && !bool(FDataPh.CableDB.IsAutorise))
        Warn(QString(),
             dc ? notAllowed : forced(FCabPol == UNIPOL ? QStringLiteral("phase") : QStringLiteral("Phase et neutre")),
             0, mtWarning, enSaisie);
    if (!dc && FDataNe.HasCable() && !bool(FDataNe.CableDB.IsAutorise) && ContenuHasNeutral(c) && FCabPol == UNIPOL)
        Warn(QString(), forced(QStringLiteral("neutre")), 0, mtInformation, enSaisie);
    // A PE inside a multipolar cable shares the phase row tested above, so only a separate one is
    // looked at here.
    if (FDataPe.HasCable() && !bool(FDataPe.CableDB.IsAutorise) && FCabPol != MULTIPOL && ContenuSeparatePE(c))
        Warn(QString(), dc ? notAllowed : forced(QStringLiteral("PE ou PEN")), 0, dc ? mtWarning : mtInformation,
             enSaisie);
}

} // namespace fer
