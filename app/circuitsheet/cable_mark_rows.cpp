/*
 * Turns what is typed in the cable, mark and terminal rows into what the record may hold, cutting
 * lengths and filtering characters on the way. Most setters write through the model's EditField,
 * while a few test the locks themselves and write the record directly. Several return the text or
 * state to show, so a caller can put the row back in line with the record after a refusal.
 */
#include "circuitsheet/cable_mark_rows.h"

#include "circuits/list_circuits.h"
#include "circuitsheet/circuit_form_model.h"
#include "document/auto_names.h"
#include "document/project_document.h"

namespace fer {

QString MajusculesAvantChiffre(const QString& mark)
{
    QString s = mark;
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c.isDigit())
            break;
        // Just a to z are raised: an accented letter stays as typed, and so does everything from
        // the first digit on.
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            s[i] = c.toUpper();
    }
    return s;
}

QString SetRepereAppareil(TCirFormModel& model, const QString& field, const QString& text)
{
    const QString mark = MajusculesAvantChiffre(text).left(25);
    const bool contact = field.compare(QLatin1String("RepereContact"), Qt::CaseInsensitive) == 0;
    const bool relais = field.compare(QLatin1String("RepereRelaisTh"), Qt::CaseInsensitive) == 0;
    // The field name is brought back to one of three exact spellings, so EditField gets a known
    // name whatever the letter case or the unknown field passed in.
    const QString champ = contact ? QStringLiteral("RepereContact")
                                  : relais ? QStringLiteral("RepereRelaisTh") : QStringLiteral("RepereProt");
    model.EditField(champ, [contact, relais, &mark](TRecCir& r) {
        if (contact)
            r.ReperesApp.RepereContact.setText(mark);
        else if (relais)
            r.ReperesApp.RepereRelaisTh.setText(mark);
        else
            r.ReperesApp.RepereProt.setText(mark);
    });
    return mark;
}

bool ClearRepereProtIfDisabled(TCirFormModel& model)
{
    TRecCir& r = model.RecCir;
    if (r.DataSais.ProtBase != 15 || r.ReperesApp.RepereProt.text().isEmpty())
        return false;
    r.ReperesApp.RepereProt.setText(QString());
    model.SetModified(true);
    return true;
}

QString SetSectionMin(TCirFormModel& model, const QString& text,
                      const std::function<double(const QString& label)>& sectionOf)
{
    // "25 (x)" gives the label "25"; a text starting with "(" gives an empty label.
    const int paren = text.indexOf(QLatin1Char('('));
    const QString label = (paren >= 0 ? text.left(paren) : text).trimmed().left(10);
    if (!model.FInitialized || model.Verrouille() || model.CurDoc.GetModifInterdite())
        return model.RecCir.SMinNorme.text();
    TRecCir& r = model.RecCir;
    model.SetModified(true);
    r.SMinNorme.setText(label);
    // Without a lookup function the section counts as 0, the same as an unknown label.
    r.DataHors.SectionMin = sectionOf ? float(sectionOf(label)) : 0.0f;
    // Only a minimum above the present phase section calls for a new calculation: 35 against 25
    // does, 16 against 25 does not.
    if (r.DataHors.SectionMin > r.DataForc.SPH)
        model.EstARecalculer();
    return label;
}

void SetNumBornier(TCirFormModel& model, const QString& name)
{
    model.EditField(QStringLiteral("NumBornier"), [&name](TRecCir& r) {
        // A new block name also drops the forcing and the old numbers, which belonged to the
        // previous block.
        r.Bornier.NumBornier.setText(name.left(15));
        r.Bornier.ForceBorne = false;
        r.Bornier.BorneNum.clear();
    });
}

