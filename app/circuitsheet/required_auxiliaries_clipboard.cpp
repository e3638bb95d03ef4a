/*
 * Reads and changes the codes of the auxiliaries a circuit requires, and carries them over the
 * clipboard. One row value selects the protection, control or relay field throughout. Copying puts
 * the readable text on the clipboard with the code in a private format beside it; pasting relies
 * on that format, so plain text from elsewhere is refused. Changes to the record pass through one
 * shared writer, after a test that the circuit is open and may be edited.
 */
#include "circuitsheet/required_auxiliaries_clipboard.h"

#include "circuitsheet/circuit_form_model.h"
#include "services/aux_controller.h"
#include "document/project_document.h"
#include "records/rec_cir.h"

#include <QMimeData>

namespace fer {

namespace {

void SetCode(TRecCir& rec, TAuxiliaires row, const QString& code)
{
    TDataAuxiliaire aux = rec.DataAuxiliaire;
    // Codes are cut to 50 characters before they are stored, whether typed or pasted.
    const QString c = code.left(50);
    switch (row) {
    case TAuxiliaires::Protection: aux.AuxiliaireProtRequis.setText(c); break;
    case TAuxiliaires::Commande: aux.AuxiliaireCdeRequis.setText(c); break;
    case TAuxiliaires::Relais: aux.AuxiliaireRlsRequis.setText(c); break;
    }
    rec.DataAuxiliaire = aux;
}

// The common condition for setting, cutting and pasting. Copying does not need it, since it leaves
// the record alone.
bool Libre(const TCirFormModel& m)
{
    return m.FInitialized && !m.Verrouille() && !m.CurDoc.GetModifInterdite();
}

} // namespace

QString CodeAuxiliaires(const TRecCir& rec, TAuxiliaires row)
{
    switch (row) {
    case TAuxiliaires::Protection: return rec.DataAuxiliaire.AuxiliaireProtRequis.text();
    case TAuxiliaires::Commande: return rec.DataAuxiliaire.AuxiliaireCdeRequis.text();
    case TAuxiliaires::Relais: return rec.DataAuxiliaire.AuxiliaireRlsRequis.text();
    }
    return QString();
}

namespace {

// Turns a code into readable text. Without a controller the code itself is returned, so the field
// still shows something.
QString Traduit(const QString& code)
{
    if (code.isEmpty())
        return QString();
    TControleurAuxiliaires* controleur = ControleurAuxiliaires();
    return controleur ? controleur->TraduitAuxiliaires(code, QString()) : code;
}

} // namespace

QString TexteAuxiliaires(const TRecCir& rec, TAuxiliaires row) { return Traduit(CodeAuxiliaires(rec, row)); }

QString TexteAuxiliairesDisponibles(const TRecCir& rec, TAuxiliaires row)
{
    const TDataAuxiliaire& a = rec.DataAuxiliaire;
    switch (row) {
    case TAuxiliaires::Protection: return Traduit(a.AuxiliaireProtDispo.text());
    case TAuxiliaires::Commande: return Traduit(a.AuxiliaireCdeDispo.text());
    case TAuxiliaires::Relais: return Traduit(a.AuxiliaireRlsDispo.text());
    }
    return QString();
}

void SetAuxiliairesRequis(TCirFormModel& model, TAuxiliaires row, const QString& code)
{
    if (!Libre(model))
        return;
    SetCode(model.RecCir, row, code);
    model.SetModified(true);
}

QString RepereAuxiliaires(const TRecCir& rec, TAuxiliaires row)
{
    QString mark;
    switch (row) {
    case TAuxiliaires::Protection: mark = rec.ReperesApp.RepereProt.text(); break;
    case TAuxiliaires::Commande: mark = rec.ReperesApp.RepereContact.text(); break;
    case TAuxiliaires::Relais: mark = rec.ReperesApp.RepereRelaisTh.text(); break;
    }
    // A mark made of spaces counts as missing. Any other mark is returned as stored, with its
    // surrounding spaces.
    return mark.trimmed().isEmpty() ? QStringLiteral("<sans nom>") : mark;
}

QMimeData* CopieAuxiliaires(const TRecCir& rec, TAuxiliaires row, const QString& text)
{
    // The displayed text decides whether there is anything to copy; a null result tells the caller
    // to leave the clipboard as it is.
    if (text.isEmpty())
        return nullptr;
    // The object has no parent, so the caller takes it over, usually by handing it to the
    // clipboard.
    auto* data = new QMimeData;
    data->setText(text);
    const QString code = CodeAuxiliaires(rec, row);
    if (!code.isEmpty())
        data->setData(RequiredAuxiliariesMimeFormat(), RequiredAuxiliariesBlock(code));
    return data;
}

QMimeData* CouperAuxiliaires(TCirFormModel& model, TAuxiliaires row, const QString& text)
{
    if (!Libre(model))
        return nullptr;
    // The copy must come before the code is cleared, as it reads the code from the record. If
    // there is nothing to copy, the record is not cleared either.
    QMimeData* data = CopieAuxiliaires(model.RecCir, row, text);
    if (!data)
        return nullptr;
    SetCode(model.RecCir, row, QString());
    model.SetModified(true);
    return data;
}

bool CollerAuxiliaires(TCirFormModel& model, TAuxiliaires row, const QMimeData* data, QString& text)
{
    if (!data || !Libre(model) || !data->hasFormat(RequiredAuxiliariesMimeFormat()))
        return false;
    QString code;
    // A block that cannot be read stops the paste before the record or the caller's text is
    // touched.
    if (!ReadRequiredAuxiliariesBlock(data->data(RequiredAuxiliariesMimeFormat()), code))
        return false;
    // An empty code in the block leaves the record's present code in place.
    if (!code.isEmpty())
        SetCode(model.RecCir, row, code);
    text = data->text();
    model.SetModified(true);
    return true;
}

} // namespace fer
