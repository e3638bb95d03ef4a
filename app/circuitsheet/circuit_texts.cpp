/*
 * Links the text editors of the circuit sheet to the fields of the circuit record. An editor's
 * name gives a field and a length, and dxTextExit cuts the text to that length before storing it.
 * Leaving such an editor does not raise the modified flag, which dxTexte36Change does while the
 * user types. The complementary texts raise the flag themselves and write through the model's
 * EditField.
 */
#include "circuitsheet/circuit_texts.h"

#include "circuitsheet/circuit_form_model.h"
#include "document/project_document.h"
#include "records/rec_cir.h"

namespace fer {

namespace {

bool PrendLesEdits(const TCirFormModel& model)
{
    return model.FInitialized && !model.Verrouille() && !model.CurDoc.GetModifInterdite();
}

} // namespace

std::optional<TChampTexte> ChampTexteDeEditeur(const QString& editeur)
{
    if (editeur.compare(QLatin1String("dxTexte36"), Qt::CaseInsensitive) == 0)
        return TChampTexte{QStringLiteral("Texte36"), 36};
    if (editeur.compare(QLatin1String("dxzDesiCir"), Qt::CaseInsensitive) == 0)
        return TChampTexte{QStringLiteral("zDesiCir"), 50};
    for (int i = 1; i <= 8; ++i)
        if (editeur.compare(QStringLiteral("dxTexte%1").arg(i), Qt::CaseInsensitive) == 0)
            return TChampTexte{QStringLiteral("Texte%1").arg(i), 20};
    return std::nullopt;
}

QString TexteDuChamp(const TRecCir& rec, const QString& champ)
{
    if (champ == QLatin1String("Texte36"))
        return rec.Textes.Texte36.text();
    if (champ == QLatin1String("zDesiCir"))
        return rec.DataSais.zDesiCir.text();
    for (int i = 1; i <= 8; ++i)
        if (champ == QStringLiteral("Texte%1").arg(i))
            return rec.Textes.Texte[i - 1].text();
    return QString();
}

void dxTexte36Change(TCirFormModel& model) { model.SetModified(true); }

bool dxTextExit(TCirFormModel& model, const QString& editeur, const QString& texte)
{
    const std::optional<TChampTexte> champ = ChampTexteDeEditeur(editeur);
    // An unknown editor and a sheet closed to edits give the same false, and the record is left as
    // it was.
    if (!champ || !PrendLesEdits(model))
        return false;
    const QString coupe = texte.left(champ->Longueur);
    TRecCir& r = model.RecCir;
    // The last branch relies on the names ChampTexteDeEditeur returns: "Texte3" without its first
    // five characters gives 3, hence index 2.
    if (champ->Champ == QLatin1String("Texte36"))
        r.Textes.Texte36.setText(coupe);
    else if (champ->Champ == QLatin1String("zDesiCir"))
        r.DataSais.zDesiCir.setText(coupe);
    else
        r.Textes.Texte[champ->Champ.mid(5).toInt() - 1].setText(coupe);
    return true;
}

QString cxJustificationSansPEExit(TCirFormModel& model, const QString& texte)
{
    model.SetModified(true);
    model.EditField(QStringLiteral("TexteDesiComp"),
                    [&texte](TRecCir& r) { r.TextesComp.TexteDesiComp.setText(texte.left(36)); });
    // Read back from the record, so the editors show the cut text and not what was typed.
    return model.RecCir.TextesComp.TexteDesiComp.text();
}

void cxTextesCompExit(TCirFormModel& model, int numero, const QString& texte)
{
    // A number outside 1 to 3 returns before the sheet is marked as modified.
    if (numero < 1 || numero > 3)
        return;
    model.SetModified(true);
    model.EditField(QStringLiteral("TexteComp%1").arg(numero), [numero, &texte](TRecCir& r) {
        auto& t = r.TextesComp;
        (numero == 1 ? t.TexteComp1 : numero == 2 ? t.TexteComp2 : t.TexteComp3).setText(texte.left(20));
    });
}

} // namespace fer
