#pragma once
// The dialog "Informations sur l'affaire": the project's title and standard,
// its general data, the addresses of the site and of five parties with their
// logos, the site plan, and the statistics. It edits a copy of the project
// information; the caller stores it after OK when the form reports a change.
#include "records/info_afr.h"
#include "settings/project_info_model.h"

#include <QDialog>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;

namespace fer {

class TFormPlacement;

struct TInfoAffContext {
    QString StampsFolder;
    TPreferencesAfr Prefs{};
    // The project's revision indices and the object of one of them.
    QStringList Indices;
    std::function<QString(const QString& index)> IndexObject;
    // Opens the revision indices with a new row for `index`; true when created.
    std::function<bool(const QString& index)> CreateIndex;
    // Stores a logo in the project's preferences (one undo step).
    std::function<void(TLogoKind kind, const QString& name)> SetLogo;
    // The "Avancement" entries, valued 0, 1, 2 ...
    QStringList StatusList;
    // Countries (name, three-letter code), sorted by name.
    std::vector<std::pair<QString, QString>> Countries;
    QString CreatingVersion, ModificationDate;
    bool HistoryVisible = false;
    // The project may not be modified: the editors are read-only.
    bool ModifInterdite = false;
    // The site's country validated (the catalogue conformity check).
    std::function<void(const QString& countryCode)> SiteCountryChanged;
    // The labels of the empty pictures, by kind.
    std::map<TLogoKind, QString> DefaultLogoCaptions;
};

class TInfoAff : public QDialog {
    Q_OBJECT
public:
    TInfoAff(const TInfoAfr& info, TInfoAffContext context, QWidget* owner = nullptr);
    ~TInfoAff() override;

    // The edited copy.
    const TInfoAfr& Infos() const { return FInfos; }
    bool FModified = false;
    QCheckBox* ChkBx_option = nullptr;

    QListWidget* ItemsPanel() const { return FPages; }
    QStackedWidget* PageControl() const { return FStack; }
    // The editor of a field by its name ("Affaire", "AfNom", "ClVille", ...).
    QWidget* Editor(const QString& fieldName) const;
    // The pictures of a logo (three for the shared logo).
    std::vector<QLabel*> Pictures(TLogoKind kind) const;

    // Loads the logos into their pictures; false (with the message shown)
    // when one fails to load.
    bool ChargerLogos();
    // A logo file chosen for `kind`: refused with its message, else stored and loaded.
    bool ChooseLogo(TLogoKind kind, const QString& file);
    // "Supprimer": the logo of the kind emptied and its pictures cleared.
    void RemoveLogo(TLogoKind kind);
    // The logo kind of the current page (none: 0).
    int CurrentPageLogo() const;
    // A revision index typed: kept when listed, else created on request, else
    // the stored index shown again. The shown value after it.
    QString ValidateIndex(const QString& typed);
    QString IndexHint() const;

private:
    QWidget* BuildCoordPage(const QString& prefix, TRecCoord& coord, TLogoKind logo);
    QWidget* BuildGeneralPage();
    QWidget* BuildStatisticsPage();
    void AddPage(const QString& caption, QWidget* page);
    void RefreshIndexHint();
    void Touched();

    TInfoAfr FInfos{};
    TInfoAffContext FContext;
    QListWidget* FPages = nullptr;
    QStackedWidget* FStack = nullptr;
    QComboBox* FIndice = nullptr;
    std::map<QString, QWidget*> FEditors;
    std::multimap<TLogoKind, QLabel*> FPictures;
    std::map<int, TLogoKind> FPageLogo;
    std::unique_ptr<TFormPlacement> FPlacement;
    bool FLoading = false;
};

} // namespace fer
