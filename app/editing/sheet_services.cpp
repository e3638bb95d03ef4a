// Sheet rows, circuit states, distribution sums and transformer powers.
#include "editing/sheet_services.h"

#include "boards/list_distributions.h"
#include "circuits/list_circuits.h"
#include "document/project_document.h"
#include "document/record_types.h"
#include "editing/entry_updates.h"
#include "records/tt_rec.h"

#include <QLocale>

namespace fer {

namespace {

// Splits a load text into its number and its trailing unit.
void SplitLoad(const QString& consommation, QString& number, QString& unit)
{
    QString text = consommation.trimmed();
    int end = int(text.size());
    // Walks back over letters and blanks: "1.5 MVA" stops after the 5 and gives "1.5" and "MVA". A
    // text of letters alone leaves the number empty.
    while (end > 0 && (text.at(end - 1).isLetter() || text.at(end - 1).isSpace()))
        --end;
    number = text.left(end).trimmed();
    unit = text.mid(end).trimmed();
}

} // namespace

int GlobalToLocal(const TProjectDocument& doc, int globIdx)
{
    const std::vector<int32_t>& rows = doc.CirDistrib();
    // Rows count from 1 and element 0 is not a circuit, so a list of size 1 is empty.
    if (globIdx >= kAssocCirBase || rows.size() <= 1)
        return -1;
    for (size_t k = 1; k < rows.size(); ++k)
        if (rows[k] == globIdx)
            return int(k);
    return -1;
}

int GlobalToLocalPrim(const TProjectDocument& doc, int globIdx)
{
    const int row = GlobalToLocal(doc, globIdx);
    // With element 0 unused, the size is the row after the last: four elements hold rows 1 to 3,
    // and a circuit not found gets 4.
    return row >= 0 ? row : int(doc.CirDistrib().size());
}

uint8_t GetEtatCir(TProjectDocument& doc, int no)
{
    // Associated circuits share the number range by an offset: kAssocCirBase + 3 is item 3 of
    // their own list.
    if (no > kAssocCirBase)
        return doc.CircuitsAsso().GetEtatCir(no - kAssocCirBase);
    return doc.Circuits().GetEtatCir(no);
}

uint8_t GetEtatCir(TProjectDocument& doc, const QString& name)
{
    const int no = doc.Circuits().NoItem(name);
    return no > 0 ? doc.Circuits().GetEtatCir(no) : 0;
}

int Jdb2Cir(TProjectDocument& doc, const QString& jdb) { return doc.Circuits().Jdb2Cir(doc.CirDistrib(), jdb); }

void CurDistSigmaI(TProjectDocument& doc)
{
    const QString name = doc.FCurDistrib.FName;
    if (name.isEmpty())
        return;
    // The sums go into DonDist, the record held for the current distribution, before it is written
    // under its name.
    if (doc.CurTabIdx().TypeDist == kRecKan)
        doc.KanaPrefs().SigmaIK(doc.DonDist.Kan);
    else
        doc.Tableaux().SigmaIT(doc.DonDist.Tab);
    doc.EcritTabKanInterne(name, doc.DonDist);
}

QString ConsoForTransfo(const QString& consommation)
{
    QString number, unit;
    SplitLoad(consommation, number, unit);
    const QString sep = QLocale().decimalPoint();
    number.replace(QLatin1Char('.'), sep).replace(QLatin1Char(','), sep);
    return number;
}

double TransfoPowerKva(const QString& consommation)
{
    QString number, unit;
    SplitLoad(consommation, number, unit);
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    // The C locale keeps the reading independent of the user's settings, hence the comma made a
    // point above.
    double value = QLocale::c().toDouble(number, &ok);
    if (!ok || !(value > 0))
        return 0;
    // "1,5 MVA" gives 1.5 × 1000 = 1500. Any other unit leaves the number as it is.
    if (unit.startsWith(QLatin1Char('M'), Qt::CaseInsensitive))
        value *= 1000.0;
    return value;
}

void MajDisponible(TProjectDocument& doc, const TRecCir& rec, bool avalCharge)
{
    const uint8_t kind = rec.DataSais.TypRecepteur;
    if (kind == 9) {
        QString aval = rec.CtrlX2.RepAval.text();
        // A record that does not name its downstream distribution has it looked up from the
        // circuit's reference.
        if (aval.isEmpty())
            aval = doc.TabSuivCir(rec.DataSais.RepCir.text());
        TTRec transfo{};
        if (!aval.isEmpty() && doc.LitTabKan(aval, transfo)) {
            // A load text without a positive number writes a power of 0 over the previous one.
            transfo.Tab.BilanData.PTrBT = float(TransfoPowerKva(rec.DataSais.Consommation.text()));
            doc.EcritTabKanInterne(aval, transfo);
        }
    }
    if ((kind == 6 || kind == 7 || kind == 9) && !avalCharge)
        MajBilanAval(doc, rec);
}

} // namespace fer
