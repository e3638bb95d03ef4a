#pragma once
// The supply dialog "Source": a title band, a navigator of its visible pages
// ("Réseau HT", "Source", "Complément", "Critique/Sécurité" and the main
// board's pages docked from the board form), and the buttons. The editors
// show the editing model (source_form_model.h) and hand it the user's edits;
// their layout by nature comes from the model.
#include "sources/source_form_model.h"
#include "sources/source_navigator.h"

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QHBoxLayout;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QLabel;
class QPainter;
class QProcess;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTimer;
class QToolButton;

namespace platform {
class TSettingsStore;
}

namespace fer {

class TFormPlacement;
class TPrinterOut;
struct TModeleDoc;

class TKprItemsPanel;
class TSymboles;
class TSource;
class TTabForm;

class TGenForm : public QDialog {
public:
    TGenForm(TSource& source, QWidget* parent = nullptr);
    ~TGenForm() override;

    TGenFormModel& Model() { return FModel; }
    // The editors filled from the supply, the pages laid out for its nature,
    // the main board's pages docked; the board's earthing, voltage and
    // contents kept as they are when the dialog opens.
    void FirstInit();
    // OK: refused with its message while the supply lacks its power (or its
    // impedances); otherwise the record into the supply, the main board
    // checked and aligned on it, the calculation offered. True when the
    // dialog may close.
    bool BtnOKClick();
    // "Calculer": the supply calculated from what the dialog holds.
    void BtnCalculClick();
    // The navigator: the captions of the listed pages, in order.
    QStringList ItemsNavigateur() const;
    // Shows the page of a navigator item.
    bool SelectionneItem(int index);
    // The navigator's item of the page shown (a board page for "Tableau
    // aval"); -1 when none.
    int IndexItemActif() const;
    // The pages' context menu "PopupMenu1": "Calculer" and the pages to go
    // to, made ready as it pops up (PopupMenu1Popup).
    QMenu* PopupMenu1();
    void PopupMenu1Popup();
    // The standard box's button "dxMRUNorme": a short list drops down as it
    // is, a long one in the grid chooser (its pop-up "cxPopupEdit1").
    void ChoixNormeClick();
    QWidget* PopupNormes() const { return FPopupNormes; }
    // The buttons of the catalogue files: the manufacturer chosen in the
    // list of catalogue files of the kind, among the recent ones then.
    void ChoixFichierSourceClick();
    void ChoixFichierCepClick();
    // A manufacturer typed or taken from the recent ones.
    void FichierSourceSaisi(const QString& nom);
    void FichierCepSaisi(const QString& nom);
    // The recent standards of the button's menu.
    QMenu* MenuNormesRecentes() const { return FMenuNormes; }

    // ---- the print menu (source_dialog_print.cpp): "Aperçu" (checked: the
    // folio is previewed rather than printed), then an item for each folio
    // the supply prints; the print button prints the last one chosen, the
    // supply's sheet at first.
    QMenu* MenuImpression() const { return FMenuImpression; }
    QToolButton* BtnPrint() const { return FBtnPrint; }
    // The folio items removed, then added again for what the supply is now.
    void EffaceItemsImpression();
    void AjouteItemsImpression();
    // The folio of `model` previewed or printed with what the dialog holds
    // (the working records go into the supply first); false when nothing printed.
    bool ImprimeModele(const TModeleDoc& model);
    void BtnPrintClick();
    // Shows or prints the folio (tests replace it).
    std::function<void(TPrinterOut& folio, bool preview)> RunFolio;

    // ---- the HV box program (source_dialog_box_ht.cpp): the exchange file
    // written, the program started on it; when it ends having changed the
    // file, its results are read back into this dialog, unless the dialog
    // was closed meanwhile (nothing then waits for the program).
    void A_UtilitaireBoxHTClick();
    // The program started last, while it runs (tests).
    QProcess* ProcessusBoxHT() const;

    // ---- the import of an HV design project (source_dialog_import_ht.cpp):
    // the gateway run, its transformer copied into the supply; the imported
    // editors locked while the supply stays linked to the HV project, the
    // link cut (after confirmation) by unticking "CkImportHT".
    void BtnImportFerlanHTClick();
    void CkImportHTChange(bool coche);
    void VerrouImportHT(bool verrou);

