#pragma once
// The preferences dialog ("Préférences"): a page list on the left over the
// pages of the project's (or the defaults') preferences, the user's
// preferences, the route view and the main window's own settings. Its rules
// live in TPrefsFormModel; the dialog binds its editors to it.
#include "settings/default_cpr_class.h"
#include "settings/prefs_form_model.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QSpinBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QLabel;
class QColor;
class QFont;

namespace fer {

class TRadioGroupEx;

class TSymboles;

class TPrefsForm;
// Runs a preferences dialog or one of its sub-dialogs in place of its modal
// loop (tests); true stands for OK.
extern std::function<bool(QDialog&)> ExecPrefsDialog;
// Asks for a password again; false when cancelled (tests replace it).
extern std::function<bool(QWidget* parent, QString& typed)> ConfirmPrefsPassword;
// Pick a colour or a font in place of their dialogs (tests); false when cancelled.
extern std::function<bool(QColor&)> PickPrefsColour;
extern std::function<bool(QFont&)> PickPrefsFont;

// What the dialog needs from the program beside the records.
struct TPrefsSources {
    // The value list of a coded field of the preferences (lines in code order),
    // by field name; empty when the program's lists have none.
    std::function<QStringList(const QString& field)> valueList;
    // The same for a coded field of the calculation options the dialog shows.
    std::function<QStringList(const QString& field)> calcValueList;
    // The captions of the four logos (user field labels).
    QStringList logoCaptions;
    // Standards: names and descriptions in the same order.
    QStringList standardNames, standardDescriptions;
    // Cable makers (codes) and the families of a maker.
    QStringList cableMakers;
    std::function<QStringList(const QString& maker)> cableFamilies;
    // The CPR classes the cable catalogue gives a maker's family.
    TCprCatalogue cpr;
    // The installation methods of a standard: codes and descriptions.
    std::function<std::pair<QStringList, QStringList>(const QString& norme)> installationMethods;
    // The route view's origins for `VueApartir`, and its height range.
    QStringList routeOrigins;
    int16_t routeLow = 0, routeHigh = 0;
    // Whether a folder may be the configuration (or database) folder.
    std::function<bool(TPrefsFolder, const QString& folder)> folderValid;
    // Reads the preferences and calculation options stored for a
    // configuration folder; false when it has none.
    std::function<bool(const QString& folder, TPreferencesGlobal& rec)> configPreferences;
    // The settings file of the configuration in use.
    QString currentSettingsFile;
    // The symbol library the receivers' replacement symbol is chosen in (the
    // project's, else the program's; none: no symbol to choose).
    const TSymboles* symbols = nullptr;
    // The field-selection frame of the general diagram's labels, made on the
    // label options it edits in place; `modified` then tells whether the user
    // changed the fields (none: no frame).
    std::function<QWidget*(TOptEtiqUnif& labels, QWidget* parent, std::function<bool()>& modified)> labelFields;
    // A picture of the program's picture table by name (the marking methods'
    // examples): its metafile bytes, none when the table holds none; it may
    // throw when the table cannot be read.
    std::function<std::optional<QByteArray>(const QString& name)> picture;
};

class TPrefsForm : public QDialog {
public:
    TPrefsForm(const TPrefsContext& context, const TPreferencesGlobal& rec, const TPrefsMainValues& main,
               const TPrefsSources& sources, QWidget* parent = nullptr);
    ~TPrefsForm() override;

    // Fills the editors; `activePage` (a page index) opens that page.
    void FirstInit(int activePage);
    // The modal run (or ExecPrefsDialog when set); true for OK.
    bool Execute();

    const TPrefsFormModel& Model() const { return FModel; }
    TPrefsFormModel& EditModel() { return FModel; }
    bool DefaultOptsChecked() const;
    int ActivePage() const;
    // The page index shown by the page list's row.
    void ShowPage(int page);
    // The dialog shows its current page alone: no page list, no
    // "Options par défaut" box (the prefixes edited from another tool).
    void ShowSinglePage();
    // The page list hidden: a command that opens one page of the dialog.
    void HideExplorer();

