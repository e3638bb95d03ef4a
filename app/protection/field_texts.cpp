/*
 * Turns coded protection fields into display text through pick lists obtained from a function the
 * caller can replace. The device kind selects the pole list, the code is looked up in it, and a
 * device without trip units gets a second try under a converted code. The switch row uses the same
 * look-up for its coded cells and joins everything with tabs.
 */
#include "protection/field_texts.h"

#include "catalogues/print_module.h"

#include <QStringList>

namespace fer {

namespace {

const QString kUnknown = QStringLiteral("???");

bool IsWithoutTripUnit(int kind)
{
    return (kind >= 7 && kind <= 9) || (kind >= 11 && kind <= 14) || kind == 16 || (kind >= 18 && kind <= 20);
}

QString Label(const TPickList& lists, const QString& field, const QString& language, int code)
{
    // An unset `lists` yields an empty list here, because calling an empty std::function would
    // throw.
    TListNameValue list(lists ? lists(field, language) : QString(), 1);
    return list.GetAValue(code);
}

// The pole code a switch shows: its arrangement without trip units.
int SwitchPoleCode(int code)
{
    // Codes 7 to 10 map to themselves, so converting twice changes nothing; 13 becomes 9 and stays
    // 9.
    switch (code) {
    case 1:
    case 2: return 8;
    case 3:
    case 13: return 9;
    case 4:
    case 5:
    case 6:
    case 12: return 10;
    case 11: return 7;
    default: return code;
    }
}

QString OneDecimal(double v) { return QString::asprintf("%0.1f", v); }

} // namespace

TPickList DataModulePickList()
{
    return [](const QString& field, const QString& language) {
        // The module is fetched at each call, not captured, so a stored pick list follows the
        // current module and user language.
        TPrintModule1* module = PrintModule1();
        if (!module)
            return QString();
        const QString lang = language.isEmpty() ? module->CurrentLangue() : language;
        return module->ListOfField(false, QStringLiteral("WRK"), false, lang, field);
    };
}

QString PoleListField(int kind)
{
    return IsWithoutTripUnit(kind) ? QStringLiteral("ProtNeutreFus") : QStringLiteral("ProtNeutreDisj");
}

std::unique_ptr<TListNameValue> CreateListNameValueChamp(int kind, const QString& language, const TPickList& lists)
{
    return std::make_unique<TListNameValue>(lists ? lists(PoleListField(kind), language) : QString(), 1);
}

QString GetTexteValeurChamp(int code, int kind, bool fileType, const QString& language, const TPickList& lists)
{
    QString text = Label(lists, PoleListField(kind), language, code);
    // A switching device chosen from its catalogue holds the catalogue's pole
    // code, a breaker's arrangement: it shows as the arrangement without trip units.
    if (text.isEmpty() && IsWithoutTripUnit(kind) && SwitchPoleCode(code) != code)
        text = Label(lists, PoleListField(kind), language, SwitchPoleCode(code));
    // Tested before the cut, so the unknown mark keeps its three characters.
    if (text.isEmpty())
        return kUnknown;
    const bool keepWhole = fileType && !(kind >= 11 && kind <= 14);
    return keepWhole ? text : text.left(2);
}

QString LigneInterCandidat(const TTypInter& inter, const TInterCandidatRow& row, int kind, int voltageColumn,
                           bool battery, const QString& language, const TPickList& lists)
{
    QStringList cells;
    cells << (inter.RefCoupure.text() + u' ' + inter.RefDecl.text() + u' ' + inter.RefDR.text());
    cells << Label(lists, QStringLiteral("Fonction"), language, inter.Fonction);
    cells << Label(lists, QStringLiteral("Techno"), language, inter.Techno);
    cells << QString::number(inter.Calibre, 'g', 15);
    const bool column = voltageColumn >= 1 && voltageColumn <= 8;
    cells << (battery || !column ? QStringLiteral("-") : OneDecimal(inter.Icm.at(voltageColumn)));
    // Limit and type must come from the same pair: with LimAssoIcm 0, LimAssoIcw 12.5 and
    // TypeAssoIcw 2 the cell reads [12.5].
    const bool icm = row.LimAssoIcm > 0;
    const double limit = icm ? row.LimAssoIcm : row.LimAssoIcw;
    const int type = icm ? row.TypeAssoIcm : row.TypeAssoIcw;
    cells << (type == 2 ? u'[' + OneDecimal(limit) + u']' : u'(' + OneDecimal(limit) + u')');
    // For kind 11 the code is converted before any look-up, whereas GetTexteValeurChamp tries the
    // raw code first.
    const int pole = kind == 11 ? SwitchPoleCode(inter.NbPole) : inter.NbPole;
    cells << Label(lists, QStringLiteral("ProtNeutreFus"), language, pole);
    cells << QString::number(inter.IsCoupVis ? 1 : 0) << QString::number(inter.IsCoupApp ? 1 : 0)
          << QString::number(inter.IsCoupOmni ? 1 : 0);
    cells << Label(lists, QStringLiteral("TypeDDR"), language, inter.TypeDDR);
    if (inter.IDiffMax > 0) {
        cells << QString::asprintf("%.0f-%.0f", inter.IDiffMin, inter.IDiffMax);
        cells << QString::asprintf("%d-%d", int(inter.TempoMin), int(inter.TempoMax));
    } else {
        // Two blank cells keep the later columns aligned when there is no residual current range.
        cells << QString() << QString();
    }
    // Fixed zeros fill three columns so that Number stays the 17th and last cell.
    cells << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("0");
    cells << QString::number(row.Number);
    return cells.join(u'\t') + QStringLiteral("\r\n");
}

} // namespace fer
