// The supply dialog's catalogue files named by their manufacturers, chosen
// in the list of catalogue files, and the recent lists of files and of
// standards the dialog takes from the main window and gives back.
#include "sources/tests/source_calc_fixture.h"

#include "catalogues/catalogue_choice_dialog.h"
#include "catalogues/catalogue_files.h"
#include "catalogues/fic_const.h"
#include "document/project_document.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "services/folders.h"
#include "services/recent_lists.h"
#include "sources/source_dialog.h"
#include "sources/source_form_model.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>

namespace fer::calctest {
namespace {

class SourceCatalogueFiles : public SourceCalc {
protected:
    void SetUp() override
    {
        SourceCalc::SetUp();
        window->FSecours->FData.Repere.setText("SECOURS");
        window->FCatalogues = &files;
        cfg = Folders().GetRepCFG();
        Folders().SetRepCFG(StageConfig());
        for (const char* nom : {"MRUTR", "MRUGE", "MRUCep", "MRUNormes"})
            SetRecentList(QLatin1String(nom), {});
    }
    void TearDown() override
    {
        for (const char* nom : {"MRUTR", "MRUGE", "MRUCep", "MRUNormes"})
            SetRecentList(QLatin1String(nom), {});
        Folders().SetRepCFG(cfg);
        window->FCatalogues = nullptr;
        SourceCalc::TearDown();
    }
    // The manufacturer's title of a shipped file in the list of its kind.
    QString Titre(uint8_t kind, const QString& file) const
    {
        const TStringListConst* list = fic.GetFilesOfTypeEx(TFicConst::IndexOfProt(kind, false));
        if (!list)
            return QString();
        const int i = list->ShortNameIndexOf(file);
        return i >= 0 ? list->Strings(i) : QString();
    }
    // The caption of the supply's standard and another standard offered
    // (its name and caption).
    void Normes(QString& propre, QString& autre, QString& libelleAutre)
    {
        TGenFormModel model(src());
        model.SetDossierConfiguration(StageConfig());
        propre = model.LibelleNorme();
        const QStringList valeurs = model.NormesValeurs(), libelles = model.NormesLibelles();
        for (int i = 0; i < valeurs.size() && i < libelles.size() && autre.isEmpty(); ++i)
            if (libelles.at(i) != propre) {
                autre = valeurs.at(i);
                libelleAutre = libelles.at(i);
            }
    }
    QString base = QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Base/");
    TFicConst fic{base, StageConfig()};
    TCatalogueFiles files{base, &fic, TCatalogueMessage{}};
    QString cfg;
};

// A manufacturer of the nature's files gives its file; an unknown one is
// refused and the file kept; a supply without equipment takes no file.
TEST_F(SourceCatalogueFiles, TheEquipmentFileByItsManufacturer)
{
    const QString transfos = Titre(30, "Transfos.ztr"), groupes = Titre(31, "Groupes.zge");
    ASSERT_FALSE(transfos.isEmpty());
    ASSERT_FALSE(groupes.isEmpty());
    struct Case {
        uint8_t nature;
        QString nom;
        bool accepte;
        const char* fichier;
    } cases[] = {
        {1, transfos, true, "Transfos.ztr"},
        {1, "../../etc/passwd", false, "Ancien.ztr"},
        {2, groupes, true, "Groupes.zge"},
        {3, "", true, ""},
    };
    for (const Case& c : cases) {
        src().FData.NatSource = c.nature;
        src().FData.CaractSource = c.nature == 3 ? 2 : 1;
        TGenFormModel model(src());
        model.FirstInit();
        TRecSource& r = const_cast<TRecSource&>(model.Record());
        r.FichierSource.setText("Ancien.ztr");
        QString message;
        EXPECT_EQ(model.ValideFichierSource(c.nom, message), c.accepte) << qPrintable(c.nom);
        EXPECT_EQ(model.Record().FichierSource.text(), c.fichier) << qPrintable(c.nom);
        if (c.accepte) {
            if (c.nature != 3) {
                EXPECT_EQ(model.LibelleFichierSource(), c.nom);
            }
        } else {
            EXPECT_EQ(message, QStringLiteral("Fichier %1 non trouvé").arg(c.nom));
        }
    }
}

// The busbar trunking's file by its manufacturer; an unknown one leaves the
// file, and the trunking's type is no longer forced either way.
TEST_F(SourceCatalogueFiles, TheBusbarTrunkingFileByItsManufacturer)
{
    const QString titre = Titre(27, "DiziCanalis.kan");
    ASSERT_FALSE(titre.isEmpty());
    for (const bool connu : {false, true}) {
        src().FData.LiaisonTrTGBT = TLiaison::tlCEP;
        src().FData.ConstrucKan.setText("Ancien.kan");
        src().FData.TypKGForce = true;
        TGenFormModel model(src());
        model.FirstInit();
        model.ValideFichierCep(connu ? titre : QStringLiteral("Inconnu"));
        EXPECT_EQ(model.Record().ConstrucKan.text(), connu ? "DiziCanalis.kan" : "Ancien.kan") << connu;
        EXPECT_FALSE(bool(model.Record().TypKGForce)) << connu;
        EXPECT_EQ(model.LibelleFichierCep(), connu ? titre : QStringLiteral("Ancien.kan"));
    }
}

// The dialog takes the main window's recent lists: the files of the
// supply's nature and the standards offered, the supply's own first. The
// files go back however it closes; the standards only when accepted.
TEST_F(SourceCatalogueFiles, TheRecentListsComeFromAndGoBackToTheMainWindow)
{
    src().FData.NameNorme.setText("C1510002");
    QString propre, autre, libelleAutre;
    Normes(propre, autre, libelleAutre);
    ASSERT_FALSE(propre.isEmpty());
    ASSERT_FALSE(libelleAutre.isEmpty());
    for (const bool accepte : {false, true}) {
        SetRecentList("MRUTR", {"Fabricant A", "Fabricant B"});
        SetRecentList("MRUGE", {"Groupes X"});
        SetRecentList("MRUNormes", {libelleAutre, "Norme inconnue"});
        {
            TGenFormModel model(src());
            model.SetDossierConfiguration(StageConfig());
            model.FirstInit();
            EXPECT_EQ(model.FichiersSourceRecents(), QStringList({"Fabricant A", "Fabricant B"}));
            EXPECT_EQ(model.NormesRecentes(), QStringList({propre, libelleAutre})) << "the unknown one left out";
            model.AjouteFichierSourceRecent("Fabricant B");
            model.AjouteFichierCepRecent("Canalis C");
            EXPECT_EQ(model.FichiersSourceRecents(), QStringList({"Fabricant B", "Fabricant A"}));
            if (accepte)
                model.AccepteChoixProjet();
        }
        EXPECT_EQ(RecentList("MRUTR"), QStringList({"Fabricant B", "Fabricant A"})) << accepte;
        EXPECT_EQ(RecentList("MRUGE"), QStringList({"Groupes X"})) << accepte;
        EXPECT_EQ(RecentList("MRUCep"), QStringList({"Canalis C"})) << accepte;
        const QStringList attendues = accepte ? QStringList({libelleAutre, "Norme inconnue", propre})
                                              : QStringList({libelleAutre, "Norme inconnue"});
        EXPECT_EQ(RecentList("MRUNormes"), attendues) << accepte;
    }
}

// "..." of the file opens the list of the nature's files; the manufacturer
// picked becomes the supply's file and a recent one; a cancelled list
// changes nothing.
TEST_F(SourceCatalogueFiles, TheFileIsPickedInTheListOfCatalogueFiles)
{
    const QString titre = Titre(30, "Transfos.ztr");
    ASSERT_FALSE(titre.isEmpty());
    src().FData.CaractSource = 1;
    src().FData.FichierSource.setText("Transfos.ztr");
    TGenForm form(src());
    form.FirstInit();
    auto* edit = form.findChild<QComboBox*>("MRUFicSourceEdit");
    auto* bouton = form.findChild<QToolButton*>("MRUFicSourceButton");
    ASSERT_TRUE(edit && bouton);
    EXPECT_EQ(edit->currentText(), titre);
    TRecSource& r = const_cast<TRecSource&>(form.Model().Record());
    r.FichierSource.setText("Autre.ztr");
    const auto repond = [&](bool ok) {
        QTimer::singleShot(0, [&, ok] {
            auto* dialog = dynamic_cast<TChoixConstFrm*>(QApplication::activeModalWidget());
            if (!dialog) {
                ADD_FAILURE() << "no list of catalogue files";
                return;
            }
            QTreeWidget* vue = dialog->ListViewFichiers;
            for (QTreeWidgetItemIterator it(vue); *it; ++it)
                if ((*it)->text(0) == titre)
                    vue->setCurrentItem(*it);
            ok ? dialog->accept() : dialog->reject();
        });
    };
    repond(false);
    bouton->click();
    EXPECT_EQ(form.Model().Record().FichierSource.text(), "Autre.ztr");
    EXPECT_TRUE(form.Model().FichiersSourceRecents().isEmpty());
    repond(true);
    bouton->click();
    EXPECT_EQ(form.Model().Record().FichierSource.text(), "Transfos.ztr");
    EXPECT_EQ(form.Model().FichiersSourceRecents(), QStringList{titre});
    EXPECT_EQ(edit->currentText(), titre);
    EXPECT_EQ(edit->count(), 1) << "the recent one offered";
}

// A manufacturer typed that the list lacks is reported and left in the
// editor; the supply keeps its file.
TEST_F(SourceCatalogueFiles, AnUnknownManufacturerTypedIsReported)
{
    platform::ScopedDialogAnswers answers;
    src().FData.CaractSource = 1;
    src().FData.FichierSource.setText("Transfos.ztr");
    TGenForm form(src());
    form.FirstInit();
    const auto avant = platform::DialogTestHook::shown().size();
    form.FichierSourceSaisi("Nulle part");
    ASSERT_EQ(platform::DialogTestHook::shown().size(), avant + 1);
    EXPECT_EQ(platform::DialogTestHook::shown().back().content, "Fichier Nulle part non trouvé");
    EXPECT_EQ(form.Model().Record().FichierSource.text(), "Transfos.ztr");
    EXPECT_EQ(form.findChild<QComboBox*>("MRUFicSourceEdit")->currentText(), "Nulle part");
}

// The standard's button offers the recent standards; one picked becomes
// the supply's standard.
TEST_F(SourceCatalogueFiles, ARecentStandardIsPickedFromTheButtonsMenu)
{
    platform::ScopedDialogAnswers answers;
    src().FData.NameNorme.setText("C1510002");
    QString propre, autre, libelleAutre;
    Normes(propre, autre, libelleAutre);
    ASSERT_FALSE(autre.isEmpty());
    SetRecentList("MRUNormes", {libelleAutre});
    TGenForm form(src());
    form.Model().SetDossierConfiguration(StageConfig());
    form.FirstInit();
    QMenu* menu = form.MenuNormesRecentes();
    ASSERT_TRUE(menu);
    emit menu->aboutToShow();
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions().at(0)->data().toString(), propre);
    EXPECT_EQ(menu->actions().at(1)->data().toString(), libelleAutre);
    menu->actions().at(1)->trigger();
    EXPECT_EQ(form.Model().Record().NameNorme.text(), autre);
    EXPECT_EQ(form.Model().NormesRecentes().value(0), libelleAutre) << "the newest first";
}

// A recent standard that no standard answers any more is reported and
// changes nothing.
TEST_F(SourceCatalogueFiles, ARecentStandardNoLongerListedIsNotFound)
{
    platform::ScopedDialogAnswers answers;
    src().FData.NameNorme.setText("C1510002");
    TGenForm form(src());
    form.Model().SetDossierConfiguration(StageConfig());
    form.FirstInit();
    QMenu* menu = form.MenuNormesRecentes();
    ASSERT_TRUE(menu);
    emit menu->aboutToShow();
    QAction* perdue = menu->addAction(QStringLiteral("NF C 99-999"));
    perdue->setData(QStringLiteral("NF C 99-999"));
    perdue->trigger();
    ASSERT_FALSE(platform::DialogTestHook::shown().empty());
    EXPECT_EQ(platform::DialogTestHook::shown().back().content, "NF C 99-999 non trouvée");
    EXPECT_EQ(form.Model().Record().NameNorme.text(), "C1510002");
}

} // namespace
} // namespace fer::calctest