    // OK: the close check, then the steps that need no window. False when the
    // dialog stays open.
    bool TryOk();

    // Sub-dialogs of the automatic-marks page.
    void BtnPrefixExClick();
    void Button1Click();
    void BtnBornierExClick();
    // A chosen picture file for logo `slot` (1-4): checked, offered reduced
    // when too large, then stored.
    void SetLogoFile(int slot, const QString& file);
    // A folder chosen by the browse button of its field: checked, taken, and
    // for the configuration folder its preferences shown (or its settings file given).
    void BrowseFolderTo(TPrefsFolder tag, const QString& chosen);

protected:
    void showEvent(QShowEvent* e) override;
    // Without "Aide contextuelle" the hints of the pages' controls stay hidden.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Track { Plain, Colours, UnifGen, Route };
    QWidget* AddPage(int index);
    QCheckBox* Check(QWidget* page, const QString& caption, const char* name, std::function<bool()> get,
                     std::function<void(bool)> set, Track track = Track::Plain);
    QLineEdit* Text(QWidget* page, const QString& caption, const char* name, int maxLength,
                    std::function<QString()> get, std::function<void(const QString&)> set, Track track = Track::Plain);
    QComboBox* Choice(QWidget* page, const QString& caption, const char* name, const QStringList& items,
                            std::function<int()> get, std::function<void(int)> set, Track track = Track::Plain);
    // A radio group of `columns` columns over one coded option.
    TRadioGroupEx* Radio(QWidget* page, const QString& caption, const char* name, const QStringList& items,
                         int columns, std::function<int()> get, std::function<void(int)> set,
                         Track track = Track::Plain);
    QSpinBox* Number(QWidget* page, const QString& caption, const char* name, int min, int max,
                           std::function<int()> get, std::function<void(int)> set, Track track = Track::Plain);
    QPushButton* Colour(QWidget* page, const QString& caption, const char* name, std::function<int32_t()> get,
                        std::function<void(int32_t)> set, Track track = Track::Colours);
    QLineEdit* Font(QWidget* page, const QString& caption, const char* name, tagLOGFONTW* font,
                    Track track = Track::Plain);
    void Changed(Track track);
    // `calcOption`: a field of the calculation options, else of the preferences.
    QStringList ListOf(const QString& field, const QStringList& fallback, bool calcOption = false) const;
    // The marking methods' texts in code order.
    QStringList MarkingMethods() const;

    void BuildUserPages();
    void BuildDisplayPages();
    void BuildDiagramPages();
    void BuildPrefixPage();
    void BuildPrintPage();
    void BuildReceiverSymbol(QWidget* page, QCheckBox* replace);
    void BuildColourPages();
    void BuildDefaultsPage();
    void BuildFolderPage();
    void BuildAlertsPage();
    void BuildPageList();
    void FillVisualStyles();

    void Load();
    void RefreshStates();

    TPrefsFormModel FModel;
    TPrefsSources FSources;
    bool FLoading = false;
    QListWidget* FItemsPanel = nullptr;
    QListWidget* FVisualStyles = nullptr;
    QStackedWidget* FPages = nullptr;
    QCheckBox* FDefaultOpts = nullptr;
    QPushButton* FOk = nullptr;
    QLabel* FMethodCaption = nullptr;
    QCheckBox* FFloating = nullptr;
    QCheckBox* FSpreadColours = nullptr;
    QCheckBox* FUnifColours = nullptr;
    std::vector<QWidget*> FPageWidgets;
    std::vector<std::function<void()>> FLoaders;
    std::vector<std::function<void()>> FStates;
    std::function<void(const QString&)> FLogoStores[4];
    int FActivePage = 0;
    // The dialog's place, size and page-list width, kept under "PrefsForm\".
    std::unique_ptr<class TFormPlacement> FPlacement;
    // The field-selection frame's change report.
    std::function<bool()> FLabelFieldsModified;
    void InstallHintFilter();
};

// The help context of the dialog.
inline constexpr int kPrefsHelpContext = 2004;

} // namespace fer
