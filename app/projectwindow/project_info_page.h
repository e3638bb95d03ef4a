#pragma once
// The project node of the "Informations" group: the project information
// shown in the window's client area (the information form's pages, its
// default-office option) above the grid of the project's side files. The
// record shown carries the project's current counts and standard; leaving the
// node stores what was changed, as the properties dialog does.
#include "records/info_afr.h"
#include "settings/complement_form.h"
#include "settings/project_info_form.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>

class QWidget;

namespace fer {

class TMDIChild;

// One row of the side-files grid.
struct TComplementRow {
    QString designation;
    QString file;
    bool present = false;
};

// The side files of a project file: its symbol library, styles, run report,
// printed texts and images and, with an enclosure session, its enclosure
// file. Each but the report is present beside the project or when included
// in the project file (`included`: .bib, .sty, .cfg, .dev).
QList<TComplementRow> ComplementaryFileRows(const QString& projectFile, const std::array<bool, 4>& included,
                                            bool sessionMEA, const std::function<bool(const QString&)>& exists);

// The information record as the panel and the properties dialog show it: the
// project's, with its counts and its normal supply's standard (left as they
// are while the document is being set up).
void LoadInfosAffaire(TMDIChild& child, TInfoAfr& rec);
// What the information form is given of the project.
TInfoAffContext InfoAffContextOf(TMDIChild& child);
// The form's changes stored (one undo step), and the study office made the
// default of new projects when its option is ticked.
void StoreInfoAffChanges(TMDIChild& child, const TInfoAff& form);

class TProjectInfoPage : public QObject {
    Q_OBJECT
public:
    // `area`: the widget the page fills (hidden while the node is not shown).
    TProjectInfoPage(TMDIChild& child, QWidget& area, QObject* parent = nullptr);
    ~TProjectInfoPage() override;

    // The node is selected: the form and the side files in the area.
    void ShowInfosAffaire();
    // The node is left: the changes stored, the forms freed.
    void CloseInfosAffaire();

    bool FShowInfos = false;
    TInfoAff* InfoAffFrm() const { return FInfoAffFrm; }
    TComplementFrm* InfoAPrimFrm() const { return FInfoAPrimFrm; }

private:
    void fillComplement();
    void releaseForms();
    TMDIChild& FChild;
    QWidget& FArea;
    QPointer<TInfoAff> FInfoAffFrm;
    QPointer<TComplementFrm> FInfoAPrimFrm;
    QPointer<QWidget> FPanelFic;
};

} // namespace fer
