#include "circuitsheet/catalogue_rows.h"

#include "catalogues/catalogue_files.h"
#include "catalogues/fic_const.h"
#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/protection_rows.h"
#include "document/project_document.h"
#include "services/recent_lists.h"

#include <cstring>
#include <functional>

namespace fer {

namespace {

bool FusibleInterrupteur(int kind) { return kind == 7 || kind == 16 || kind == 18 || kind == 19 || kind == 20; }

QString MakerCode(const QByteArray& bytes)
{
    const int end = bytes.indexOf('\0');
    return QString::fromLatin1(end < 0 ? bytes : bytes.left(end)).trimmed();
}

// The entry of `name` in `list`: its file when it is a bare file name of the
// catalogue folder, else nothing (with the row's text to show instead).
struct TEntreeCatalogue {
    bool Trouvee = false;
    QString Fichier;
    QString Code;
};

TEntreeCatalogue Entree(const TStringListConst& list, const QString& name)
{
    const int index = list.IndexOf(name);
    const THeaderFicConst* entry = index >= 0 ? list.Objects(index) : nullptr;
    if (!entry || !TCatalogueFiles::IsPlainFileName(entry->FileName))
        return {};
    return {true, entry->FileName, MakerCode(entry->Header.CodeConstrTKR).left(5)};
}

void Introuvable(TValidationCatalogue& v, const QString& name, const QString& rowValue, const QStringList& recents)
{
    v.Error = QStringLiteral("Fichier %1 non trouvé").arg(name);
    v.DisplayValue = rowValue.isEmpty() && !recents.isEmpty() ? recents.first() : QString();
}

} // namespace

QStringList CataloguesOfferts(const TStringListConst* list)
{
    if (!list)
        return {};
    QStringList out{QString()};
    for (int i = 0; i < list->Count(); ++i) {
        const THeaderFicConst* entry = list->Objects(i);
        if (entry && TCatalogueFiles::IsPlainFileName(entry->FileName))
            out << list->Strings(i);
    }
    return out;
}

QStringList CataloguesRecents(const TStringListConst* list, const QString& recentName, const QString& actuel)
{
    const QStringList tous = CataloguesOfferts(list);
    if (tous.isEmpty())
        return tous;
    QStringList recents = RecentList(recentName);
    if (!actuel.trimmed().isEmpty())
        recents.prepend(actuel);
    QStringList out{QString()};
    const auto offert = [&tous](const QString& name) {
        for (const QString& t : tous)
            if (!t.isEmpty() && t.compare(name, Qt::CaseInsensitive) == 0)
                return t;
        return QString();
    };
    for (const QString& r : recents)
        if (const QString t = offert(r); !t.isEmpty() && !out.contains(t, Qt::CaseInsensitive))
            out << t;
    return out;
}

TValidationCatalogue ValideConstructeur(TCirFormModel& model, const TStringListConst* list, const QString& text,
                                        const QString& rowValue, const QStringList& recents)
{
    TValidationCatalogue v;
    // 1. The trimmed text.
    v.DisplayValue = text.trimmed();
    if (!model.FInitialized || model.Verrouille() || model.CurDoc.GetModifInterdite())
        return v;
    // 2. The kind must have its list.
    if (!list)
        return v;
    TRecCir& r = model.RecCir;
    const int kind = r.DataSais.ProtBase;
    const QString name = v.DisplayValue;
    QString fichier;
    QString code;
    if (!name.isEmpty()) {
        // 3-4. A name resolves to a file of the list, a bare file name of the
        // catalogue folder; anything else is unknown and changes nothing.
        const TEntreeCatalogue entry = Entree(*list, name);
        if (!entry.Trouvee) {
            Introuvable(v, name, rowValue, recents);
            return v;
        }
        fichier = entry.Fichier;
        code = entry.Code;
        v.Changed = fichier.compare(r.CtrlX1.FicConst.text(), Qt::CaseInsensitive) != 0;
    } else {
        v.Changed = true;
    }
    if (!v.Changed)
        return v;
    // 6. The device is no longer locked; a catalogue is chosen automatically
    // from, no catalogue is out of catalogue.
    TCirResultForc f = r.DataForc;
    f.ProtecForce = false;
    r.DataForc = f;
    const QString ancienCode = r.DataComplement.ProtCodeConstTKR.text();
    r.CtrlX1.FicConst.setText(fichier.left(25));
    QString nouveauCode = ancienCode;
    if (!FusibleInterrupteur(kind))
        nouveauCode = name.isEmpty() ? QString() : code;
    r.CtrlX1.ModeChoixProtec = name.isEmpty() ? 3 : 0;
    if (!FusibleInterrupteur(kind)) {
        // An integrated control device, or a second device of the same maker,
        // follows the protection's maker.
        const bool suit = r.DataComplement.CdeIntegre ||
                          (r.Appareil2Data.Appareil2Present &&
                           r.DataComplement.CdeCodeConstTKR.text().compare(ancienCode, Qt::CaseInsensitive) == 0);
        if (suit)
            r.DataComplement.CdeCodeConstTKR.setText(nouveauCode.left(5));
        r.DataComplement.ProtCodeConstTKR.setText(nouveauCode.left(5));
    }
    model.EstARecalculer();
    return v;
}

namespace {

// The steps a catalogue row shares: the text trimmed; nothing on a sheet that
// may not change; a name resolved to a catalogue of `list` (an unknown one
// refused, changing nothing); `v.Changed` when the file differs from
// `current` (no name: the catalogue is cleared). False when the row stops.
bool CatalogueChoisi(TCirFormModel& model, const TStringListConst* list, const QString& text,
                     const QString& rowValue, const QStringList& recents, const QString& current,
                     TValidationCatalogue& v, TEntreeCatalogue& entry)
{
    v.DisplayValue = text.trimmed();
    if (!model.FInitialized || model.Verrouille() || model.CurDoc.GetModifInterdite() || !list)
        return false;
    const QString name = v.DisplayValue;
    if (!name.isEmpty()) {
        entry = Entree(*list, name);
        if (!entry.Trouvee) {
            Introuvable(v, name, rowValue, recents);
            return false;
        }
        v.Changed = entry.Fichier.compare(current, Qt::CaseInsensitive) != 0;
    } else {
        v.Changed = true;
    }
    return v.Changed;
}

// The switch and thermal add-on rows: a catalogue of `list` writes its file
// to "FicDth" and its maker's code through `code`.
TValidationCatalogue ValideFicDth(TCirFormModel& model, const TStringListConst* list, const QString& text,
                                  const QString& rowValue, const QStringList& recents,
                                  const std::function<void(TRecCir&, const QString&)>& code)
{
    TValidationCatalogue v;
    TEntreeCatalogue entry;
    if (!CatalogueChoisi(model, list, text, rowValue, recents, model.RecCir.CtrlX1.FicDTH.text(), v, entry))
        return v;
    model.EditField(QStringLiteral("FicDth"), [&entry, &code](TRecCir& r) {
        r.CtrlX1.FicDTH.setText(entry.Fichier.left(25));
        code(r, entry.Code);
    });
    return v;
}

} // namespace

TValidationCatalogue ValideConstructeurInter(TCirFormModel& model, const TStringListConst* list, const QString& text,
                                             const QString& rowValue, const QStringList& recents)
{
    return ValideFicDth(model, list, text, rowValue, recents, [](TRecCir& r, const QString& code) {
        r.DataComplement.ProtCodeConstTKR.setText(code);
        r.DataComplement.CdeCodeConstTKR.setText(code);
    });
}

TValidationCatalogue ValideCatalogueIRVE(TCirFormModel& model, const TStringListConst* list, const QString& text,
                                         const QString& rowValue, const QStringList& recents)
{
    TValidationCatalogue v;
    TEntreeCatalogue entry;
    if (!CatalogueChoisi(model, list, text, rowValue, recents, model.RecCir.BorneIRVE.IrveFichierConst.text(), v,
                         entry)) {
        // This row goes back to its own value first.
        if (!v.Error.isEmpty())
            v.DisplayValue = !rowValue.isEmpty() ? rowValue : recents.value(0);
        return v;
    }
    model.EditField(QStringLiteral("IrveFichierConst"), [&entry](TRecCir& r) {
        std::memset(static_cast<void*>(&r.BorneIRVE), 0, sizeof r.BorneIRVE);
        r.NomRecepteur.clear();
        r.DataSais.Consommation.clear();
        r.ReceptCodeConstTKR.clear();
        r.BorneIRVE.IrveFichierConst.setText(entry.Fichier.left(25));
    });
    return v;
}

QString NomParValeur(const QStringList& lines, const QString& valeur)
{
    for (const QString& line : lines) {
        const int egal = line.indexOf(QLatin1Char('='));
        if (egal >= 0 && line.mid(egal + 1).compare(valeur, Qt::CaseInsensitive) == 0)
            return line.left(egal);
    }
    return {};
}

TValidationCatalogue ValideConstructeurDTH(TCirFormModel& model, const TStringListConst* list, const QString& text,
                                           const QString& rowValue, const QStringList& recents,
                                           const QStringList& fabricants)
{
    if (model.RecCir.DataSais.ProtBase == 6)
        return ValideFicDth(model, list, text, rowValue, recents, [](TRecCir& r, const QString& code) {
            r.DataComplement.CdeCodeConstTKR.setText(code);
        });
    TValidationCatalogue v;
    v.DisplayValue = text.trimmed();
    if (!model.FInitialized || model.Verrouille() || model.CurDoc.GetModifInterdite())
        return v;
    const QString code =
        !fabricants.isEmpty() && !v.DisplayValue.isEmpty() ? NomParValeur(fabricants, v.DisplayValue) : v.DisplayValue;
    v.Changed = true;
    model.EditField(QStringLiteral("CdeCodeConstTKR"), [&code](TRecCir& r) {
        r.DataComplement.CdeCodeConstTKR.setText(code.left(5));
        r.CtrlX1.Contacteur.clear();
    });
    // The device chosen before belongs to another maker.
    TIdArticlesAppareils articles;
    std::memcpy(&articles, &model.RecCir.IdArticlesAppareils, sizeof articles);
    articles[1] = 0;
    SetIdArticlesAppareils(model, articles);
    return v;
}

} // namespace fer
