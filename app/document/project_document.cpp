#include "document/project_document.h"

#include "helpers/localized_texts.h"

namespace fer {

TProjectDocument::TProjectDocument(QObject* parent) : QObject(parent) {}

TProjectDocument::~TProjectDocument() = default;

QWidget& TProjectDocument::ViewParent()
{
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
    if (a == b)
        return QStringLiteral("clGrayText");
    return value >= 0 ? QStringLiteral("clWindow") : QStringLiteral("$0080FF");
}

void TProjectDocument::AuxiliairesModifies(TDataAuxiliaire& aux)
{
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
