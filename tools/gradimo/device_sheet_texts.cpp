/*
 * Turns the raw codes and numbers of a catalogue header, a breaker record or a switch record into
 * label and text pairs ready for display. The three builders, InformationFields, BreakerFiche and
 * SwitchFiche, share small formatting helpers and return their result only when complete. Codes
 * are mostly looked up in fixed lists: zero often stands for "not set" and gives an empty text,
 * while a code past the end of its list raises std::out_of_range, which discards the whole result
 * under construction. Numbers follow the locale passed in, apart from plain integers, which go
 * through QString::number.
 */
#include "device_sheet_texts.h"

#include "helpers/field_helpers.h"
#include "platform/rtl/date_time.h"

#include <QDate>
#include <QFileInfo>

#include <stdexcept>

namespace gradimo {

namespace {

// The position in this table is the code itself, from 0 to 33, so entries must not be reordered or
// removed. A new one goes at the end, together with a higher bound in ManufacturerCodeText.
const char* const kCodes[] = {"User",   "ABB",    "KM",     "MG",     "TELE",   "UNELEC", "GE",
                              "LUMET",  "SIEMEN", "LEGRD",  "ORVO",   "AVE",    "BTICI",  "OEZ",
                              "ABB-IT", "KWZ-IT", "MG-ES",  "KWZ-ES", "LEG-ES", "GE-ES",  "ABB-ES",
                              "TEL-ES", "SOCO",   "FERRAZ", "ZUCCHI", "GEW",    "SRK",    "SCH",
                              "ERDF",   "TERAS",  "CHINT",  "ALF",    "NEXANS", "ALB"};

// Entry `index` (0-based) of a list of lines; beyond it the filling fails.
QString entry(const QStringList& list, int index, const char* what)
{
    // A negative index is refused too. Callers whose codes start at 1 pass code - 1, so a stray
    // negative code raises here just as one that is too large does. The text in `what` ends up in
    // the message the sheet shows.
    if (index < 0 || index >= list.size())
        throw std::out_of_range(std::string("code hors liste : ") + what);
    return list.at(index);
}

QString date(double days, const QLocale& locale)
{
    // Zero means that no date was recorded; without this test it would be converted and displayed
    // as a real day.
    if (days == 0)
        return QString();
    return locale.toString(platform::DateTimeToQDate(days), QLocale::ShortFormat);
}

// Keeps the fixed number of decimals, unlike upTo: 2 with two decimals gives 2.00 where the
// decimal separator is a point.
QString num(const QLocale& l, double v, int decimals) { return l.toString(v, 'f', decimals); }
// The "0.##" formats: at most `decimals` decimals, no trailing zeros.
QString upTo(const QLocale& l, double v, int decimals)
{
    // Rounds to the full number of decimals first, then trims. With two decimals and a point as
    // separator, 1.5 becomes "1.50" and then "1.5", while 2 becomes "2.00", then "2." and finally
    // "2".
    QString t = l.toString(v, 'f', decimals);
    // Zeros may be trimmed only behind a decimal separator. With 0 decimals, 300 is formatted as
    // "300", and without this test it would shrink to "3".
    if (t.contains(l.decimalPoint())) {
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        // Once the decimals are gone the separator is left dangling, so it is removed by its own
        // length, which the locale decides.
        if (t.endsWith(l.decimalPoint()))
            t.chop(int(l.decimalPoint().size()));
    }
    return t;
}
QString yesNo(bool b) { return b ? QStringLiteral("Oui") : QStringLiteral("Non"); }

} // namespace

// Raises instead of returning an empty text, so a header with an unknown code makes
// InformationFields fail as a whole.
QString ManufacturerCodeText(int code)
{
    if (code < 0 || code > 33)
        throw std::out_of_range("code fabricant hors liste");
    return QLatin1String(kCodes[code]);
}

// Never raises: an unknown trip unit leaves its row blank and the rest of the breaker sheet is
// still filled, in contrast to the codes that go through entry.
QString TripUnitName(int code)
{
    switch (code) {
    case 1: return QStringLiteral("Courbe B");
    case 2: return QStringLiteral("Courbe C");
    case 3: return QStringLiteral("Courbe D");
    case 4: return QStringLiteral("Courbe Z");
    case 5: return QStringLiteral("Courbe K");
    case 6: return QStringLiteral("Modulaire Sans thermique");
    case 7: return QStringLiteral("Courbe A");
    case 8: return QStringLiteral("Courbe UCB");
    case 9: return QStringLiteral("Courbe UCK");
    case 99: return QStringLiteral("Sans");
    case 100: return QStringLiteral("Magnéto-thermique");
    case 101: return QStringLiteral("Magnéto-thermique Bas");
    case 102:
    case 103: return QStringLiteral("Magnéto-thermique moteur");
    case 104: return QStringLiteral("Magnéto-thermique transfo");
    case 105: return QStringLiteral("Magnéto-thermique lignes");
    case 106: return QStringLiteral("Magnéto-thermique lignes + transfo");
    case 110: return QStringLiteral("Magnéto-thermique sélectif");
    case 200: return QStringLiteral("Magnétique seul ");
    case 201:
    case 202:
    case 203: return QStringLiteral("Magnétique seul");
    default: break;
    }
    // From 300 to 397, 345 excepted, a code without a name of its own still gets the general
    // "Electronique" from the switch below. Anything else that reaches this point is unknown: 310
    // gives "Electronique", whereas 345, 150 and 400 give an empty text.
    if (code < 300 || code > 397 || code == 345)
        return QString();
    switch (code) {
    case 301: case 330: case 332: case 350: case 384: case 385: case 386:
        return QStringLiteral("Electronique moteur");
    case 306: case 352: case 353: case 375: case 376: case 377: case 381: case 389: case 390: case 391: case 396:
        return QStringLiteral("Electronique sélectif");
    case 307: case 387: return QStringLiteral("Electronique magnétique seul");
    case 322: case 323: case 324: case 325: return QStringLiteral("Electronique Générateur");
    case 362: case 363: case 364: case 365: return QStringLiteral("Electronique générateur");
    case 347: return QStringLiteral("Electronique réseau");
    case 351: return QStringLiteral("Magnéto-thermique générateur");
    case 354: return QStringLiteral("Magnéto-thermique");
    case 355: return QStringLiteral("Electronique lignes");
    case 356: return QStringLiteral("Electronique lignes + transfo");
    case 357: return QStringLiteral("Electronique moteur + générateur");
    case 358: return QStringLiteral("Electronique moteur + transfo");
    // Relies on the range test above; without it this default would also name codes that have
    // nothing to do with the family.
    default: return QStringLiteral("Electronique");
    }
}

std::vector<TSheetField> InformationFields(const QByteArray& header, const QString& catalogue, int typePosition,
                                           int standardPosition, bool switchSheet, const QLocale& locale)
{
    const THeaderTexts h = ReadHeaderTexts(header);
    QString extension;
    // The order of the tests matters: a switch sheet ignores both positions, and standardPosition
    // counts only when typePosition is none of 0, 1, 5 and 6. For example, typePosition 3 gives
    // ".dmi" with standardPosition 0 and ".dmd" with any other.
    if (switchSheet)
        extension = QStringLiteral(".itr");
    else if (typePosition == 0 || typePosition == 1)
        extension = QStringLiteral(".dug");
    else if (typePosition == 5)
        extension = QStringLiteral(".dmt");
    else if (typePosition == 6)
        extension = QStringLiteral(".dst");
    else
        extension = standardPosition != 0 ? QStringLiteral(".dmd") : QStringLiteral(".dmi");
    std::vector<TSheetField> fields;
    // The empty label tells the dialog to show this text as a heading instead of a labelled row.
    fields.emplace_back(QString(), h.titre);
    fields.emplace_back(QStringLiteral("Fabricant"), h.fabricant);
    // Only the last suffix of the catalogue's name is replaced, and its folder is dropped:
    // "dir/a.b.dug" with typePosition 5 is shown as "a.b.dmt".
    fields.emplace_back(QStringLiteral("Nom du fichier"), QFileInfo(catalogue).completeBaseName() + extension);
    fields.emplace_back(QStringLiteral("Pays"), h.pays);
    fields.emplace_back(QStringLiteral("Norme"), h.norme);
    fields.emplace_back(QStringLiteral("Année du catalogue"), h.annee);
    fields.emplace_back(QStringLiteral("Code fabricant"), ManufacturerCodeText(h.codeConstr));
    fields.emplace_back(QStringLiteral("Format"),
                        fer::ExtractField(h.formatType, QStringLiteral("De base\tTarnel"), QLatin1Char('\t')));
    fields.emplace_back(QStringLiteral("Date de création"), date(h.dateCreation, locale));
    fields.emplace_back(QStringLiteral("Date de mise à jour"), date(h.maj, locale));
    return fields;
}

// Fills the groups one after the other in display order. They live in a local vector, so a code
// out of its list loses the groups already finished as well. The lookups that can raise for a bad
// code are in the first group.
std::vector<TSheetGroup> BreakerFiche(const fer::TTypDIS& r, const QLocale& l)
{
    std::vector<TSheetGroup> groups;
    const QString A = QStringLiteral(" A"), kA = QStringLiteral(" kA"), ms = QStringLiteral(" ms"),
                  mA = QStringLiteral(" mA"), s = QStringLiteral(" s");
    // The computed texts.
    TSheetGroup general{QStringLiteral("Appareil"), {}};
    general.fields.emplace_back(QStringLiteral("Référence interne"), r.RefInterne.text());
    QString techno;
    // Code 17 lies beyond the seven entries of the list and would raise, so it is tested first; it
    // shares the text of code 7. Zero leaves the text empty, 1 gives "Boitier Moulé" and 8 raises.
    if (r.Technologie == 17)
        techno = QStringLiteral("Ouvert");
    else if (r.Technologie != 0)
        techno = entry({"Boitier Moulé", "Modulaire C", "Modulaire B", "Modulaire D", "Moteur", "Disj. Sans Therm.",
                        "Ouvert"},
                       r.Technologie - 1, "technologie");
    general.fields.emplace_back(QStringLiteral("Technologie"), techno);
    general.fields.emplace_back(QStringLiteral("Déclencheur"), TripUnitName(r.Declencheur));
    // Zero is "not set" and stays blank; the list starts at code 1, hence the subtraction. Code 4
    // reads index 3, "Electronique", and 9 is past the eight entries and raises.
    general.fields.emplace_back(
        QStringLiteral("Type de déclenchement"),
        r.TypeDecl == 0 ? QString()
                        : entry({"Standard (C)", "Bas (B)", "Haut (D)", "Electronique", "Sans", "Forçé", "Courbe K",
                                 "Courbe Z"},
                                r.TypeDecl - 1, "déclenchement"));
    general.fields.emplace_back(QStringLiteral("Réglage"),
                                r.ReglInIr == 0 ? QString()
                                                : entry({"Sur In", "Sur Irth"}, r.ReglInIr - 1, "réglage"));
    // Unlike the codes above, this one counts from 0, where 0 means "Sans", so it is used as the
    // index without subtraction and 3 already raises.
    general.fields.emplace_back(QStringLiteral("Sélectivité logique"),
                                entry({"Sans", "In Out", "Out"}, r.TypeSelLogic, "sélectivité logique"));
    // The row is left out altogether for other values, rather than shown blank.
    if (r.AFD == 1 || r.AFD == 2)
        general.fields.emplace_back(QStringLiteral("Détection d'arcs"), r.AFD == 1 ? QStringLiteral("Intégré")
                                                                                    : QStringLiteral("Externe"));
    general.fields.emplace_back(QStringLiteral("Calibre bloc de coupure"), upTo(l, r.CaliBlocCoupure, 2) + A);
    general.fields.emplace_back(QStringLiteral("P.U."), QString::number(r.PU));
    general.fields.emplace_back(QStringLiteral("T.U."), QString::number(r.TU));
    general.fields.emplace_back(QStringLiteral("Type abonné"), yesNo(r.IsTypeAbonne));
    general.fields.emplace_back(QStringLiteral("Tête de départ"), yesNo(r.IsTeteDeDepart));
    general.fields.emplace_back(QStringLiteral("Tête de groupe"), yesNo(r.IsTeteDeGroupe));
    groups.push_back(general);

    TSheetGroup thermal{QStringLiteral("Protection Thermique"), {}};
    thermal.fields.emplace_back(QStringLiteral("Calibre"), upTo(l, r.Calibre, 2) + A);
    // The derated ratings are numbered from 1 and go up in steps of 5 °C: i = 1 is labelled 20 °C
    // and i = 11 is labelled 70 °C.
    for (int i = 1; i <= 11; ++i)
        thermal.fields.emplace_back(QStringLiteral("In %1°C").arg(15 + 5 * i), upTo(l, r.CalibreDec.at(i), 2) + A);
    thermal.fields.emplace_back(QStringLiteral("IrThMin"), upTo(l, r.IrThMin, 2) + A);
    thermal.fields.emplace_back(QStringLiteral("Surclassement"), upTo(l, r.SurclassCrCC, 2));
    thermal.fields.emplace_back(QStringLiteral("TLR min"), upTo(l, r.TLRMin, 3) + s);
    thermal.fields.emplace_back(QStringLiteral("TLR max"), upTo(l, r.TLRMax, 3) + s);
    thermal.fields.emplace_back(QStringLiteral("Thermique débrayable"), yesNo(r.IsThermOffable));
    groups.push_back(thermal);

    TSheetGroup shortCircuit{QStringLiteral("Protection Court-Circuits"), {}};
    shortCircuit.fields.emplace_back(QStringLiteral("Irmg min"), upTo(l, r.IrmgMin, 2) + A);
    shortCircuit.fields.emplace_back(QStringLiteral("Irmg max"), upTo(l, r.IrmgMax, 2) + A);
    shortCircuit.fields.emplace_back(QStringLiteral("Tempo min CR"), QString::number(r.TempoMin_CR) + ms);
    shortCircuit.fields.emplace_back(QStringLiteral("Tempo max CR"), QString::number(r.TempoMax_CR) + ms);
    shortCircuit.fields.emplace_back(QStringLiteral("IInst min"), upTo(l, r.IInstMin, 2) + A);
    shortCircuit.fields.emplace_back(QStringLiteral("IInst max"), upTo(l, r.IInstMax, 2) + A);
    shortCircuit.fields.emplace_back(QStringLiteral("Instantané débrayable"), yesNo(r.InstOnOffable));
    shortCircuit.fields.emplace_back(QStringLiteral("Temps de déclenchement"), QString::number(r.TDeclench) + ms);
    shortCircuit.fields.emplace_back(QStringLiteral("Sélectif"), yesNo(r.Selectif));
    shortCircuit.fields.emplace_back(QStringLiteral("Bloc limiteur"), yesNo(r.IsBlocLimiteur));
    groups.push_back(shortCircuit);

    TSheetGroup capacities{QStringLiteral("Icu et Icm"), {}};
    // Must stay in the order of the record's eight voltage steps. This array counts from 0 and the
    // record's from 1, hence i - 1 here and i there.
    static const char* const volts[] = {"60 V", "133 V", "240 V", "415 V", "440 V", "500 V", "660 V", "1000 V"};
    for (int i = 1; i <= 8; ++i)
        capacities.fields.emplace_back(QString::fromLatin1(volts[i - 1]),
                                       QStringLiteral("Icu %1  Icm %2  IT %3  1P TN %4")
                                           .arg(upTo(l, r.PdcNom.at(i), 2) + kA, upTo(l, r.PdF.at(i), 2) + kA,
                                                upTo(l, r.PdcIT.at(i), 2) + kA, upTo(l, r.Icu1TN.at(i), 2) + kA));
    capacities.fields.emplace_back(QStringLiteral("Icn"), upTo(l, r.Icn, 2) + kA);
    capacities.fields.emplace_back(QStringLiteral("Filiation 1 pôle"), yesNo(r.Filiation_1_Pole));
    groups.push_back(capacities);

    TSheetGroup residual{QStringLiteral("Protection DR"), {}};
    residual.fields.emplace_back(QStringLiteral("DDR non séparé"), yesNo(r.DDR_Non_Sep));
    // No decimals are wanted here; upTo then leaves the zeros of a whole number such as 300 alone.
    residual.fields.emplace_back(QStringLiteral("IΔn min"), upTo(l, r.IrDiff_Min, 0) + mA);
    residual.fields.emplace_back(QStringLiteral("IΔn max"), upTo(l, r.IrDiff_Max, 0) + mA);
    residual.fields.emplace_back(QStringLiteral("Tempo min"), QString::number(r.TempoDiff_Min) + ms);
    residual.fields.emplace_back(QStringLiteral("Tempo max"), QString::number(r.TempoDiff_Max) + ms);
    groups.push_back(residual);

    TSheetGroup poles{QStringLiteral("Pôles"), {}};
    // Same pairing as for the voltages: the name at i - 1 belongs to the record's flag number i.
    static const char* const poleNames[] = {"1P1D", "2P1D", "2P2D", "3P3D", "4P3D", "4P4D", "4P3D+N/2", "4P3DNSup"};
    for (int i = 1; i <= 8; ++i)
        poles.fields.emplace_back(QString::fromLatin1(poleNames[i - 1]), yesNo(r.Poles.at(i)));
    groups.push_back(poles);

    TSheetGroup external{QStringLiteral("Réf Externes"), {}};
    // These numbers are shown as stored, zero included, while the switch sheet blanks its
    // reference numbers below 1.
    external.fields.emplace_back(QStringLiteral("NoCoordContact"), QString::number(r.NoCoordContact));
    external.fields.emplace_back(QStringLiteral("NoAsso"), QString::number(r.NoAsso));
    external.fields.emplace_back(QStringLiteral("NoSelect"), QString::number(r.NoSelect));
    external.fields.emplace_back(QStringLiteral("NoAssoSelRenf"), QString::number(r.NoAssoSelRenf));
    external.fields.emplace_back(QStringLiteral("CrbesDecl"), QString::number(r.CrbesDecl));
    external.fields.emplace_back(QStringLiteral("CrbesI2t"), QString::number(r.CrbesI2t));
    external.fields.emplace_back(QStringLiteral("CrbesIp"), QString::number(r.CrbesIp));
    external.fields.emplace_back(QStringLiteral("NoCDI"), QString::number(r.NoCDI));
    groups.push_back(external);
    return groups;
}

// Returns eight lines in every case. A value of 0 or 255 counts as unset: its figure is erased
// after formatting, but the line and its voltage label remain.
QStringList SwitchIcmLines(const fer::TTypInter& r, const QLocale& l)
{
    // The leading spaces pad the shorter voltages so that the lines roughly align under one
    // another.
    static const char* const volts[] = {"    60V = ", "  133V = ", "  240V = ", "  415V = ",
                                        "  440V = ", "  500V = ", "  660V = ", "1000V = "};
    QStringList lines;
    for (int i = 1; i <= 8; ++i) {
        QString line = QLatin1String(volts[i - 1]) + l.toString(r.Icm.at(i), 'g', 6) + QStringLiteral("kA");
        line.replace(QStringLiteral("255kA"), QString(), Qt::CaseInsensitive);
        // The space in the pattern protects values that merely end in 0: "= 0kA" matches and is
        // cut back to "=", while "= 10kA" is left intact.
        line.replace(QStringLiteral(" 0kA"), QString(), Qt::CaseInsensitive);
        lines << line;
    }
    return lines;
}

// Lists the usable points among the five stored ones, or a single computed line when there are
// none, so the result is never empty.
QStringList SwitchIcwLines(const fer::TTypInter& r, const QLocale& l)
{
    QStringList lines;
    int n = 0;
    for (int i = 1; i <= 5; ++i) {
        const fer::TIcwPoint p = r.TIcw.at(i);
        // Both the time and the current must lie strictly between 0.0001 and 254; a point with
        // only one usable half is dropped.
        if (!(p.Tcw > 0.0001f && p.Tcw < 254 && p.Icw > 0.0001f && p.Icw < 254))
            continue;
        // Numbers the points that are kept, not their places in the record: if only points 1 and 3
        // are usable, they appear as t1 and t2.
        ++n;
        // The first arg call replaces both occurrences of %1 with the number; the second then
        // fills %2 with the time and %3 with the current.
        lines << QStringLiteral("t%1 = %2\"     I%1 = %3kA").arg(n).arg(l.toString(double(p.Tcw), 'g', 3),
                                                                    l.toString(double(p.Icw), 'f', 3));
    }
    // Without any usable point, the line assumes twelve times the rating for one second, divided
    // by 1000 to get kA: a rating of 125 gives 1.5, shown with three decimals.
    if (lines.isEmpty())
        lines << QStringLiteral("t = 1\"     I = %1kA").arg(l.toString(12 * r.Calibre / 1000, 'f', 3));
    return lines;
}

// Builds one flat list, in display order. Here too a code out of its list raises and nothing is
// returned.
std::vector<TSheetField> SwitchFiche(const fer::TTypInter& r, const QLocale& l)
{
    std::vector<TSheetField> f;
    f.emplace_back(QStringLiteral("Référence interne"), r.RefInterne.text());
    // Techno and Fonction count from 0, with 0 as "Non précisée", so they index their lists
    // directly; a Techno of 5 or a Fonction of 4 raises.
    f.emplace_back(QStringLiteral("Technologie"),
                   entry({"Non précisée", "Modulaire", "Boitier Moulé", "Ouvert", "Inter. Indus."}, r.Techno,
                         "technologie"));
    f.emplace_back(QStringLiteral("Fonction"),
                   entry({"Non précisée", "Inter-Sect", "Interrupteur", "Sectionneur"}, r.Fonction, "fonction"));
    f.emplace_back(QStringLiteral("Calibre Min gG"), l.toString(r.CalMingG, 'g', 5) + QStringLiteral("A"));
    f.emplace_back(QStringLiteral("Calibre Min aM"), l.toString(r.CalMinaM, 'g', 5) + QStringLiteral("A"));
    f.emplace_back(QStringLiteral("Calibre Max Ne"), l.toString(r.CalMaxNe, 'g', 5) + QStringLiteral("A"));
    f.emplace_back(QStringLiteral("Parallèle accepté"), yesNo(r.IsFusInParal));
    f.emplace_back(QStringLiteral("Taille"), QString::number(r.Taille));
    QStringList derated;
    // The same eleven temperatures as on the breaker sheet, 20 to 70 °C, but gathered as lines of
    // one field instead of separate rows.
    for (int i = 1; i <= 11; ++i)
        derated << QStringLiteral("%1°C = %2A").arg(15 + 5 * i).arg(l.toString(r.CalibreDecl.at(i), 'g', 6));
    f.emplace_back(QStringLiteral("Calibres déclassés"), derated.join(QLatin1Char('\n')));
    f.emplace_back(QStringLiteral("Icm (Pouvoir de fermeture)"), SwitchIcmLines(r, l).join(QLatin1Char('\n')));
    f.emplace_back(QStringLiteral("Icw (Ik courte durée admissible)"), SwitchIcwLines(r, l).join(QLatin1Char('\n')));
    f.emplace_back(QStringLiteral("Tête de Groupe"), yesNo(r.IsTeteDeGroupe));
    QString ddr;
    // The range is checked beforehand, so an unexpected value leaves the text empty instead of
    // making the whole sheet fail through entry.
    if (r.TypeDDR >= 1 && r.TypeDDR <= 3)
        ddr = entry({"Avec", "Sans", "Séparé"}, r.TypeDDR - 1, "DDR");
    f.emplace_back(QStringLiteral("DDR"), ddr);
    // The residual-current rows appear only for 1, "Avec", or for 0, where the presence is not
    // stated. With 2 or 3 they are omitted.
    if (r.TypeDDR == 0 || r.TypeDDR == 1) {
        static const QStringList types{"Inconnu", "Sans", "Type AC", "Type A", "Type F", "Type B", "Type AC sup 5A",
                                       "Type AV"};
        const int t = r.TypeDifferentiel;
        f.emplace_back(QStringLiteral("Type DR"), t >= 1 && t < types.size() ? types.at(t - 1) : QString());
        f.emplace_back(QStringLiteral("IΔn min"), upTo(l, r.IDiffMin, 2) + QStringLiteral(" mA"));
        f.emplace_back(QStringLiteral("IΔn max"), upTo(l, r.IDiffMax, 2) + QStringLiteral(" mA"));
        f.emplace_back(QStringLiteral("Tempo min"), upTo(l, r.TempoMin, 2) + QStringLiteral(" ms"));
        f.emplace_back(QStringLiteral("Tempo max"), upTo(l, r.TempoMax, 2) + QStringLiteral(" ms"));
    }
    // Reference numbers start at 1; zero or a negative number means no reference and gives a blank
    // text.
    auto ref = [](int n) { return n < 1 ? QString() : QString::number(n); };
    f.emplace_back(QStringLiteral("Icm Disjoncteur"), ref(r.NoAsIcmDisj));
    f.emplace_back(QStringLiteral("Icm Fusible gG"), ref(r.NoAsIcmgG));
    f.emplace_back(QStringLiteral("Icm Fusible aM"), ref(r.NoAsIcmaM));
    f.emplace_back(QStringLiteral("Icw Disjoncteur"), ref(r.NoAsIcwDisj));
    f.emplace_back(QStringLiteral("Icw Fusible gG"), ref(r.NoAsIcwgG));
    f.emplace_back(QStringLiteral("Icw Fusible aM"), ref(r.NoAsIcwaM));
    f.emplace_back(QStringLiteral("P.U."), num(l, r.PU, 2));
    f.emplace_back(QStringLiteral("T.U."), num(l, r.TU, 2));
    // The three flags are independent, so from none to three words can appear, joined by commas;
    // with no flag set the text is empty.
    QStringList cut;
    if (r.IsCoupVis)
        cut << QStringLiteral("Visible");
    if (r.IsCoupApp)
        cut << QStringLiteral("Apparente");
    if (r.IsCoupOmni)
        cut << QStringLiteral("Omnipolaire");
    f.emplace_back(QStringLiteral("Coupure"), cut.join(QStringLiteral(", ")));
    f.emplace_back(QStringLiteral("Décl. intégré"), yesNo(r.DecInt));
    // Zero is "not set". Codes 1 to 13 select entries 0 to 12, so 1 gives "2P1F", and 14 raises.
    f.emplace_back(QStringLiteral("Pôles"),
                   r.NbPole == 0 ? QString()
                                 : entry({"2P1F", "2P2F", "3P3F", "4P4F", "4P3F", "4P3F+N/2", "1P", "2P", "3P", "4P",
                                          "1P1F", "4P3F+N>", "13=3P+N>"},
                                         r.NbPole - 1, "pôles"));
    f.emplace_back(QStringLiteral("TMax"), r.TMax == 0 ? QString() : QStringLiteral("%1°C").arg(r.TMax));
    f.emplace_back(QStringLiteral("TRef"), r.TRef == 0 ? QString() : QStringLiteral("%1°C").arg(r.TRef));
    return f;
}

} // namespace gradimo