    // The editors, for the tests and the keyboard.
    QLineEdit* Repere() const { return FRepere; }
    QComboBox* Nature() const { return FNature; }
    QComboBox* Schema() const { return FSchema; }
    QComboBox* Contenu() const { return FContenu; }
    QComboBox* Liaison() const { return FLiaison; }
    QComboBox* CabMode() const { return FCabMode; }
    QComboBox* Norme() const { return FNorme; }
    QComboBox* Puissance() const { return FPuissance; }
    QListWidget* ResultatsListe() const { return FResultats; }
    TKprItemsPanel* ItemsPanel() const { return FItemsPanel; }
    QTabWidget* PCGen() const { return FPCGen; }
    TTabForm* FormTableau() const { return FTabForm.get(); }
    // The library's symbol of a supply's nature (0: none).
    static uint8_t SymboleSource(const TSymboles& bib, uint8_t nature);
    // The library's symbol drawn for the supply's kind (0: none found).
    uint8_t SymboleAffiche() const { return FSymboleId; }
    // The navigator pinned open (true) or collapsed to its strip; the
    // dialog's width follows.
    void OuvreNavigateur(bool open, bool fromCurrentWidth);
    // The collapsed navigator floats open over the pages while the mouse is
    // on it (the dialog keeps its width); it collapses again when the mouse
    // leaves it, an item is chosen or the list loses the focus, unless pinned.
    void FlotteNavigateur();
    void ReduitNavigateur();
    bool NavigateurFlottant() const { return FFlottant; }
    QToolButton* BtnTabsSupply() const { return FBtnTabsSupply; }
    QWidget* PnlTabsSupply() const { return FPnlTabsSupply; }
    const genform::TLargeursNavigateur& LargeursNavigateur() const { return FLargeurs; }
    // The navigator's width at design, its strip's and its margins.
    static constexpr int kLargeurNavigateur = 184, kBandeNavigateur = 24, kMargeNavigateur = 2;
    // The help context of the page shown ("Aide" and F1 open its topic): the
    // page's own, the dialog's (the "Source" page's) for a page without one.
    int HelpContextActivePage() const;
    static constexpr int kHelpContext = 1000;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The place and the navigator kept whichever way the dialog closes.
    void done(int r) override;

private:
    // The main board's edits made on its pages, into the supply's board.
    void AccepteTableau();
    void BuildTitre();
    void BuildNavigateur(QWidget* body);
    void BuildReseauHT(QWidget* page);
    void BuildSource(QWidget* page);
    // The link's correction factors, the loaded neutral and the voltage drop at the origin.
    void BuildCoefficients(QWidget* page, QFormLayout*& f);
    void BuildComplement(QWidget* page);
    void BuildVital(QWidget* page);
    void BuildReseauTerre(QWidget* page);
    void BuildBoutons();
    void InitTableauAval();
    // A page of the dialog shown, the navigator on its item.
    void AllerPage(QWidget* page);
    // The board's main page drawn with a line above it in the navigator.
    void DessineItem(QPainter& canvas, int itemIndex, const QRect& r);
    // A labelled editor on a form; the label is named `label` and follows the editor.
    template <typename W>
    W* Ligne(QFormLayout* form, W* editor, const QString& name, const QString& caption, const QString& label = {});
    void Affiche();
    void AppliqueMiseEnPage();
    void InitItemsPanel(bool reInit);
    void AfficheTitre();
    void AfficheNorme();
    // The symbol of the supply's kind in the title band.
    void AfficheSymbole(uint8_t nature);
    void AfficheEtatCalcul(bool state);
    void RepereEdite();
    // Every editor of the dialog reports its key presses and clicks here.
    void FiltreEditeurs();
    bool EstEditeurFiltre(QObject* o) const;
    QString TextePuissance() const;
    // A catalogue file's editor: a recent list and its "..." button on one
    // row named `name` (the layout's name), labelled `caption`.
    QComboBox* LigneFichier(QFormLayout* form, const QString& name, const QString& caption, const QString& label,
                            QToolButton*& button);
    void AfficheFichiers();
    void BuildImpression(QWidget* band, QHBoxLayout* l);
    // The link's conductors (source_dialog_conductors.cpp): the rows of the
    // phases, the neutral and the protective conductor, their counts within
    // their fields' bounds, their values, and a row hidden with its label.
    void BuildConducteurs(QFormLayout* f);
    void BornesConducteurs();
    void AfficheConducteurs();
    void AfficheLignesConducteurs();
    // The transformer's magnetising data (source_dialog_magnetising.cpp).
    void BuildMagnetisation(QFormLayout* f);
    void AfficheMagnetisation();

