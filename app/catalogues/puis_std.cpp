/*
 * Turns a circuit's consumption, typed as text or taken from the standard-power tables, into its
 * current, and a current back into power. The object is a working state shared by its methods: the
 * upstream voltages, the receiver's kind, poles and contents, the consumption with its unit, and
 * the table row found last. LitDistribAmont sets the voltages and the frequency condition that the
 * searches use. SetIB shows the full path: UpdateConso finds or parses the consumption, then GetIB
 * computes the current from what it left and stores the circuit's power.
 */
#include "catalogues/puis_std.h"
#include "catalogues/conductor_contents.h"

#include "catalogues/catalogue_databases.h"
#include "document/project_document.h"
#include "records/rec_cir.h"
#include "helpers/balance_unit.h"
#include "helpers/message_dialogs.h"
#include "services/main_window_services.h"
#include "platform/rtl/float_text.h"
#include "catalogues/arrondi_reglage.h"
#include "document/source_data.h"

#include <cmath>

namespace fer {

namespace {
const double kSqrt3 = std::sqrt(3.0);

// In the default rounding mode a half goes to the even neighbour: 230.5 gives 230 and 231.5 gives
// 232. The rounded value must fit int16_t, so at most 32767.
int16_t RoundHalfEven(double v) { return int16_t(std::nearbyint(v)); }

// This test and the two after it rely on the numeric values of TContenu, so renumbering the
// enumeration changes them silently. Their ranges do not overlap, and 0 and the values from 12 up
// belong to none of them.
bool IsThreePhase(TContenu c)
{
    const auto v = uint8_t(c);
    return (v >= 1 && v <= 4) || v == 7;
}
bool IsSinglePhase(TContenu c)
{
    const auto v = uint8_t(c);
    return v == 5 || v == 6 || v == 10 || v == 11;
}
bool IsTwoPole(TContenu c)
{
    const auto v = uint8_t(c);
    return v == 8 || v == 9;
}
bool IsLetter(QChar c) { return c.isLetter(); }

// The contents a receiver takes on the conductors `alim` of its circuit, as
// UpdateContenuRec gives them: a distribution feeder the conductors' own, a
// three-phase receiver without neutral on three phases, a single-phase one
// between phase and neutral, a two-pole one between two phases.
TContenu ContenuRecepteurSur(uint8_t typeRecepteur, TContenu alim, TContenu contenuRec)
{
    // Unlike UpdateContenuRec, this leaves the object's state alone, so UpdateConso can use it to
    // get the receiver's voltage before the search. Both must keep the same cases, or the search
    // would run at another voltage than the one the circuit ends up with.
    if ((typeRecepteur >= 6 && typeRecepteur <= 10) || typeRecepteur == 200)
        return TPuisStd::ElimineTerre(alim);
    TContenu c = TPuisStd::ElimineTerre(contenuRec);
    // A three-phase feeder with a neutral matches none of these branches, and the receiver then
    // keeps its own contents without the earth.
    if (alim == TContenu::tc3PT || alim == TContenu::tc3P) {
        if (c == TContenu::tc3PNT || c == TContenu::tc3PN || c == TContenu::tc3PPEN)
            c = TContenu::tc3P;
        else if (IsSinglePhase(c))
            c = TContenu::tc2P;
    } else if (IsSinglePhase(alim)) {
        c = TContenu::tcPN;
    } else if (IsTwoPole(alim)) {
        c = TContenu::tc2P;
    }
    return c;
}
} // namespace

TPuisStd::TPuisStd(TProjectDocument* curDoc, uint8_t frequenceN, uint8_t frequenceS)
    : CurDoc(curDoc), FFrequenceN(frequenceN), FFrequenceS(frequenceS)
{
    if (curDoc != nullptr) {
        // The name is cut to 26 characters and loses its extension, as the result is compared with
        // the Fichier column of the tables, not used as a path.
        QString name = curDoc->FOptCalc.NameCons.StdFichier.text().left(26);
        const int dot = int(name.lastIndexOf(QLatin1Char('.')));
        if (dot >= 0)
            name = name.left(dot);
        FFileName = name;
        FDefaultTypeConso = curDoc->FOptCalc.OptCalc.UConsom;
    }
    // Covers a missing document, an empty option and a name that is nothing but an extension.
    if (FFileName.isEmpty())
        FFileName = QStringLiteral("Pravelo");
}

// ---------------------------------------------------------------- class operations

uint8_t TPuisStd::GetPoles(TContenu c)
{
    // The result is a code one below the number of poles shown to the user: 1 reads "2P", 2 reads
    // "3P" and 3 reads "4P". A PEN conductor counts as a neutral. No contents, or a value from 12
    // up, gives 0.
    switch (c) {
    case TContenu::tcNeant: return 0;
    case TContenu::tc3PT:
    case TContenu::tc3P: return 2;
    case TContenu::tc3PNT:
    case TContenu::tc3PN:
    case TContenu::tc3PPEN: return 3;
    default: return uint8_t(c) >= 12 ? 0 : 1;
    }
}

uint8_t TPuisStd::GetPolesAutor(TContenu c)
{
    // Differs from GetPoles for missing or unknown contents, which give 3 here instead of 0, so
    // that a circuit without known contents is taken as having all its poles.
    switch (c) {
    case TContenu::tcNeant:
    case TContenu::tc3PNT:
    case TContenu::tc3PN:
    case TContenu::tc3PPEN: return 3;
    case TContenu::tc3PT:
    case TContenu::tc3P: return 2;
    default: return uint8_t(c) >= 12 ? 3 : 1;
    }
}

TContenu TPuisStd::GetDefaultContenuWithPoles(TContenu alim, uint8_t polRec)
{
    // A one-pole code needs the supply to choose between phase and neutral or two phases: on
    // tc3PNT it gives tcPN, on tc3P, which has no neutral, tc2P. A code outside 1 to 3 gives
    // tcNeant.
    switch (polRec) {
    case 1: {
        const auto v = uint8_t(alim);
        return alim == TContenu::tc3PT || alim == TContenu::tc3P || (v >= 8 && v <= 11) ? TContenu::tc2P
                                                                                        : TContenu::tcPN;
    }
    case 2: return TContenu::tc3P;
    case 3: return TContenu::tc3PN;
    default: return TContenu::tcNeant;
    }
}

TContenu TPuisStd::GetDefaultContenu(TContenu alim)
{
    // The pole code stays in FNbPoles, where a later search reads it.
    FNbPoles = GetPolesAutor(alim);
    return GetDefaultContenuWithPoles(alim, FNbPoles);
}

TContenu TPuisStd::ElimineTerre(TContenu c)
{
    // tc3PPEN is returned as it is, because its protective conductor is also the neutral and
    // cannot be taken away.
    switch (c) {
    case TContenu::tc3PT: return TContenu::tc3P;
    case TContenu::tc3PNT: return TContenu::tc3PN;
    case TContenu::tcPNT: return TContenu::tcPN;
    case TContenu::tc2PT: return TContenu::tc2P;
    case TContenu::tc1PT: return TContenu::tc1P;
    default: return c;
    }
}

TContenu TPuisStd::ConvertContenu(uint8_t kind, TContenu c, const QString& conso)
{
    // These kinds lose the earth as in ElimineTerre, but here tc3PPEN also becomes tc3PN and tc1PT
    // becomes tcPN.
    if (kind >= 4 && kind <= 11) {
        switch (c) {
        case TContenu::tc3PT: return TContenu::tc3P;
        case TContenu::tc3PNT:
        case TContenu::tc3PPEN: return TContenu::tc3PN;
        case TContenu::tcPNT:
        case TContenu::tc1PT: return TContenu::tcPN;
        case TContenu::tc2PT: return TContenu::tc2P;
        default: return c;
        }
    }
    // For kind 2 the text decides the number of conductors and the contents whether there is a
    // neutral. With a neutral in the contents, "3*36+N" gives tc3PN and "3*36" gives tc3P; "2*" is
    // tested first and gives tcPN or tc2P.
    if (kind == 2) {
        if (conso.contains(QLatin1String("2*")))
            return ContenuHasNeutral(c) ? TContenu::tcPN : TContenu::tc2P;
        if (conso.contains(QLatin1String("3*")))
            return ContenuHasNeutral(c) && conso.contains(QLatin1String("+N")) ? TContenu::tc3PN : TContenu::tc3P;
        return c;
    }
    if (kind == 3)
        return ContenuHasNeutral(c) ? TContenu::tcPN : TContenu::tc2P;
    return c;
}

QString TPuisStd::GetConso(const QString& conso)
{
    // Brings a typed number to one written form, with a point and no useless zeros. Where the
    // point separates thousands and the comma decimals, "1.234,50" loses its point, becomes
    // "1234.50" and ends as "1234.5". A blank text gives "0".
    if (conso.trimmed().isEmpty())
        return QStringLiteral("0");
    QString s = conso;
    int lastDigit = -1;
    for (int i = 0; i < s.size(); ++i)
        if (s[i].isDigit())
            lastDigit = i;
    if (lastDigit >= 0)
        s = s.left(lastDigit + 1);
    // After the cut at the last digit, a final letter means that the text had no digit at all, as
    // in "kW". The empty result tells this apart from a blank text.
    if (!s.isEmpty() && IsLetter(s.back()))
        return QString();
    s.remove(QLatin1Char(' '));
    const platform::TFormatSettings& fs = platform::FormatSettings();
    // The thousand separator is dropped when the decimal one is there too. Alone it may stand for
    // the decimals, so it is kept and a comma becomes a point.
    if (s.contains(fs.ThousandSeparator) && s.contains(fs.DecimalSeparator) &&
        fs.ThousandSeparator != fs.DecimalSeparator)
        s.remove(s.indexOf(fs.ThousandSeparator), 1);
    const int comma = int(s.indexOf(QLatin1Char(',')));
    if (comma >= 0)
        s[comma] = QLatin1Char('.');
    const int point = int(s.indexOf(QLatin1Char('.')));
    // Zeros are taken off after a point only, so "100" stays whole while "5.00" becomes "5." and
    // then "5".
    if (point >= 0) {
        while (s.size() > point + 1 && s.back() == QLatin1Char('0'))
            s.chop(1);
        if (s.size() == point + 1)
            s.chop(1);
    }
    return s;
}

QString TPuisStd::ElimineZeroAndEspaces(const QString& conso)
{
    // Normalises the number and puts the unit in upper case: "132,50 kW" gives "132.5KW". A text
    // without final letters just loses its spaces, so "12,50" keeps its comma and its zero, and
    // one with "+N" is also left at that.
    QString s = conso;
    s.remove(QLatin1Char(' '));
    if (s.contains(QLatin1String("+N")))
        return s;
    int i = int(s.size());
    while (i > 0 && IsLetter(s[i - 1]))
        --i;
    if (i < s.size())
        return GetConso(s.left(i)) + s.mid(i).toUpper();
    return s;
}

uint8_t TPuisStd::TypeConsoFromUnite(const QString& unite)
{
    // The place in this table plus one is the unit's code, so the order must follow the tco
    // constants: "A" gives 1 and "kVAR" 6. Case is ignored because ElimineZeroAndEspaces hands
    // over units in upper case.
    static const char* const units[] = {"A", "kW", "W", "kVA", "VA", "kVAR"};
    for (uint8_t k = 0; k < 6; ++k)
        if (unite.compare(QLatin1String(units[k]), Qt::CaseInsensitive) == 0)
            return uint8_t(k + 1);
    return tcoNone;
}

double TPuisStd::GetConsoElecBilanDistrib(const TProjectDocument* doc, uint8_t unite, uint8_t recept, double tension,
                                          double ib, TContenu contenuCir, TContenu contenu, double cosPhiM,
                                          double rapportTransfo)
{
    (void)rapportTransfo; // does not change the result
    // A voltage of zero or below, or not a number, gives 0 before anything is computed from it.
    if (!(tension > 0))
        return 0;
    if (ib < 0.0001)
        ib = 0.0001;
    if (unite == tcoA)
        return ib;
    // Unlike GetConsoElec, which starts from the phase-to-phase voltage, nothing is divided by the
    // square root of three here. For single-phase contents the caller must therefore pass the
    // voltage across the load itself.
    double p = tension * ib;
    const bool dc = doc != nullptr && doc->SourceNormale() && doc->SourceNormale()->FData.Frequence == 3;
    const int code = doc != nullptr ? doc->FRecCan.DefVar.CODE_NORME : 0;
    // GetIB and GetConsoElec test the same ranges on FCodeNorme, so a change here has to be made
    // there too.
    const bool inRange = (code >= 81 && code <= 199) || (code >= 221 && code <= 255);
    const bool transformerBetweenPhases =
        recept == 9 && IsThreePhase(contenuCir) && (IsSinglePhase(contenu) || IsTwoPole(contenu)) && inRange;
    // In direct current, or for a transformer fed between phases, power is plain voltage times
    // current. Otherwise 400 V, 10 A and a cos phi of 0.8 on three phases give 4000 * 0.8 * 1.732
    // = 5543 W, returned as 5.54 in kW. A cos phi of 0 counts as 0.01.
    if (!dc && !transformerBetweenPhases) {
        if (unite == tcokW || unite == tcoW)
            p *= cosPhiM == 0 ? 0.01 : cosPhiM;
        if (IsThreePhase(contenu))
            p *= kSqrt3;
    }
    return unite == tcokW || unite == tcokVA ? p / 1000 : p;
}

// ---------------------------------------------------------------- state

void TPuisStd::SetUpstream(int16_t unCir, int16_t uoCir, TContenu contenu)
{
    // These values hold until LitDistribAmont finds the distribution named by FTabAmont, which
    // then overwrites all three.
    FUnCir = unCir;
    FUoCir = uoCir;
    FAmontContenu = contenu;
}

void TPuisStd::SetUnits(uint8_t defaultTypeConso, uint8_t uniteElecBilan)
{
    FDefaultTypeConso = defaultTypeConso;
    FUniteElecBilan = uniteElecBilan;
}

uint8_t TPuisStd::UniteElecBilan() const
{
    // The document's balance option comes before the unit given to SetUnits, which serves when
    // there is no document.
    return CurDoc ? fer::UniteElecBilan(CurDoc->FOptCalc.OptBilanPuis) : FUniteElecBilan;
}

TCatalogueConnection& TPuisStd::Connection() const
{
    // The document of the active window is preferred to the one given at construction, so the
    // tables read can be those of another project than CurDoc.
    TProjectDocument* doc = MainWindowServices() != nullptr && MainWindowServices()->ActiveChild() != nullptr
                         ? MainWindowServices()->ActiveChild()
                         : CurDoc;
    if (doc != nullptr && doc->DB_CFG != nullptr && doc->DB_CFG->isOpen()) {
        // A project database without the standard-power tables cannot answer:
        // the program's database does.
        if (FCheckedCfg != doc->DB_CFG) {
            // The answer is remembered for this connection pointer, so the schema is asked again
            // only when another connection turns up.
            FCheckedCfg = doc->DB_CFG;
            FCfgHasTables = doc->DB_CFG->tableExists(QStringLiteral("PuisStandard"));
        }
        if (FCfgHasTables)
            return *doc->DB_CFG;
    }
    return PuisStdDataBase();
}

void TPuisStd::Avertit(const QString& rep, const QString& msg, int topic, int type)
{
    // With FEffets set, the message is recorded for RejoueEffets as well as sent to the document.
    // CurDoc is used untested below, so callers check it first.
    if (FEffets)
        FEffets->messages.push_back({rep, msg, topic, type});
    CurDoc->Warning(rep, msg, topic, TMsgDlgType(type));
}

void TPuisStd::Report(const QString& msg, int topic)
{
    // Without a document the message is put aside in FMessages and not shown.
    if (CurDoc != nullptr)
        Avertit(FRepCir, msg, topic, mtError);
    else
        FMessages << msg;
}

void TPuisStd::SetIErrDon(int32_t code)
{
    // The code goes to the object, to the recorded effects and to the document's current record. A
    // separate flag marks it as given, because 0 is itself a code: GetConsoElec sets it to clear
    // an error.
    FIErrDon = code;
    if (FEffets) {
        FEffets->codeDonne = true;
        FEffets->code = code;
    }
    if (CurDoc != nullptr)
        CurDoc->FRecCan.IErrDon = code;
}

void TPuisStd::RejoueEffets(const TEffetsPuisStd& effets)
{
    // Replaying goes through Avertit and SetIErrDon, which record again when FEffets is set. The
    // effects replayed must not be the object FEffets points to, as its message list would grow
    // while this loop runs over it.
    if (CurDoc == nullptr)
        return;
    for (const TEffetsPuisStd::TMessage& m : effets.messages)
        Avertit(m.rep, m.texte, m.topic, m.type);
    if (effets.codeDonne)
        SetIErrDon(effets.code);
}

void TPuisStd::LitDistribAmont(uint8_t mode)
{
    // Reads the voltages and contents of the upstream distribution, then prepares the frequency
    // condition. When FTabAmont is empty or not found, the voltages and contents stay as they were
    // and just the condition is renewed.
    FMode = mode;
    if (CurDoc != nullptr && !FTabAmont.isEmpty()) {
        TTRec rec{};
        if (CurDoc->LitTabKan(FTabAmont, rec)) {
            const uint8_t type = rec.recordType();
            int16_t u = 0;
            TPhase phase = TPhase::TriPh;
            if (type == 26 || type == 28) {
                u = rec.Tab.TabData.UsTab;
                phase = rec.Tab.HorsData.TabPhase;
                FAmontContenu = rec.Tab.HorsData.ContenuTab;
            } else {
                u = rec.Kan.KanData.UsKan;
                phase = rec.Kan.HorsData.KanPhase;
                FAmontContenu = rec.Kan.KanData.ContenuKan;
            }
            // FUnCir is the voltage between phases and FUoCir the one to neutral. A MonoPh
            // distribution gives the second, so 230 V makes FUnCir 398. The others give the first,
            // so 400 V makes FUoCir 231.
            FUnCir = FUoCir = u;
            if (phase == TPhase::MonoPh)
                FUnCir = RoundHalfEven(u * kSqrt3);
            else
                FUoCir = RoundHalfEven(u / kSqrt3);
        }
    }
    // Modes 1 and 2 use the first frequency given at construction and the other modes the second.
    // FStrFreq is pasted into the SQL text without binding, so it must stay one of these fixed
    // conditions.
    const uint8_t code = FMode == 1 || FMode == 2 ? FFrequenceN : FFrequenceS;
    FStrFreq = code == 2   ? QStringLiteral("Is60Hz<>0")
               : code == 3 ? QStringLiteral("IsDC<>0")
                           : QStringLiteral("Is50Hz<>0");
}

uint8_t TPuisStd::AdapteTypeConsoDC(uint8_t kind) const
{
    // In direct current there is no reactive or apparent power, so kVA and kVAR are read as kW and
    // VA as W, with the number unchanged.
    if (!IsDC())
        return kind;
    if (kind == tcokVA || kind == tcokVAR)
        return tcokW;
    if (kind == tcoVA)
        return tcoW;
    return kind;
}

uint8_t TPuisStd::GetTypeConsoUnite(const QString& unite) const
{
    // An unknown unit stays 0, which AnalyseConso takes as a text it cannot read.
    const uint8_t k = TypeConsoFromUnite(unite);
    return k > 0 ? AdapteTypeConsoDC(k) : k;
}

QString TPuisStd::GetUniteConso() const
{
    // A consumption without a known unit reads as amperes, and GetConsoElec follows the same rule.
    switch (FTypeConso) {
    case tcokW: return QStringLiteral("kW");
    case tcoW: return QStringLiteral("W");
    case tcokVA: return QStringLiteral("kVA");
    case tcoVA: return QStringLiteral("VA");
    case tcokVAR: return QStringLiteral("kVAR");
    default: return QStringLiteral("A");
    }
}

// ---------------------------------------------------------------- consumption analysis

void TPuisStd::AnalyseConso(uint8_t uniteElecBilan)
{
    // Splits FConsommation into number and unit, fills FConsoElec and FTypeConso, and writes the
    // text back in clean form. For example "132,5 kw" becomes "132.5KW", splits into "132.5" and
    // "KW", and ends as "132.5kW" with 132.5 in FConsoElec.
    LitDistribAmont(FMode);
    FConsoElec = 0;
    FLimited = false;
    QString text = FConsommation.isEmpty() ? FConsommation : ElimineZeroAndEspaces(FConsommation);
    int split = int(text.size());
    while (split > 0 && IsLetter(text[split - 1]))
        --split;
    const QString letters = text.mid(split);
    QString number;
    if (!letters.isEmpty()) {
        // With an unknown unit the number is left empty, so the value stays 0 and the text is
        // refused further down.
        FTypeConso = GetTypeConsoUnite(letters);
        if (FTypeConso != 0)
            number = text.left(split).trimmed();
    } else {
        // Without a unit the caller's one applies, or the default one when the caller passes 0.
        FTypeConso = AdapteTypeConsoDC(uniteElecBilan != 0 ? uniteElecBilan : FDefaultTypeConso);
        number = text.trimmed();
    }
    QString unit = GetUniteConso();
    // These kinds impose their unit over the typed one without converting the number: "5 kW" on
    // kind 8 is read as 5 kVAR. Kinds 9 and 200 keep the typed unit when the downstream
    // transformer type is 2.
    if (FTypeRecepteur == 8) {
        FTypeConso = tcokVAR;
        unit = QStringLiteral("kVAR");
    } else if ((FTypeRecepteur == 9 || FTypeRecepteur == 200) &&
               !(CurDoc != nullptr && CurDoc->FRecFer.Aval.Tab.TypeTransfo == 2)) {
        FTypeConso = tcokVA;
        unit = QStringLiteral("kVA");
    }
    if (FTypeConso != 0) {
        // The number is read with the point or the comma, whatever the locale.
        QString n = number;
        n.replace(QLatin1Char(','), QLatin1Char('.'));
        double value = 0;
        static const platform::TFormatSettings invariant = platform::TFormatSettings::invariant();
        platform::TryStrToFloat(n, value, invariant);
        FConsoElec = value;
    }
    // The value and its text are capped together so that they agree. FLimited lets UpdateConso
    // tell the user about it.
    if (FConsoElec > 999999) {
        FConsoElec = 999999;
        number = QStringLiteral("999999");
        FLimited = true;
    }
    // A zero, negative or unreadable number raises input error 27. The method then ends before
    // rewriting FConsommation, so the user's text stays as typed.
    if (!(FConsoElec > 0)) {
        number.clear();
        SetIErrDon(27);
    }
    if (number.isEmpty())
        return;
    // The units imposed above did not pass through AdapteTypeConsoDC, so their text is brought to
    // direct current here.
    if (IsDC()) {
        if (unit == QLatin1String("kVA") || unit == QLatin1String("kVAR"))
            unit = QStringLiteral("kW");
        else if (unit == QLatin1String("VA"))
            unit = QStringLiteral("W");
    }
    FConsommation = number + unit;
}

// ---------------------------------------------------------------- standard receivers

TCatalogueRows TPuisStd::SelectWithUser(const QString& where, QVariantList values)
{
    // The condition is put into both halves of the union, so its values are bound twice, each time
    // after the Fichier value. The values must follow the order of the question marks in the
    // condition, and both tables need the same columns.
    QVariantList all;
    all << FFileName << values << QStringLiteral("User") << values;
    return Connection().select(QStringLiteral("SELECT * FROM PuisStandard WHERE Fichier=? AND %1 UNION SELECT * FROM "
                                              "UserPuisStandard WHERE Fichier=? AND %1")
                                   .arg(where),
                               all);
}

void TPuisStd::TestTable()
{
    // Looks for a catalogue that has at least one receiver, starting with FFileName. "Pravelo" is
    // followed by "Tessavo", and whatever the name, "Ferlan" is tried last. FFileName changes only
    // when a substitute has rows, so later searches use the catalogue that answered.
    auto query = [&](const QString& key) {
        return Connection().select(QStringLiteral("SELECT * FROM PuisStandard WHERE Fichier=? AND Consom<>''"), {key});
    };
    QString lastTried = FFileName;
    FDAOQuery = query(FFileName);
    if (FDAOQuery.isEmpty() && FFileName.compare(QLatin1String("Pravelo"), Qt::CaseInsensitive) == 0) {
        lastTried = QStringLiteral("Tessavo");
        FDAOQuery = query(lastTried);
        if (!FDAOQuery.isEmpty())
            FFileName = lastTried;
    }
    if (FDAOQuery.isEmpty() && FFileName.compare(QLatin1String("Ferlan"), Qt::CaseInsensitive) != 0) {
        lastTried = QStringLiteral("Ferlan");
        FDAOQuery = query(lastTried);
        if (!FDAOQuery.isEmpty())
            FFileName = lastTried;
    }
    if (FDAOQuery.isEmpty()) {
        // Names the last catalogue tried, which may not be the one the project asked for.
        const QString msg = QStringLiteral("Fichier des puissances standard %1 non trouvé").arg(lastTried);
        if (CurDoc != nullptr)
            Avertit(QString(), msg, 0, mtWarning);
        else
            FMessages << msg;
    }
}

int16_t TPuisStd::ChercheIDPuisStd()
{
    try {
        // The text's unit comes upper case ("132KW"), the table's as written
        // ("132kW"): the consumption is compared without case.
        const QString conso = ElimineZeroAndEspaces(FConsommation);
        const QString poleForm = QStringLiteral(
                                     "Consom=? COLLATE NOCASE AND TypRecept=? AND (Polarite=? OR Polarite=0) "
                                     "AND ?>=UnMin AND ?<=UnMax AND %1")
                                     .arg(FStrFreq);
        // A known receiver is searched with its identifier and all the other conditions, so it is
        // found again only while it still fits the consumption, poles, voltage and frequency. With
        // no pole code, the empty consumption is searched instead.
        if (FIDPuisStd != 0) {
            FDAOQuery = SelectWithUser(QStringLiteral("IDRec=? AND ") + poleForm,
                                       {FIDPuisStd, conso, FTypeRecepteur, FNbPoles, FURecepteur, FURecepteur});
        } else if (FNbPoles != 0) {
            FDAOQuery = SelectWithUser(poleForm, {conso, FTypeRecepteur, FNbPoles, FURecepteur, FURecepteur});
        } else {
            FDAOQuery = SelectWithUser(QStringLiteral("Consom=''"), {});
        }
        if (FDAOQuery.isEmpty()) {
            // The second attempt leaves out the identifier, so another receiver of the same
            // consumption may take the place of the old one. Three phases with neutral fall back
            // to three phases, and FNbPoles keeps this lower code afterwards.
            if (FNbPoles == 3)
                FNbPoles = 2;
            FDAOQuery = SelectWithUser(poleForm, {conso, FTypeRecepteur, FNbPoles, FURecepteur, FURecepteur});
        }
        // With no pole code, consumption and kind alone decide, without a test of voltage or
        // frequency.
        if (FDAOQuery.isEmpty() && FNbPoles == 0)
            FDAOQuery = SelectWithUser(QStringLiteral("Consom=? COLLATE NOCASE AND TypRecept=?"),
                                       {conso, FTypeRecepteur});
        if (FDAOQuery.isEmpty())
            return 0;
        // FDAOQuery stays on the row found, and LitPuisStd, UpdateConso and GetIB read the
        // receiver's other values from it.
        FDAOQuery.first();
        return int16_t(FDAOQuery.asInteger("IDRec"));
    } catch (const ECatalogueDbError&) {
        // A database error counts as a receiver not found, so the callers go on with the typed
        // consumption.
        return 0;
    }
}

void TPuisStd::LitPuisStd()
{
    // The upstream is read first because the search needs its frequency condition. When nothing is
    // found, the consumption and its unit are left alone, and the callers then have AnalyseConso
    // fill them from the text.
    LitDistribAmont(FMode);
    FIDPuisStd = ChercheIDPuisStd();
    if (FIDPuisStd == 0)
        return;
    const QVariant in = FDAOQuery.value(QStringLiteral("INominal"));
    // A nominal current in the table comes before the power. Otherwise PElectrique is taken in
    // watts, or for kinds 9 and 200 divided by 1000 and read as kVA, so 160000 gives 160.
    // Transformer type 2 stays in watts.
    if (!in.isNull() && !in.toString().isEmpty() && in.toDouble() != 0) {
        FTypeConso = tcoA;
        FConsoElec = in.toDouble();
    } else if ((FTypeRecepteur != 9 && FTypeRecepteur != 200) ||
               (CurDoc != nullptr && CurDoc->FRecFer.Aval.Tab.TypeTransfo == 2)) {
        FTypeConso = tcoW;
        FConsoElec = FDAOQuery.asFloat("PElectrique");
    } else {
        FTypeConso = tcokVA;
        FConsoElec = FDAOQuery.asFloat("PElectrique") / 1000;
    }
}

int16_t TPuisStd::FindIDPuisStd(double consoElec, uint8_t typeRecepteur, uint8_t nbPoles, QString& label,
                                float& rendement, float& kUtil)
{
    // Searches by power instead of text. The voltage and frequency condition come from earlier
    // calls, and the rows go to a local result, so the row held by FDAOQuery is not disturbed.
    // When nothing is found the answer is 0 and label, rendement and kUtil are unchanged.
    FConsoElec = consoElec;
    FTypeRecepteur = typeRecepteur;
    FNbPoles = nbPoles;
    // The power is compared within a millionth of itself, not as a printed text.
    const double lo = consoElec * (1 - 1e-6), hi = consoElec * (1 + 1e-6);
    const QString power = QStringLiteral("PElectrique>=? AND PElectrique<=? AND TypRecept=?");
    TCatalogueRows q;
    if (nbPoles != 0)
        q = SelectWithUser(
            power + QStringLiteral(" AND (Polarite=? OR Polarite=0) AND ?>=UnMin AND ?<=UnMax AND ") + FStrFreq,
            {std::min(lo, hi), std::max(lo, hi), typeRecepteur, nbPoles, FURecepteur, FURecepteur});
    else
        q = SelectWithUser(QStringLiteral("Consom=''"), {});
    if (q.isEmpty() && nbPoles == 0)
        q = SelectWithUser(power, {std::min(lo, hi), std::max(lo, hi), typeRecepteur});
    if (q.isEmpty())
        return 0;
    QString consom = q.asString("Consom").left(12);
    // The label shows the usual spelling, so "132KW" becomes "132kW".
    const int kw = int(consom.indexOf(QLatin1String("KW"), 0, Qt::CaseInsensitive));
    if (kw >= 0)
        consom.replace(kw, 2, QStringLiteral("kW"));
    label = consom;
    kUtil = float(std::min(1.0, q.asFloat("KUtilisation")));
    // The caller's efficiency is replaced for kind 1 alone, and only where it looks unset, that is
    // 0.001 or less, or exactly 1. A value the user has entered is thus kept.
    if (typeRecepteur == 1 && (rendement <= 0.001f || rendement == 1.0f))
        rendement = float(q.asFloat("Rendmnt"));
    return int16_t(q.asInteger("IDRec"));
}

QString TPuisStd::FindNomRecepteur()
{
    if (FIDPuisStd == 0)
        return QString();
    TCatalogueRows q =
        Connection().select(QStringLiteral("SELECT LongName FROM PuisStandardTrad WHERE IDEntity=? AND Langue=?"),
                            {FIDPuisStd, CurrentLangue()});
    return q.isEmpty() ? QString() : q.value(0).toString();
}

QString TPuisStd::GetListeRecepts(uint8_t recepteur, TContenu contenuAlim, uint8_t mode, int& idx)
{
    // Has to come before the condition is built, since it sets FStrFreq for the given mode.
    LitDistribAmont(mode);
    const QString where = QStringLiteral(
                              "N.Langue=? AND M.Fichier=? AND M.TypRecept=? AND (M.Polarite=? OR "
                              "M.Polarite=0) AND ?>=M.UnMin AND ?<=M.UnMax AND M.") +
                          FStrFreq;
    const QVariantList values{CurrentLangue(), FFileName,  recepteur, GetPolesAutor(contenuAlim),
                              FURecepteur,     FURecepteur};
    // The condition stands in both halves of the union, so its values are given twice, the second
    // time with "User" as the catalogue.
    QVariantList all = values;
    all << CurrentLangue() << QStringLiteral("User") << recepteur << GetPolesAutor(contenuAlim) << FURecepteur
        << FURecepteur;
    TCatalogueRows q = Connection().select(
        QStringLiteral(
            "SELECT N.LongName AS NamePuisStd, M.* FROM PuisStandard AS M LEFT JOIN PuisStandardTrad AS N ON "
            "M.IDRec=N.IDEntity WHERE %1 UNION SELECT N.LongName AS NamePuisStd, M.* FROM UserPuisStandard "
            "AS M LEFT JOIN PuisStandardTrad AS N ON M.IDRec=N.IDEntity WHERE %1")
            .arg(where),
        all);
    QString out;
    int line = 0;
    for (; !q.eof(); q.next()) {
        ++line;
        const int id = int(q.asInteger(QStringLiteral("IDRec")));
        QString name = q.asString(QStringLiteral("NamePuisStd"));
        // The language test is in the WHERE clause, so a receiver without a translation in the
        // current language is not listed. The question marks stand for a translation with a blank
        // name.
        if (name.trimmed().isEmpty())
            name = QStringLiteral("???");
        const int polarite = int(q.asInteger(QStringLiteral("Polarite")));
        QString poles;
        // Codes 1 to 3 are written "2P" to "4P", and PolesOfText turns them back. Code 0 fits any
        // number of poles: kinds 9 and 200 then show the supply's, the others a blank.
        if (polarite >= 1 && polarite <= 3)
            poles = QStringLiteral("%1P").arg(polarite + 1);
        else if (recepteur == 9 || recepteur == 200)
            poles = QStringLiteral("%1P").arg(GetPoles(contenuAlim) + 1);
        else
            poles = QStringLiteral(" ");
        // ListeToValues reads the first four fields by position, so their order has to match
        // there: identifier, consumption, name, poles.
        out += QString::number(id) + QLatin1Char('\t') + q.asString(QStringLiteral("Consom")) + QLatin1Char('\t') +
               name + QLatin1Char('\t') + poles + QLatin1Char('\t') + q.asString(QStringLiteral("UnMin")) +
               QStringLiteral(" V à ") + q.asString(QStringLiteral("UnMax")) + QStringLiteral(" V\r\n");
        if (id == idx)
            idx = line;
    }
    return out;
}

QString TPuisStd::GetListeTransfos(uint8_t recepteur, TContenu contenuAlim, uint8_t mode)
{
    LitDistribAmont(mode);
    // The result goes to FDAOQuery, so the row of an earlier search is lost and has to be looked
    // up again before it is used.
    FDAOQuery = SelectWithUser(
        QStringLiteral("TypRecept=? AND (Polarite=? OR Polarite=0) AND ?>=UnMin AND ?<=UnMax AND ") + FStrFreq,
        {recepteur, GetPolesAutor(contenuAlim), FURecepteur, FURecepteur});
    QString out;
    for (FDAOQuery.first(); !FDAOQuery.eof(); FDAOQuery.next())
        out += FDAOQuery.asString(QStringLiteral("Consom")) + QStringLiteral("\r\n");
    return out;
}

namespace {
uint8_t PolesOfText(const QString& text)
{
    // The reverse of the text made by GetListeRecepts. A blank, "2P" or any other text gives 1.
    if (text == QLatin1String("3P"))
        return 2;
    if (text == QLatin1String("4P"))
        return 3;
    return 1;
}
} // namespace

void TPuisStd::ListeToValues(const QStringList& fields, TRecCir& rec)
{
    // A missing field reads as an empty text, so a short line gives identifier 0 and one pole
    // rather than an error. The feeder's contents must already be in the record, as the receiver's
    // contents are derived from them.
    rec.IDPuisStd = int16_t(fields.value(0).toInt());
    rec.DataSais.Consommation.setText(fields.value(1).left(12));
    rec.NomRecepteur.setText(fields.value(2).left(60));
    rec.ContenuRecepteur = GetDefaultContenuWithPoles(rec.DataSais.CabContenu, PolesOfText(fields.value(3)));
}

void TPuisStd::ListeToValues(const QStringList& fields, TContenu cabContenu)
{
    // Keeps the chosen line in the object instead of a record. UpdatePStd applies it later, and
    // Poles holds the receiver's contents, not a pole code.
    ClearPStdValues();
    PStdValues.IDPuisStd = int16_t(fields.value(0).toInt());
    PStdValues.Consommation = fields.value(1).left(12);
    PStdValues.NomRecepteur = fields.value(2).left(60);
    PStdValues.Poles = GetDefaultContenuWithPoles(cabContenu, PolesOfText(fields.value(3)));
}

void TPuisStd::SetTransfoEquiv(TRecCir& rec, uint8_t typeTransfo)
{
    // The identifier is cleared so that the search goes by consumption and kind and is not tied to
    // the former receiver. Consumption, poles and voltage are those left by earlier calls. When
    // nothing fits, identifier and name become 0 and empty.
    FIDPuisStd = 0;
    FTypeRecepteur = typeTransfo == 1 ? 200 : typeTransfo;
    FIDPuisStd = ChercheIDPuisStd();
    rec.IDPuisStd = FIDPuisStd;
    rec.NomRecepteur.setText(FindNomRecepteur().left(60));
}

// ---------------------------------------------------------------- circuits

int16_t TPuisStd::TensionRecepteur(TContenu contenu, TContenu alim) const
{
    // A single-phase receiver gets the voltage to neutral: FUoCir on a three-phase supply,
    // elsewhere FUnCir / 1.732, so 400 gives 231. The others get the voltage between phases.
    if (IsSinglePhase(contenu))
        return IsThreePhase(alim) ? FUoCir : RoundHalfEven(FUnCir / kSqrt3);
    return FUnCir;
}

TContenu TPuisStd::UpdateContenuRec(uint8_t typeRecepteur, TContenu alim, int traitErr, TContenu contenuRec)
{
    FTypeRecepteur = typeRecepteur;
    // No message is given for these kinds, nor when no standard receiver is set, as there is then
    // nothing to check. The contents are adapted all the same.
    if ((typeRecepteur >= 5 && typeRecepteur <= 8) || typeRecepteur == 10 || typeRecepteur == 11 || FIDPuisStd == 0)
        traitErr = 0;
    const QString unknown = QStringLiteral(
        "Le récepteur est inconnu ou ne correspond plus aux paramètres. Il doit être "
        "redéfini ou les paramètres modifiés.");
    const QString check = QStringLiteral("Vérifier que le récepteur correspond aux nouveaux paramètres.");
    QString message;
    if ((typeRecepteur >= 6 && typeRecepteur <= 10) || typeRecepteur == 200) {
        FContenu = ElimineTerre(alim);
        FNbPoles = GetPoles(alim);
    } else {
        FContenu = ElimineTerre(contenuRec);
        if (alim == TContenu::tc3PT || alim == TContenu::tc3P) {
            // A receiver that needs a neutral cannot stay on a supply without one, so the standard
            // receiver is dropped. A single-phase one moves between two phases and keeps its
            // identifier, with a request to check it.
            if (FContenu == TContenu::tc3PNT || FContenu == TContenu::tc3PN || FContenu == TContenu::tc3PPEN) {
                FContenu = TContenu::tc3P;
                FNbPoles = 2;
                FIDPuisStd = 0;
                message = unknown;
            } else if (IsSinglePhase(FContenu)) {
                FContenu = TContenu::tc2P;
                message = check;
            }
        } else if (IsSinglePhase(alim)) {
            if (IsTwoPole(FContenu))
                message = check;
            else if (IsThreePhase(FContenu)) {
                FIDPuisStd = 0;
                message = unknown;
            }
            FContenu = TContenu::tcPN;
        } else if (IsTwoPole(alim)) {
            if (IsSinglePhase(FContenu))
                message = check;
            else if (IsThreePhase(FContenu)) {
                FIDPuisStd = 0;
                message = unknown;
            }
            FContenu = TContenu::tc2P;
        }
    }
    // Comes after the contents are settled, so that a receiver changed to one or two phases is
    // searched with pole code 1.
    if (IsSinglePhase(FContenu) || IsTwoPole(FContenu))
        FNbPoles = 1;
    // The voltage depends on the final contents, so it is taken last. The next search compares it
    // with the table's UnMin and UnMax.
    FURecepteur = TensionRecepteur(FContenu, alim);
    if (!message.isEmpty()) {
        // A traitErr of 1 shows a dialog and 2 sends a warning to the document or to FMessages.
        // With 0 the change is silent.
        if (traitErr == 1)
            MessageDlgEx(message, mtWarning, btn(mbOK), 0);
        else if (traitErr == 2) {
            if (CurDoc != nullptr)
                Avertit(FRepCir, message, 0, mtWarning);
            else
                FMessages << message;
        }
    }
    return FContenu;
}

namespace {
uint8_t TypeRecepteurPStd(TProjectDocument* doc, const TRecCir& rec)
{
    // Gives the kind to search the tables with, which may differ from the one in the record. Kind
    // 10 becomes 100 by its attribute; kind 9 becomes 200 by its attribute, or when the board it
    // feeds has transformer type 1.
    const uint8_t kind = rec.DataSais.TypRecepteur;
    if (kind == 10 && rec.CirAttr1 == 1)
        return 100;
    if (kind == 9) {
        if (rec.CirAttr1 == 3)
            return 200;
        TTRec aval{};
        if (doc != nullptr && doc->LitTabKan(rec.CtrlX2.RepAval.text(), aval) && aval.recordType() == 26 &&
            aval.Tab.TypeTransfo == 1)
            return 200;
    }
    return kind;
}
} // namespace

void TPuisStd::SetConso(TRecCir& rec)
{
    FConsommation = rec.DataSais.Consommation.text().remove(QLatin1Char('"'));
    FIDPuisStd = 0;
    FTypeRecepteur = TypeRecepteurPStd(CurDoc, rec);
    FRepCir = rec.DataSais.RepCir.text();
    FMode = rec.DataSais.ModeCir;
    FTabAmont = rec.DataSais.TabAmont.text();
    if (rec.DataSais.TypRecepteur == 5 && rec.CirAttr1 == 10) { // charging point
        // The consumption comes from the text alone, and neither the tables nor the receiver's
        // contents are looked at.
        AnalyseConso(0);
        return;
    }
    const bool usePStd = bool(rec.UsePStd);
    if (usePStd)
        FIDPuisStd = rec.IDPuisStd;
    FTypeConso = tcoA;
    // Contents not yet chosen take the feeder's poles, for which GetPolesAutor gives 3 when they
    // are unknown too.
    if (rec.ContenuRecepteur == TContenu::tcNeant) {
        FNbPoles = GetPolesAutor(rec.DataSais.CabContenu);
    } else {
        rec.ContenuRecepteur = ElimineTerre(rec.ContenuRecepteur);
        FNbPoles = GetPoles(rec.ContenuRecepteur);
    }
    FContenu = rec.ContenuRecepteur;
    // Remembered because UpdateContenuRec and the search can both change the identifier, and the
    // record's name and text are rewritten only after a change.
    const int16_t before = FIDPuisStd;
    // UpdateContenuRec works out the receiver's voltage from what this reads, so the two calls
    // cannot change places.
    LitDistribAmont(FMode);
    rec.ContenuRecepteur = UpdateContenuRec(FTypeRecepteur, rec.DataSais.CabContenu, 0, FContenu);
    if (usePStd)
        LitPuisStd();
    // With no standard receiver, the typed text gives the consumption, and the name goes since it
    // belonged to a table entry.
    if (FIDPuisStd == 0) {
        AnalyseConso(0);
        rec.NomRecepteur.clear();
        rec.DataSais.Consommation.setText(FConsommation.left(12));
    } else if (FIDPuisStd != before || FIDPuisStd != rec.IDPuisStd) {
        rec.IDPuisStd = FIDPuisStd;
        rec.NomRecepteur.setText(FindNomRecepteur().left(60));
        rec.DataSais.Consommation.setText(FConsommation.left(12));
    }
    if (FIDPuisStd != 0 && FTypeRecepteur == 9) {
        // For kind 9 the table's value is divided by its cos phi, with 0 counted as 0.8: 100
        // becomes 125. A cos phi of 1 changes nothing.
        const double cosPhi = FDAOQuery.isEmpty() ? 0.0 : FDAOQuery.asFloat("CosPhi");
        if (cosPhi != 1)
            FConsoElec /= cosPhi == 0 ? 0.8 : cosPhi;
    }
}

void TPuisStd::UpdateConso(TRecCir& rec, bool toUpdateFromTable)
{
    const bool usePStd = bool(rec.UsePStd);
    FIDPuisStd = usePStd ? rec.IDPuisStd : 0;
    FConsommation = rec.DataSais.Consommation.text().remove(QLatin1Char('"'));
    FTypeRecepteur = rec.DataSais.TypRecepteur;
    FRepCir = rec.DataSais.RepCir.text();
    FMode = rec.DataSais.ModeCir;
    FTabAmont = rec.DataSais.TabAmont.text();
    FContenu = ElimineTerre(rec.ContenuRecepteur);
    FLimited = false;
    // An emptied consumption also drops the standard receiver, so the old one does not come back
    // by its identifier.
    if (FConsommation.isEmpty()) {
        FConsoElec = 0;
        FIDPuisStd = 0;
    } else {
        FNbPoles = rec.ContenuRecepteur == TContenu::tcNeant ? GetPolesAutor(rec.DataSais.CabContenu)
                                                             : GetPoles(ElimineTerre(rec.ContenuRecepteur));
        if (usePStd) {
            // The receiver is looked for at the voltage this circuit feeds it
            // at, not at that of the circuit the object read before.
            LitDistribAmont(FMode);
            FURecepteur = TensionRecepteur(
                ContenuRecepteurSur(FTypeRecepteur, rec.DataSais.CabContenu, rec.ContenuRecepteur),
                rec.DataSais.CabContenu);
            LitPuisStd();
        }
        if (FIDPuisStd != 0) {
            // The table's spelling replaces the typed one, and further down it is written back to
            // the record.
            FConsommation = FDAOQuery.asString("Consom");
            const float rendmnt = float(FDAOQuery.asFloat("Rendmnt"));
            // The table's factors overwrite the circuit's only on request. They are kept in range:
            // cos phi and the use factor at most 1, the starting current ratio at least 1. A
            // missing starting cos phi takes the running one.
            if (toUpdateFromTable) {
                rec.DataSais.CosPhi = float(std::min(1.0, FDAOQuery.asFloat("CosPhi")));
                rec.DataSais.kUtil = float(std::min(1.0, FDAOQuery.asFloat("KUtilisation")));
                rec.CtrlX2.IDsurIN = float(std::max(1.0, FDAOQuery.asFloat("IdSurIn")));
                const float cosPhiDem = float(FDAOQuery.asFloat("CosPhiDem"));
                rec.CtrlX2.CosPhiD = cosPhiDem == 0 ? rec.DataSais.CosPhi : cosPhiDem;
                rec.Rendement = rendmnt;
                FNbPoles = uint8_t(FDAOQuery.asInteger("Polarite"));
                // The contents are worked out again because the pole code now comes from the table
                // row.
                LitDistribAmont(FMode);
                rec.ContenuRecepteur = UpdateContenuRec(FTypeRecepteur, rec.DataSais.CabContenu, 0, FContenu);
            }
            if (rec.Rendement == 0)
                rec.Rendement = rendmnt;
        } else {
            AnalyseConso(0);
            if (FLimited)
                Report(QStringLiteral("Consommation trop élevée"), 0);
        }
    }
    // Efficiency has a meaning here for kind 1 alone; the others get 1, so that GetIB's division
    // by it changes nothing. A value of 0.001 or less is also set to 1.
    if (FTypeRecepteur != 1 || rec.Rendement <= 0.001f)
        rec.Rendement = 1;
    if (!FConsommation.isEmpty() && FConsommation != QLatin1String("0")) {
        rec.DataSais.Consommation.setText(FConsommation.left(12));
        DiscordanceConso();
    }
    // The same correction as in SetConso. It must be done before GetIB reads FConsoElec.
    if (FIDPuisStd != 0 && FTypeRecepteur == 9) {
        const double cosPhi = FDAOQuery.isEmpty() ? 0.0 : FDAOQuery.asFloat("CosPhi");
        if (cosPhi != 1)
            FConsoElec /= cosPhi == 0 ? 0.8 : cosPhi;
    }
    rec.IDPuisStd = FIDPuisStd;
}

void TPuisStd::SetIB(TRecCir& rec, bool toUpdateFromTable)
{
    FTabAmont = rec.DataSais.TabAmont.text();
    FNbPoles = GetPoles(rec.ContenuRecepteur);
    // At least one receiver and a factor above zero are ensured here, since GetIB multiplies by
    // the first and divides by both.
    if (rec.DataSais.NbRecept <= 0)
        rec.DataSais.NbRecept = 1;
    if (!(rec.DataSais.KFoison > 0))
        rec.DataSais.KFoison = 1;
    FIbParPhase = 0;
    // GetIB takes its consumption, unit and table row from what this call leaves. The 0 passed to
    // GetIB makes it use the circuit's own KFoison.
    UpdateConso(rec, toUpdateFromTable);
    rec.DataResult.IBC = float(GetIB(rec, 0));
}

double TPuisStd::GetIB(TRecCir& rec, double kSimult)
{
    FRepCir = rec.DataSais.RepCir.text();
    FTabAmont = rec.DataSais.TabAmont.text();
    FConsommation = rec.DataSais.Consommation.text().remove(QLatin1Char('"'));
    FTypeRecepteur = rec.DataSais.TypRecepteur;
    FNbPoles = GetPoles(rec.ContenuRecepteur);
    FContenu = rec.ContenuRecepteur;
    TContenu c = rec.DataSais.CabContenu;
    if (rec.DataSais.KFoison < 0.0001f)
        rec.DataSais.KFoison = 1;
    const double kFoison = rec.DataSais.KFoison;
    double ib = 0;
    // On entry FConsoElec must be the consumption of one receiver. It is replaced below by the
    // total for all of them, so SetConso or UpdateConso has to run again before another call.
    double conso = FConsoElec;
    if (FUnCir > 0) {
        if ((FTypeRecepteur == 9 || FTypeRecepteur == 200) && IsThreePhase(c) && CurDoc != nullptr) {
            TTRec aval{};
            const bool inRange = (FCodeNorme >= 81 && FCodeNorme <= 199) || (FCodeNorme >= 221 && FCodeNorme <= 255);
            if (inRange && CurDoc->LitTabKan(rec.CtrlX2.RepAval.text(), aval)) {
                const TContenu down =
                    aval.recordType() == 27 ? aval.Kan.KanData.ContenuKan : aval.Tab.HorsData.ContenuTab;
                // A transformer with a single-phase or two-pole output is treated as connected
                // between two phases, which keeps the factor of the square root of three out of
                // the computation below.
                if (IsSinglePhase(down) || IsTwoPole(down))
                    c = TContenu::tc2PT;
            }
        }
        conso = rec.DataSais.NbRecept * conso;
        FConsoElec = conso;
        if (FTypeConso == tcoA) {
            // Currents of receivers spread over the phases are brought to one phase. A total of 30
            // A becomes 10 A for single-phase receivers on these supplies, and 17.3 A for two-pole
            // ones on a supply that is not two-pole.
            const auto cv = uint8_t(c);
            if ((cv == 2 || cv == 4 || cv == 7) && IsSinglePhase(FContenu))
                conso /= 3;
            else if (IsTwoPole(FContenu) && !IsTwoPole(c))
                conso /= kSqrt3;
            ib = conso;
        } else {
            // FUnCir is the voltage between phases, hence the two corrections below. On three
            // phases 10 kW at 400 V with cos phi 0.8 gives 25 / 0.8 / 1.732 = 18.04 A. On one
            // phase 2.3 kW with cos phi 1 gives 5.75 * 1.732 = 9.96 A.
            if (FTypeConso == tcokW || FTypeConso == tcokVA || FTypeConso == tcokVAR)
                ib = conso * 1000 / FUnCir;
            else
                ib = conso / FUnCir;
            if (!IsDC()) {
                if (FTypeConso == tcokW || FTypeConso == tcoW) {
                    const double cosPhi = rec.DataSais.CosPhi;
                    ib /= cosPhi == 0 ? 0.01 : cosPhi;
                }
                if (IsSinglePhase(c))
                    ib *= kSqrt3;
                else if (IsThreePhase(c))
                    ib /= kSqrt3;
            }
        }
        // A simultaneity factor other than 0 replaces the circuit's KFoison; the two are not
        // multiplied together.
        ib *= kSimult != 0 ? kSimult : kFoison;
        const double rendement = rec.Rendement;
        if (FTypeConso != tcoA && rendement > 0.01) {
            if (FIDPuisStd == 0 || FDAOQuery.isEmpty()) {
                ib /= rendement;
            } else {
                // The table's power is taken as already including its own efficiency. If the
                // circuit has the same one, nothing changes. Otherwise one replaces the other: 18
                // A with 0.9 in the table and 0.8 in the circuit become 18 / 0.8 * 0.9 = 20.25 A.
                const double f = FDAOQuery.asFloat("Rendmnt");
                if (f > 0.001 && std::fabs(f - rendement) > 0.001)
                    ib = ib / rendement * f;
                else if (!(f > 0.001))
                    ib /= rendement;
            }
        }
    }
    if (ib < 0.0001)
        ib = 0.0001;
    const int n = std::max<int>(rec.DataSais.NbRecept, 1);
    // The current of a single receiver is found by undoing the count and the factor. It uses the
    // unrounded current, so it has to come before the rounding of the total.
    FInRecepteur = ArrondiReglage(rec.DataSais.ProtBase, false, ib / n / (kSimult != 0 ? kSimult : kFoison), 0.0001);
    ib = ArrondiReglage(rec.DataSais.ProtBase, false, ib, 0.0001);
    // The unit is changed just while the circuit's power is computed in that of the balance, or in
    // kVAR for kind 8. It is put back because later steps still need the unit of the consumption.
    const uint8_t saved = FTypeConso;
    FTypeConso = FTypeRecepteur == 8 ? uint8_t(tcokVAR) : UniteElecBilan();
    rec.PuisCir = float(GetConsoElec(rec, ib));
    FTypeConso = saved;
    CalculIbParPhase(rec, ib);
    return ib;
}

double TPuisStd::GetConsoElec(const TRecCir& rec, double ib)
{
    FRepCir = rec.DataSais.RepCir.text();
    FTabAmont = rec.DataSais.TabAmont.text();
    // A current of -1 asks for the one stored in the record.
    if (ib == -1)
        ib = rec.DataResult.IBC;
    if (!(FUnCir > 0))
        return 0;
    if (ib < 0.0001)
        ib = 0.0001;
    double p = 0;
    // A consumption without a unit reads in amperes, as its unit text says.
    if (FTypeConso == tcoA || FTypeConso == tcoNone) {
        p = ib;
    } else {
        // The reverse of GetIB for voltage, phases and cos phi; efficiency and simultaneity are
        // not undone. A single-phase circuit at 400 V and 10 A gives 4000 / 1.732 = 2309 W before
        // cos phi.
        p = FUnCir * ib;
        if (!IsDC()) {
            const TContenu c = rec.DataSais.CabContenu;
            bool transformerBetweenPhases = false;
            if ((FTypeRecepteur == 9 || FTypeRecepteur == 200) && IsThreePhase(c) && CurDoc != nullptr) {
                const bool inRange =
                    (FCodeNorme >= 81 && FCodeNorme <= 199) || (FCodeNorme >= 221 && FCodeNorme <= 255);
                TTRec aval{};
                if (inRange && CurDoc->LitTabKan(rec.CtrlX2.RepAval.text(), aval)) {
                    const TContenu down =
                        aval.recordType() == 27 ? aval.Kan.KanData.ContenuKan : aval.Tab.HorsData.ContenuTab;
                    transformerBetweenPhases = IsSinglePhase(down) || IsTwoPole(down);
                }
            }
            // The same exception as in GetIB. Both must agree, or a current turned back into power
            // would be off by the phase factor.
            if (!transformerBetweenPhases) {
                if (FTypeConso == tcokW || FTypeConso == tcoW) {
                    const double cosPhi = rec.DataSais.CosPhi;
                    p *= cosPhi == 0 ? 0.01 : cosPhi;
                }
                if (IsSinglePhase(c))
                    p /= kSqrt3;
                else if (IsThreePhase(c))
                    p *= kSqrt3;
            }
        }
    }
    if (FTypeConso == tcokW || FTypeConso == tcokVA || FTypeConso == tcokVAR)
        p /= 1000;
    // A real current clears the input error. The floor of 0.0001 A set above gives 1 here and so
    // does not clear it, while 0.0002 A and more normally do.
    if (std::trunc(ib * 10000) > 1)
        SetIErrDon(0);
    return p;
}

QString TPuisStd::GetConsoText(const TRecCir& rec, double ib)
{
    // The power also replaces FConsoElec, so the consumption read before is lost after this call.
    FConsoElec = GetConsoElec(rec, ib);
    QString text = QString::asprintf("%.1f", FConsoElec);
    // Takes off both the point and the zero: "12.0" becomes "12", while "12.5" stays.
    if (text.endsWith(QLatin1Char('0')))
        text.chop(2);
    return text + GetUniteConso();
}

void TPuisStd::CalculIbParPhase(const TRecCir& rec, double ib)
{
    FIbParPhase = 0;
    const int n = rec.DataSais.NbRecept;
    const TContenu r = rec.ContenuRecepteur;
    // Only one-phase or two-pole receivers whose number is not a multiple of three load the phases
    // unevenly. In the other cases FIbParPhase stays 0.
    if (n > 0 && n % 3 != 0 && IsThreePhase(rec.DataSais.CabContenu) && (IsSinglePhase(r) || IsTwoPole(r))) {
        // Gives the current of the most loaded phase. With 4 receivers and 40 A per phase, each
        // takes 3 * 40 / 4 = 30 A; three of them put 30 A on each phase and the fourth adds 30 A
        // to one, so 60 A.
        const double x = 3 * ib / n;
        FIbParPhase = (n - n % 3) * x / 3 + x;
    }
}

void TPuisStd::UpdatePStd(TRecCir& rec, const QString& consommation)
{
    FConsommation = QString(consommation).remove(QLatin1Char('"'));
    rec.DataSais.Consommation.setText(FConsommation.left(12));
    // An identifier of 0 means that no line was picked from the list, so the receiver is searched
    // by the new text. The search uses the kind, poles and voltage left by earlier calls.
    if (PStdValues.IDPuisStd == 0) {
        const int16_t id = ChercheIDPuisStd();
        if (id > 0) {
            FIDPuisStd = id;
            rec.IDPuisStd = id;
            rec.NomRecepteur.setText(FindNomRecepteur().left(60));
            rec.DataSais.Consommation.setText(FConsommation.left(12));
            SetConso(rec);
            SetIB(rec, true);
            return;
        }
        rec.IDPuisStd = 0;
        rec.NomRecepteur.clear();
    } else {
        // The chosen values must be in the record before SetConso, which reads them from there. It
        // takes up the identifier only when the record's UsePStd is set.
        rec.IDPuisStd = PStdValues.IDPuisStd;
        rec.NomRecepteur.setText(PStdValues.NomRecepteur.left(60));
        rec.ContenuRecepteur = PStdValues.Poles;
    }
    // Reached with a picked receiver or with none found. In the second case the consumption is
    // read from the text.
    SetConso(rec);
    SetIB(rec, true);
}

bool TPuisStd::DiscordanceConso()
{
    // Tests the unit against the kind of receiver. kVAR is for kind 8 alone, and kind 1 refuses
    // kVA and VA. It also refuses kW and W when the document's current record is Mono or Bi with a
    // NumChoixStd other than 0. Without a document, the tests that need that record are passed
    // over.
    const TRecCan* can = CurDoc != nullptr ? &CurDoc->FRecCan : nullptr;
    bool wrong = false;
    if (FTypeConso == tcokVAR && FTypeRecepteur != 8)
        wrong = true;
    else if (FTypeRecepteur == 1)
        wrong = FTypeConso == tcokVA || FTypeConso == tcoVA ||
                ((FTypeConso == tcokW || FTypeConso == tcoW) && can != nullptr && (can->Mono || can->Bi) &&
                 can->NumChoixStd != 0);
    else if (FTypeRecepteur == 8)
        wrong = can != nullptr && can->TypConsom >= 2 && can->TypConsom != tcokVAR;
    if (!wrong)
        return false;
    SetIErrDon(27);
    Report(QStringLiteral("Unité de consommation interdite pour ce type de récepteur (C27)"), 227);
    return true;
}

} // namespace fer
