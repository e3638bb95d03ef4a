// The busbar a circuit hangs from on the circuit sheet.
#include "circuitsheet/upstream_busbar.h"

#include "circuits/list_circuits.h"
#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/consumption_class.h"
#include "circuitsheet/installation_method.h"
#include "circuitsheet/receiver_consumption.h"
#include "document/project_document.h"
#include "editing/yellow_tariff.h"
#include "records/rec_cir.h"

namespace fer {

namespace {

// Busbars under busbars a busbar circuit may add to.
constexpr int kNiveauxJdbMax = 5;

} // namespace

QStringList ListeJdbAmont(TCirFormModel& model, QString* error)
{
    QString list;
    try {
        model.CurDoc.Circuits().ExistJdbAmont(model.RecCir, list);
    } catch (const EJdbBouclage& e) {
        // A loop: said, the circuit leaves the busbar, the list found is kept.
        if (error)
            *error = e.message();
        model.RecCir.DataSais.JdbAmont.setText(QString());
        model.SetModified(true);
    }
    return list.split(QLatin1Char('\t'), Qt::SkipEmptyParts);
}

bool SetJdbAmont(TCirFormModel& model, const QString& jdb, QString* message)
{
    TProjectDocument& doc = model.CurDoc;
    TRecCir& r = model.RecCir;
    if (!model.FInitialized || model.Verrouille() || doc.GetModifInterdite() ||
        jdb.trimmed().compare(r.DataSais.JdbAmont.text().trimmed(), Qt::CaseInsensitive) == 0)
        return false;
    // 1.
    model.SetModified(true);
    // 2. No busbar circuit under too deep a cascade of busbars.
    if (r.DataSais.TypRecepteur == 10 && doc.Circuits().NbNiveauJdb(jdb) > kNiveauxJdbMax) {
        if (message)
            *message = QStringLiteral("Trop de jeux de barres en cascade.\rIl est impossible de connecter le jeu de "
                                      "barre sur %1.")
                           .arg(jdb);
        return false;
    }
    // 3. The busbar, the upstream data that follow it.
    const QString value = jdb.trimmed().left(25);
    model.EditField(QStringLiteral("JdbAmont"), [value](TRecCir& rec) { rec.DataSais.JdbAmont.setText(value); });
    doc.MajAmont(&r, false);
    // The consumption class ranks the circuit among those of its new busbar.
    TConsumptionClass(model).MajClasseConso(true);
    // 4. A diversity factor that no longer applies is 1.
    if (!UpdateKFoison(r) && r.DataSais.KFoison != 1)
        model.EditField(QStringLiteral("KFoison"), [](TRecCir& rec) { rec.DataSais.KFoison = 1; });
    // 5. The yellow-tariff rule, and the installation method checked again silently.
    if (ControleTarifJaune(doc, r))
        VerifModePose(model, false);
    return true;
}

} // namespace fer