    TGenFormModel FModel;
    bool FInitialized = false;
    uint8_t FOldSchema = 0, FOldContenu = 0;
    int16_t FOldUTransfo = 0;
    int FActualState = -1;
    QHash<QWidget*, QWidget*> FLabels; // editor -> its label
    QMenu* FMenuImpression = nullptr;
    QToolButton* FBtnPrint = nullptr;
    QAction* FApercu = nullptr;
    // The kind of folio the print button prints (none chosen yet: -1).
    int FLastPrintKind = -1;
    QLabel* FImage2 = nullptr;
    QLabel* FSrcName = nullptr;
    QLabel* FLabel1 = nullptr;
    QLabel* FImage1 = nullptr;
    TKprItemsPanel* FItemsPanel = nullptr;
    QWidget* FPnlTabsSupply = nullptr;
    QWidget* FJvPanel1 = nullptr;
    QToolButton* FBtnTabsSupply = nullptr;
    QToolButton* FTabsPageControl = nullptr;
    genform::TLargeursNavigateur FLargeurs;
    std::unique_ptr<TFormPlacement> FFormPlacement;
    std::unique_ptr<platform::TSettingsStore> FFormStorage;
    QTabWidget* FPCGen = nullptr;
    QWidget* FTSTabAval = nullptr;
    std::unique_ptr<TTabForm> FTabForm;
    QTabWidget* FPCTableau = nullptr;
    QLineEdit* FRepere = nullptr;
    QComboBox* FNature = nullptr;
    QComboBox* FSchema = nullptr;
    QComboBox* FContenu = nullptr;
    QComboBox* FPuissance = nullptr;
    QComboBox* FUTransfo = nullptr;
    QComboBox* FLiaison = nullptr;
    QComboBox* FCabMode = nullptr;
    QComboBox* FNorme = nullptr;
    QLabel* FNormeNonTrouvee = nullptr;
    bool FNormeVisible = true;
    uint8_t FSymboleId = 0; // the library's symbol drawn in the title band, 0 none
    QComboBox* FCaract = nullptr;
    QComboBox* FRaccordNS = nullptr;
    QSpinBox* FLongueur = nullptr;
    QComboBox* FPose = nullptr;
    QComboBox* FType = nullptr;
    QSpinBox* FNbPhase = nullptr;
    QDoubleSpinBox* FSectionPhase = nullptr;
    QCheckBox* FForcePhase = nullptr;
    QSpinBox* FNbNeutre = nullptr;
    QComboBox* FSectionNeutre = nullptr;
    QLineEdit* FSectionNeutreReelle = nullptr;
    QSpinBox* FNbPE = nullptr;
    QComboBox* FSectionPE = nullptr;
    QLineEdit* FSectionPEReelle = nullptr;
    QCheckBox* FCoefDes = nullptr;
    QCheckBox* FIbForce = nullptr;
    QDoubleSpinBox* FKCompl = nullptr;
    QLineEdit* FKTG = nullptr;
    QLineEdit* FKNG = nullptr;
    QCheckBox* FKTGForce = nullptr;
    QCheckBox* FKNGForce = nullptr;
    QCheckBox* FIsNeCharge = nullptr;
    QLineEdit* FKNeuCharge = nullptr;
    QDoubleSpinBox* FDuOrigine = nullptr;
    QDoubleSpinBox* FCosPhi = nullptr;
    QLineEdit* FUcc = nullptr;
    QLineEdit* FUVide = nullptr;
    QSpinBox* FUnQ = nullptr;
    QDoubleSpinBox* FPccMax = nullptr;
    QDoubleSpinBox* FPccMin = nullptr;
    QLineEdit* FIbTrHt = nullptr;
    QComboBox* FNatProtHT = nullptr;
    QComboBox* FFicFusHT = nullptr;
    QComboBox* FCalibreFusHT = nullptr;
    QDoubleSpinBox* FLongueurCableHT = nullptr;
    QToolButton* FBtnVerrou = nullptr;
    QPushButton* FBtnCalcul = nullptr;
    QPushButton* FBtnOK = nullptr;
    QPushButton* FBtnCancel = nullptr;
    QListWidget* FResultats = nullptr;
    QMenu* FPopupMenu1 = nullptr;
    QWidget* FPopupNormes = nullptr;
    QMenu* FMenuNormes = nullptr;
    QComboBox* FFicSource = nullptr;
    QComboBox* FFicCep = nullptr;
    QWidget* FChoixNorme = nullptr;
    // A standard chosen in the box or its chooser.
    void NormeChoisie(const QString& nom);
    QWidget* FPageActive = nullptr; // the page shown, until another is
    bool FFlottant = false;
    QWidget* FPlaceNavigateur = nullptr; // holds the navigator's place while it floats
    QTimer* FTimerCollapse = nullptr;
    QPointer<QProcess> FProcessusBoxHT;
    QList<QPointer<QWidget>> FVerrouHT; // the editors locked by the import's link
};

// The grid chooser of the standards, installed by the program at start: a
// frame in `parent` listing the standards (captions, names and families, one
// a line each) grouped by family, the named one focused; it hands the chosen
// name to `choisit` and asks `ferme` to close its pop-up.
using TCreeChoixNorme = std::function<QWidget*(QWidget* parent, const QStringList& libelles, const QStringList& noms,
                                               const QStringList& familles, const QString& nom,
                                               std::function<void(const QString&)> choisit,
                                               std::function<void()> ferme)>;
extern TCreeChoixNorme CreeChoixNormeSource;

// Runs the dialog in place of its window (tests): true for OK.
extern std::function<bool(TGenForm& form)> ExecGenForm;

} // namespace fer
