/*
 * Changes the circuit record for the harmonic, intermittent and loop fields of the receiver panel,
 * and checks the charging-point file a record names. The harmonic setters go through the model's
 * EditField, while the two flag setters test the locks themselves, write directly and mark the
 * model as modified. Corrections that the user should know of come back as a message for the
 * caller to show.
 */
#include "circuitsheet/receiver_rows.h"

#include "catalogues/catalogue_files.h"
#include "circuitsheet/circuit_form_model.h"
#include "document/project_document.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace fer {

uint8_t SetHarmonique(TCirFormModel& model, uint8_t type)
{
    const uint8_t minimum = TauxHarmoMin(type);
    model.EditField(QStringLiteral("TypeHarmoniq"), [type, minimum](TRecCir& r) {
        r.DataSais.TypeHarmoniq = type;
        // The forced results are copied, one flag is cleared and the whole is written back, so the
        // other forced values survive.
        TCirResultForc f = r.DataForc;
        f.ProtecForce = false;
        r.DataForc = f;
        if (r.CtrlX1.ModeChoixProtec == 2)
            r.CtrlX1.ModeChoixProtec = 0;
        // The rate starts again from the smallest value the class accepts: 0
        // would be refused by the field.
        r.TauxHarmo = minimum;
    });
    return minimum;
}

void SetTauxHarmo(TCirFormModel& model, int percent)
{
    // Clamped as an int before narrowing: 300 becomes 100, whereas a direct cast to uint8_t would
    // give 44. Under class 5 a typed 20 becomes 46.
    const uint8_t taux = uint8_t(std::clamp(percent, int(TauxHarmoMin(model.RecCir.DataSais.TypeHarmoniq)), 100));
    model.EditField(QStringLiteral("TauxHarmo"), [taux](TRecCir& r) { r.TauxHarmo = taux; });
}

void SetCirIntermitent(TCirFormModel& model, bool checked)
{
    if (!model.FInitialized || model.Verrouille() || model.CurDoc.GetModifInterdite())
        return;
    model.RecCir.IsCirIntermitent = checked;
    model.SetModified(true);
}

void SetCirBoucle(TCirFormModel& model, bool checked, QString& message)
{
    message.clear();
    if (!model.FInitialized || model.Verrouille() || model.CurDoc.GetModifInterdite())
        return;
    TRecCir& r = model.RecCir;
    r.CirBoucle = checked;
    model.SetModified(true);
    // With a length of 50 and a distance of 30, 50 is less than 60 and the distance becomes 25. A
    // distance of exactly half is kept.
    if (checked && r.DataSais.Longueur < 2 * r.DataSais.Dist1erRecep) {
        message = QStringLiteral("La distance du 1ier récepteur doit être inférieure à la demi longueur de la boucle.");
        r.DataSais.Dist1erRecep = int16_t(r.DataSais.Longueur / 2);
    }
}

bool VerifFichierIrve(TProjectDocument& doc, TRecCir& rec, const QString& baseFolder, QString& message)
{
    message.clear();
    const QString name = rec.BorneIRVE.IrveFichierConst.text();
    // Only a file of the catalogue folder, its name's letter case ignored.
    bool present = false;
    if (TCatalogueFiles::IsPlainFileName(name) && !name.trimmed().isEmpty())
        for (const QString& file : QDir(baseFolder).entryList(QDir::Files))
            if (file.compare(name, Qt::CaseInsensitive) == 0 && QFileInfo(QDir(baseFolder).filePath(file)).size() > 0)
                present = true;
    if (present)
        return false;
    const QString defaut = doc.FOptCalc.NameCons.IrveFichier.text();
    message = QStringLiteral("Le fichier %1 n'existe pas. Il est remplacé par le fichier par défaut %2.").arg(name, defaut);
    doc.Warning(rec.DataSais.RepCir.text(), message, 0, mtWarning);
    rec.BorneIRVE.IrveFichierConst.setText(defaut.left(25));
    return true;
}

} // namespace fer
