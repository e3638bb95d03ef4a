// The supply dialog's catalogue files: the equipment file of a transformer
// or a generator set and the busbar trunking file of the link, named by
// their manufacturers in the register of catalogue files, and the recent
// lists of files and of standards the main window keeps.
#include "sources/source_form_model.h"

#include "catalogues/catalogue_files_of.h"
#include "catalogues/catalogue_files.h"
#include "catalogues/fic_const.h"
#include "document/project_document.h"
#include "services/catalogue_file_service.h"
#include "services/recent_lists.h"
#include "sources/source.h"

namespace fer {

namespace {

// The register's kinds of transformer, generator set and busbar trunking files.
constexpr uint8_t kKindTransfo = 30;
constexpr uint8_t kKindGroupe = 31;
constexpr uint8_t kKindCep = 27;

// A document's own register is used when there is a document, otherwise the program's. The result
// is null when there is no register, so callers test it before looking anything up.
const TStringListConst* ListeDuType(const TProjectDocument* doc, uint8_t kind)
{
    const TFicConst* fic = doc ? CatalogueFilesOf(*doc) : ProgramCatalogueFiles();
    return fic ? fic->GetFilesOfTypeEx(TFicConst::IndexOfProt(kind, false)) : nullptr;
}

QString LibelleDuFichier(const TStringListConst* liste, const QString& fichier)
{
    const QString f = fichier.trimmed();
    if (f.isEmpty())
        return QString();
    // A file the register does not title is shown under its own name, so a supply naming an
    // unlisted file still displays something.
    const QString titre = liste ? TFicConst::ConstructOf(liste, f) : QString();
    return titre.isEmpty() ? f : titre;
}

// The name prepended, once, to a recent list.
void Prepend(QStringList& liste, const QString& nom)
{
    const QString n = nom.trimmed();
    if (n.isEmpty())
        return;
    // The older entry is removed before the name goes to the front: A, B, C with B added becomes
    // B, A, C. The match is exact, so the same name in another case stays as a second entry.
    liste.removeAll(n);
    liste.prepend(n);
}

} // namespace

// Only natures 1 and 2 have an equipment file. The others get null, which the callers read as an
// empty list.
const TStringListConst* TGenFormModel::ListeFichiersSource() const
{
    const uint8_t n = FRec.NatSource;
    if (n != 1 && n != 2)
        return nullptr;
    return ListeDuType(FSource.Affaire(), n == 1 ? kKindTransfo : kKindGroupe);
}

const TStringListConst* TGenFormModel::ListeFichiersCep() const { return ListeDuType(FSource.Affaire(), kKindCep); }

QString TGenFormModel::LibelleFichierSource() const
{
    return LibelleDuFichier(ListeFichiersSource(), FRec.FichierSource.text());
}

QString TGenFormModel::LibelleFichierCep() const { return LibelleDuFichier(ListeFichiersCep(), FRec.ConstrucKan.text()); }

// Returns false without a message when the supply is locked, and with one when the name is not an
// entry of the register; the record is untouched in both cases. An accepted name is written to
// FRec first, then the data depending on the file is brought up to date in a fixed order.
bool TGenFormModel::ValideFichierSource(const QString& nom, QString& message)
{
    message.clear();
    if (Verrouille())
        return false;
    const QString texte = nom.trimmed();
    const uint8_t n = FRec.NatSource;
    QString fichier;
    // For the other natures the name given is not looked up: fichier stays empty, and the file
    // name held by the record is cleared.
    if (n == 1 || n == 2) {
        // The manufacturer's entry gives its file; only a plain name of the
        // catalogue folder is taken.
        const TStringListConst* liste = ListeFichiersSource();
        const int i = liste ? liste->IndexOf(texte) : -1;
        // An index of 0 or more is only possible with a list, so the pointer needs no second test
        // here.
        const THeaderFicConst* entree = i >= 0 ? liste->Objects(i) : nullptr;
        if (!entree || !TCatalogueFiles::IsPlainFileName(entree->FileName)) {
            message = QStringLiteral("Fichier %1 non trouvé").arg(texte);
            return false;
        }
        fichier = entree->FileName.left(25);
    }
    // Compared before the record is overwritten, as the old name is lost afterwards. A name
    // differing only in case is still stored, but counts as the same file and reloads nothing.
    const bool change = fichier.compare(FRec.FichierSource.text(), Qt::CaseInsensitive) != 0;
    FRec.FichierSource.setText(fichier);
    FFicSource = fichier;
    if (!change)
        return true;
    // The file's equipment: the powers it offers, its transformers'
    // catalogue, the data of the supply's power.
    FRecHT.ckFerlanHT = 0;
    TProjectDocument* doc = FSource.Affaire();
    // Has to come before the search below, which looks for the supply's catalogue in the
    // transformer table held by the document.
    if (doc)
        doc->DonAppGen(n, fichier);
    // A transformer catalogue the file lacks gives way to the default one.
    if (n == 1 && doc) {
        const QString catalogue = FRec.CatalogueTransfo.text().trimmed();
        bool trouve = false;
        for (const TTypTR& tr : doc->FRecCan.DtaCons2.TabTR)
            trouve = trouve || tr.Catalogue.text().trimmed().compare(catalogue, Qt::CaseInsensitive) == 0;
        // The default is chosen on FSource while this method edits the working copy FRec, hence
        // the passage through SurLaSource. It comes before PSourceChanged so that the steps after
        // it start from the final catalogue.
        if (!trouve)
            SurLaSource([&] { FSource.CtrlCatalogueTransfo(true); });
    }
    PSourceChanged(message);
    Change();
    MajCourantsHT();
    return true;
}

// Unlike the supply's file, an unknown name raises no message: ConstrucKan keeps its value, yet
// the forced reference is still released and the link refreshed.
void TGenFormModel::ValideFichierCep(const QString& nom)
{
    if (Verrouille())
        return;
    const QString texte = nom.trimmed();
    const TStringListConst* liste = ListeFichiersCep();
    const int i = liste ? liste->IndexOf(texte) : -1;
    const THeaderFicConst* entree = i >= 0 ? liste->Objects(i) : nullptr;
    if (entree && TCatalogueFiles::IsPlainFileName(entree->FileName))
        FRec.ConstrucKan.setText(entree->FileName.left(25));
    // The trunking's reference is chosen again in the file.
    FRec.TypKGForce = false;
    RafraichitCanalisation();
    Change();
}

void TGenFormModel::ChargeListesRecentes()
{
    for (const char* nom : {"MRUTR", "MRUGE", "MRUCep"})
        FRecents.insert(QLatin1String(nom), RecentList(QLatin1String(nom)));
    FiltreNormesRecentes();
}

// The list kept in FRecents is a filtered view: a stored standard that the dialog does not offer
// is left out here but stays in the stored list. RetourNormesRecentes relies on this difference
// when it writes back.
void TGenFormModel::FiltreNormesRecentes()
{
    const QStringList offertes = NormesLibelles();
    QStringList recentes;
    for (const QString& n : RecentList(QStringLiteral("MRUNormes")))
        if (offertes.contains(n, Qt::CaseInsensitive))
            recentes << n;
    // The supply's standard is the newest.
    const QString courante = LibelleNorme();
    // When the record's standard is not among the offered values the label is empty, and Prepend
    // then leaves the list alone.
    Prepend(recentes, courante);
    FRecents.insert(QStringLiteral("MRUNormes"), recentes);
}

// Values and labels are parallel lists matched by index. A value whose label is missing or blank
// is shown as the value itself; a standard not in the list gives an empty string.
QString TGenFormModel::LibelleNorme() const
{
    const QStringList valeurs = NormesValeurs(), libelles = NormesLibelles();
    const QString nom = FRec.NameNorme.text().trimmed();
    for (int i = 0; i < valeurs.size(); ++i)
        if (valeurs.at(i).trimmed().compare(nom, Qt::CaseInsensitive) == 0)
            return i < libelles.size() && !libelles.at(i).trimmed().isEmpty() ? libelles.at(i) : valeurs.at(i);
    return QString();
}

QString TGenFormModel::NormeDuLibelle(const QString& libelle) const
{
    const QStringList valeurs = NormesValeurs(), libelles = NormesLibelles();
    // The loop stops at the shorter list, since a label without a value at the same index has
    // nothing to return.
    for (int i = 0; i < valeurs.size() && i < libelles.size(); ++i)
        if (libelles.at(i).trimmed().compare(libelle.trimmed(), Qt::CaseInsensitive) == 0)
            return valeurs.at(i);
    return QString();
}

// The empty name means that this nature keeps no recent list. Callers test it before touching
// FRecents, which would otherwise gain an entry under an empty key.
QString TGenFormModel::NomListeFichiersSource() const
{
    return FRec.NatSource == 1 ? QStringLiteral("MRUTR") : FRec.NatSource == 2 ? QStringLiteral("MRUGE") : QString();
}

QStringList TGenFormModel::FichiersSourceRecents() const
{
    const QString nom = NomListeFichiersSource();
    return nom.isEmpty() ? QStringList() : FRecents.value(nom);
}

QStringList TGenFormModel::FichiersCepRecents() const { return FRecents.value(QStringLiteral("MRUCep")); }

QStringList TGenFormModel::NormesRecentes() const { return FRecents.value(QStringLiteral("MRUNormes")); }

void TGenFormModel::AjouteFichierSourceRecent(const QString& nom)
{
    const QString liste = NomListeFichiersSource();
    // The index operator creates the list when it is not there yet, so a first file can be added
    // even before any list was loaded.
    if (!liste.isEmpty())
        Prepend(FRecents[liste], nom);
}

void TGenFormModel::AjouteFichierCepRecent(const QString& nom) { Prepend(FRecents[QStringLiteral("MRUCep")], nom); }

void TGenFormModel::AjouteNormeRecente(const QString& libelle)
{
    Prepend(FRecents[QStringLiteral("MRUNormes")], libelle);
}

void TGenFormModel::RetourFichiersRecents() const
{
    for (const char* nom : {"MRUTR", "MRUGE", "MRUCep"}) {
        const QString n = QLatin1String(nom);
        // A list absent from FRecents was neither loaded nor added to, and writing it would
        // replace the stored one with nothing. The lists present are written whole, in their new
        // order.
        if (FRecents.contains(n))
            SetRecentList(n, FRecents.value(n));
    }
}

// Merged rather than replaced, because FRecents lacks the standards filtered out at loading. With
// A, B, C stored and only A, C and D offered, choosing D gives A, B, C, D: B survives, and the new
// name goes to the end.
void TGenFormModel::RetourNormesRecentes() const
{
    QStringList liste = RecentList(QStringLiteral("MRUNormes"));
    bool change = false;
    for (const QString& n : FRecents.value(QStringLiteral("MRUNormes")))
        if (!n.trimmed().isEmpty() && !liste.contains(n)) {
            liste << n;
            change = true;
        }
    // Without a new name the stored list is not rewritten.
    if (change)
        SetRecentList(QStringLiteral("MRUNormes"), liste);
}

} // namespace fer