QString SetRepereCable(TCirFormModel& model, const QString& text)
{
    TRecCir& r = model.RecCir;
    if (!model.FInitialized || model.Verrouille() || model.CurDoc.GetModifInterdite())
        return r.DataSais.RepereCable.text();
    const QString ancienne = r.DataSais.RepereCable.text();
    const QString mark = MajusculesAvantChiffre(text).left(25);
    // Nothing was changed, so the register is left alone.
    if (mark == ancienne)
        return ancienne;
    model.SetModified(true);
    TAutoName* registre = model.CurDoc.Circuits().UsedNumbersRepCable();
    if (registre) {
        const int numero = registre->IsUniqueName(mark);
        // The old mark's own number is let through: this circuit holds it, and it would otherwise
        // block a change of letters alone. A number of 0 or less is not looked up as taken.
        if (numero > 0 && numero != registre->IsUniqueName(ancienne) && registre->GetUsed(numero))
            return ancienne;
        // Freed only once the new mark is accepted, so a refused mark leaves the register as it
        // was. The new one is taken after the record is written.
        registre->SetUniqueName(ancienne, false);
    }
    model.EditField(QStringLiteral("RepereCable"), [&mark](TRecCir& rec) { rec.DataSais.RepereCable.setText(mark); });
    if (registre)
        registre->SetUniqueName(mark, true);
    return r.DataSais.RepereCable.text();
}

QString SetBorneNum(TCirFormModel& model, const QString& text)
{
    QString numeros;
    // The other characters vanish without leaving a separator: "1-4, 7" becomes "1-47". The cut to
    // 10 comes after, so dropped characters do not count.
    for (const QChar c : text)
        if (c == QLatin1Char('-') || (c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            numeros += c;
    numeros = numeros.left(10);
    if (numeros != model.RecCir.Bornier.BorneNum.text())
        model.EditField(QStringLiteral("BorneNum"), [&numeros](TRecCir& r) { r.Bornier.BorneNum.setText(numeros); });
    return model.RecCir.Bornier.BorneNum.text();
}

void SetTypeBorne(TCirFormModel& model, int value)
{
    // The range is tested before the cast to a byte, where 256 would turn into 0.
    if (value < 0 || value > 255 || value == model.RecCir.TypeBorne)
        return;
    model.EditField(QStringLiteral("TypeBorne"), [value](TRecCir& r) { r.TypeBorne = uint8_t(value); });
}

bool SetNbBornesSup(TCirFormModel& model, const QString& text)
{
    if (!model.FInitialized || model.Verrouille() || model.CurDoc.GetModifInterdite())
        return false;
    bool lu = false;
    const int n = text.trimmed().toInt(&lu);
    // "abc" or an empty text counts as 0, whereas "300" or "-1" is read as a number and refused
    // below.
    const int nombre = lu ? n : 0;
    if (nombre < 0 || nombre > 255)
        return false;
    // An unchanged count is accepted without asking for a recalculation.
    if (nombre == model.RecCir.Bornier.NbBornesSup)
        return true;
    model.RecCir.Bornier.NbBornesSup = uint8_t(nombre);
    model.EstARecalculer();
    return true;
}

bool SetCablageBorne(TCirFormModel& model, bool checked, const std::function<bool(const QString&)>& confirm)
{
    TBorniers& b = model.RecCir.Bornier;
    if (!model.FInitialized || model.Verrouille() || model.CurDoc.GetModifInterdite())
        return b.CablageBorne;
    // The question is put only when there are numbers to lose and a `confirm` was given. A refusal
    // turns the request back into a checked box, so the edit below clears nothing.
    if (!checked && !b.BorneNum.text().trimmed().isEmpty() && confirm &&
        !confirm(QStringLiteral("Attention les numéros de bornes affectés seront supprimés\rVoulez-vous continuer ?")))
        checked = true;
    model.EditField(QStringLiteral("CablageBorne"), [checked](TRecCir& r) {
        r.Bornier.CablageBorne = checked;
        if (!checked) {
            r.Bornier.NumBornier.clear();
            r.Bornier.BorneNum.clear();
            r.Bornier.ForceBorne = false;
        }
    });
    return b.CablageBorne;
}

void RegleFabricantCable(TCirFormModel& model, const QString& code)
{
    // The project's number of PE cables is read beforehand and copied into the edit.
    const uint8_t pe = model.CurDoc.FOptCalc.OptCalcCab.NbCabPE;
    model.EditField(QStringLiteral("CableCodeConstTKR"), [&code, pe](TRecCir& r) {
        if (code == QLatin1String("NOR1")) {
            r.DataSais.AmeCable = 2;
            r.DataSais.CabMode = TModePol(1);
            r.CirOptions.NbCabPEC = 1;
        } else {
            r.CirOptions.NbCabPEC = pe;
        }
    });
}

} // namespace fer
