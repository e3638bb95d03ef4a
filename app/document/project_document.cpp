/*
 * Gathers small services around the open project: a parent for views, notes of error reasons, file
 * name and colour rules, and circuit numbers. Reasons enter through NoteRaisonErreur and are read
 * by RaisonsErreur under the same trimmed, upper-case mark, until OublieRaisonsErreur drops them.
 * Circuit colours come from the main window services, or from default ones when there are none.
 */
#include "document/project_document.h"
#include "services/main_window_services.h"

#include <algorithm>
#include <iterator>

#include "helpers/localized_texts.h"

namespace fer {

TProjectDocument::TProjectDocument(QObject* parent) : QObject(parent) {}

TProjectDocument::~TProjectDocument() = default;

QWidget& TProjectDocument::ViewParent()
{
    // A host widget takes precedence, even over a parent already made below. That one is created
    // once, owned by the document and reused.
    if (FHostWidget)
        return *FHostWidget;
    if (!FOwnViewParent) {
        FOwnViewParent = std::make_unique<QWidget>();
        FOwnViewParent->setAttribute(Qt::WA_DontShowOnScreen);
    }
    return *FOwnViewParent;
}

void TProjectDocument::LocalsLoaded() { LoadLocalizedYesNo(); }

void TProjectDocument::NoteRaisonErreur(const QString& ref, const QString& msg, TMsgDlgType type)
{
    const QString mark = ref.trimmed().toUpper();
    // Tested before the map is indexed, because operator[] would otherwise leave an empty entry
    // for a rejected note. Repeated messages are kept, in order of arrival.
    if (FNoteRaisons && type == mtError && !mark.isEmpty() && !msg.trimmed().isEmpty())
        FRaisonsErreur[mark] << msg.trimmed();
}

QStringList TProjectDocument::RaisonsErreur(const QString& mark) const
{
    return FRaisonsErreur.value(mark.trimmed().toUpper());
}

void TProjectDocument::OublieRaisonsErreur(const QString& mark) { FRaisonsErreur.remove(mark.trimmed().toUpper()); }

void TProjectDocument::RenommerDistFav(const QString& oldName, const QString& newName)
{
    if (OnRenommerDistFav && !oldName.isEmpty())
        OnRenommerDistFav(oldName, newName);
}

QString TProjectDocument::NettoieNomFichier(const QString& fileName)
{
    QString result = fileName;
    bool kept = false;
    // Walking back from the end keeps the last dot or bracket and turns the earlier ones into
    // underscores, stopping at the folder separator: "a.b/x[1].v2.afr" becomes "a.b/x_1__v2.afr".
    for (int i = int(result.size()) - 1; i >= 0; --i) {
        const QChar c = result[i];
        if (c == u'\\' || c == u'/')
            break;
        if (c == u'.' || c == u'[' || c == u']') {
            if (kept)
                result[i] = u'_';
            kept = true;
        }
    }
    return result;
}

QString TProjectDocument::CouleurValeur(uint8_t a, uint8_t b, double value)
{
    // Equality is tested first, so the sign of the value counts only when a and b differ.
    if (a == b)
        return QStringLiteral("clGrayText");
    return value >= 0 ? QStringLiteral("clWindow") : QStringLiteral("$0080FF");
}

void TProjectDocument::AuxiliairesModifies(TDataAuxiliaire& aux)
{
    // The trailing dash is added once: "AB" becomes "AB-", and a second call leaves it alone.
    // Empty fields stay empty.
    auto mark = [](auto& field) {
        const QString text = field.text();
        if (!text.isEmpty() && !text.endsWith(u'-'))
            field.setText(text + u'-');
    };
    mark(aux.AuxiliaireProtDispo);
    mark(aux.AuxiliaireCdeDispo);
    mark(aux.AuxiliaireRlsDispo);
}

int TProjectDocument::NoCirLoc2Gbl(int item) const
{
    // Entry 0 of the list holds no circuit.
    if (item < 1 || item >= int(FCurDistrib.FPCirDist.size()))
        return 0;
    return FCurDistrib.FPCirDist[size_t(item)];
}

} // namespace fer

namespace fer {

// The state outranks the vital kind: 4 or 8 gives ColorNCfEtat, any other non-zero state
// ColorFEtat. Only state 0 goes on to the vital colours, and then only under the listed standards.
uint32_t TProjectDocument::GetCirColor(const TRecCir& rec, uint8_t state, int theme) const
{
    (void)theme;
    const TMainWindowServices* services = MainWindowServices();
    // Must live as long as s, which refers to it when there are no services.
    const TMainWindowServices defaults;
    const TMainWindowServices& s = services ? *services : defaults;
    if (state == 4 || state == 8)
        return s.ColorNCfEtat();
    if (state != 0)
        return s.ColorFEtat();
    // The standards whose vital circuits are drawn in colours of their own.
    static constexpr uint8_t kVitalStandards[] = {104, 107, 110, 119, 120, 121, 228, 229, 230, 231, 232, 233};
    const uint8_t code = FRecCan.DefVar.CODE_NORME;
    if (std::find(std::begin(kVitalStandards), std::end(kVitalStandards), code) != std::end(kVitalStandards)) {
        // The circuit's own kind is the starting value and stays in force when no item is found
        // for TabAmont.
        TTypeVital vital = rec.CirVital.VitalCir;
        // A sub-busbar circuit takes the vital kind of its upstream board.
        if (rec.DataSais.TypRecepteur == 10)
            if (const TIdx* board = const_cast<TProjectDocument*>(this)->TableauxItems().GetIdx(
                    const_cast<TProjectDocument*>(this)->TableauxItems().NoItem(rec.DataSais.TabAmont.text())))
                vital = TTypeVital(board->Distrib.VitalDist);
        if (vital == TTypeVital::tvCritique)
            return s.ColorEtatCritique();
        if (vital == TTypeVital::tvSecurite)
            return s.ColorEtatSecurite();
    }
    return s.ColorEtat();
}

} // namespace fer
