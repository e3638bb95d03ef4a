// Entry of Pravelo.
#include "boarddiagram/private_formats.h"
#include "boardforms/trunking_proximity_input.h"
#include "circuitsheet/proximity_form.h"
#include "controls/field_classes_ex.h"
#include "helpers/system_locale_french.h"
#include "mainwindow/document_opening.h"
#include "mainwindow/program_entry.h"
#include "settings/standard_choice_grid.h"
#include "sources/source_dialog.h"
#include "sources/source_form_model.h"
#include "upstream/install_upstream.h"
#include "upstream/upstream_walk.h"

#include "platform/application/guarded_application.h"
#include "platform/dialogs/file_dialog_setup.h"
#include "platform/input/decimal_key.h"
#include "platform/input/wheel_focus.h"

#include <QApplication>
#include <cstdio>
#include <stdexcept>

int main(int argc, char* argv[])
{
    // Before anything creates a dataset: every field made from now on (queries included)
    // is of the program's field classes.
    fer::InstallFieldClassesEx();
    // The project windows gather the upstream data of a circuit by walking the network.
    fer::InstallUpstream();
    // The grouping factor of a supply's link is entered in the circuits' proximity dialog.
    fer::SaisieCoefProximiteSource = [](fer::TProjectDocument& doc, const QString& fichier, const QString& pose,
                                        int nbPh, float& kn, fer::TCirParal& prox, fer::TModePol cabMode) {
        bool trouve = false;
        return fer::SaisirCoefProximite(doc, fichier, pose, nbPh, kn, prox, trouve, cabMode,
                                        QApplication::activeModalWidget());
    };
    // An EV-charging link's proximity coefficient is entered in the same dialog.
    fer::SaisieCoefProximiteKana() = [](fer::TProjectDocument& doc, const QString& fichier, const QString& pose,
                                        float& kn, fer::TCirParal& prox) {
        bool trouve = false;
        return fer::SaisirCoefProximite(doc, fichier, pose, 1, kn, prox, trouve, fer::TModePol::MULTI,
                                        QApplication::activeModalWidget());
    };
    // The supply dialog's long lists of standards are chosen in the standards' grid.
    fer::CreeChoixNormeSource = [](QWidget* parent, const QStringList& libelles, const QStringList& noms,
                                   const QStringList& familles, const QString& nom,
                                   std::function<void(const QString&)> choisit, std::function<void()> ferme) {
        auto* grille = new fer::TChoixNorme(parent);
        grille->OnChoose = std::move(choisit);
        grille->OnClosePopup = std::move(ferme);
        grille->UpdateNorme(libelles, noms, familles, nom);
        return static_cast<QWidget*>(grille);
    };
    // The private clipboard formats: without the circuits' one the program does not start.
    try {
        fer::RegisterPrivateFormats();
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    // The dates, sizes and system messages that Qt's dialogs show are French like the program.
    fer::UseFrenchSystemLocale();
    // No exception crosses the event loop (ProgramEntry says them).
    platform::TGuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pravelo"));
    QApplication::setOrganizationName(QStringLiteral("Lumet"));
    // Lists and number boxes take the wheel only with the focus, in every window.
    platform::TWheelFocusFilter::Install(app);
    // A point or a comma types the decimal separator of every number box.
    platform::TDecimalKeyFilter::Install(app);
    // The file choosers name the program's own files.
    platform::SetFileKindNames(fer::ProgramFileKinds());
    return fer::ProgramEntry(app);
}
