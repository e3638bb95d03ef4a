#include "catalogues/catalogue_files.h"

#include "services/folders.h"
#include "services/main_window_services.h"

#include "catalogues/fic_const.h"

#include <QDir>
#include <QFileInfo>

namespace fer {

namespace {

// Kinds whose companion is the switch file and whose code comes from it.
bool IsSwitchFuseKind(uint8_t protLoc)
{
    switch (protLoc) {
    case 7:
    case 16:
    case 18:
    case 19:
    case 20: return true;
    default: return false;
    }
}

// Kinds that have a companion file: the switch-fuse kinds and kind 6.
bool HasCompanion(uint8_t protLoc) { return protLoc == 6 || IsSwitchFuseKind(protLoc); }

} // namespace

TCatalogueFiles::TCatalogueFiles(QString baseFolder, const TFicConst* ficConst, TCatalogueMessage message)
    : FBaseFolder(std::move(baseFolder)), FFicConst(ficConst), FMessage(std::move(message))
{}

TCatalogueFiles::TCatalogueFiles(const TFicConst* ficConst, TCatalogueMessage message)
    : FFicConst(ficConst), FMessage(std::move(message))
{}

QString TCatalogueFiles::BaseFolder() const
{
    if (!FBaseFolder.isEmpty())
        return FBaseFolder;
    if (const TMainWindowServices* main = MainWindowServices())
        return main->GetRepBase();
    return Folders().GetRepBase();
}

bool TCatalogueFiles::IsPlainFileName(const QString& name)
{
    if (name.isEmpty() || name == u"." || name.contains(u".."))
        return false;
    for (const QChar c : name)
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 32)
            return false;
    return true;
}

bool TCatalogueFiles::IsPresent(const QString& fileName) const
{
    const QString base = BaseFolder();
    if (!IsPlainFileName(fileName) || base.isEmpty())
        return false;
    const QDir dir(base);
    QFileInfo info(dir.filePath(fileName));
    if (!info.exists()) {
        // Stored names come from a system whose file names ignore letter case.
        const QStringList names = dir.entryList(QDir::Files | QDir::Hidden);
        info = QFileInfo();
        for (const QString& entry : names)
            if (entry.compare(fileName, Qt::CaseInsensitive) == 0) {
                info = QFileInfo(dir.filePath(entry));
                break;
            }
    }
    return info.exists() && info.isFile() && info.size() > 0;
}

QString TCatalogueFiles::MissingFileMessage(const QString& fileName)
{
    return QStringLiteral("Fichier %1 vide ou inexistant.\rChoisissez un autre fichier (S16)").arg(fileName);
}

void TCatalogueFiles::MajFicConst(const TNameCons& nc, uint8_t protLoc, QString& ficConstLoc, bool choixInter,
                                  QString* companion) const
{
    ficConstLoc.clear();
    if (companion)
        companion->clear();
    if (protLoc == 0 || protLoc == 15)
        return;

    QString comp;
    auto switchOr = [&](const auto& other) {
        comp = nc.IntFichier.text();
        return choixInter ? comp : other.text();
    };
    switch (protLoc) {
    case 1:
    case 17: ficConstLoc = nc.DisFichier.text(); break;
    case 2:
    case 3:
    case 4: ficConstLoc = nc.PdjFichier.text(); break;
    case 5: ficConstLoc = nc.PdmFichier.text(); break;
    case 6:
        ficConstLoc = nc.dMAFichier.text();
        comp = nc.dThFichier.text();
        break;
    case 7: ficConstLoc = switchOr(nc.FusFichier); break;
    case 8: ficConstLoc = nc.aMtFichier.text(); break;
    case 9: ficConstLoc = nc.g1TFichier.text(); break;
    case 10: ficConstLoc = nc.dMAFichier.text(); break;
    case 11: ficConstLoc = nc.IntFichier.text(); break;
    case 12: ficConstLoc = nc.SecFichier.text(); break;
    case 13: ficConstLoc = nc.ConFichier.text(); break;
    case 16: ficConstLoc = switchOr(nc.FaMFichier); break;
    case 18: ficConstLoc = switchOr(nc.FaRFichier); break;
    case 19: ficConstLoc = switchOr(nc.FgRFichier); break;
    case 20: ficConstLoc = switchOr(nc.FgSFichier); break;
    default: break;
    }
    ficConstLoc.truncate(25);
    comp.truncate(25);

    bool companionPresent = true;
    if (HasCompanion(protLoc)) {
        if (!IsPresent(comp)) {
            if (FMessage)
                FMessage(MissingFileMessage(comp), false, 0);
            comp.clear();
            companionPresent = false;
        }
        if (companion)
            *companion = comp;
    }

    bool present = protLoc == 13;
    if (protLoc != 13 && companionPresent)
        present = IsPresent(ficConstLoc);

    const bool checked = (protLoc >= 1 && protLoc <= 11) || (protLoc >= 16 && protLoc <= 20);
    if (checked && !present) {
        if (FMessage)
            FMessage(MissingFileMessage(ficConstLoc), true, 16);
        ficConstLoc.clear();
    }
}

QString TCatalogueFiles::CodeOf(const QString& fileName) const
{
    if (!FFicConst || fileName.isEmpty())
        return {};
    int kind = 0;
    const int index = FFicConst->IndexOf(kind, fileName);
    const TStringListConst* list = FFicConst->GetFilesOfTypeEx(kind);
    const THeaderFicConst* entry = list && index >= 0 ? list->Objects(index) : nullptr;
    return entry ? AnsiBytesText(entry->Header.CodeConstrTKR).left(5) : QString();
}

bool TCatalogueFiles::MajProtCodeConstTKR(uint8_t protLoc, const QString& ficConst, QString& cdeCode, QString& protCode,
                                          const QString* companion) const
{
    const bool equalOnEntry = protCode.compare(cdeCode, Qt::CaseInsensitive) == 0;
    bool changed = false;

    if (!IsSwitchFuseKind(protLoc)) {
        const QString code = CodeOf(ficConst);
        if (protCode != code) {
            protCode = code.left(5);
            changed = true;
        }
    }

    if (companion) {
        const QString code = CodeOf(*companion);
        if (IsSwitchFuseKind(protLoc)) {
            if (protCode.compare(code, Qt::CaseInsensitive) != 0 || !cdeCode.isEmpty()) {
                cdeCode.clear();
                protCode = code.left(5);
                changed = true;
            }
        } else if (cdeCode != code) {
            cdeCode = code.left(5);
            changed = true;
        }
    } else if (equalOnEntry) {
        cdeCode = protCode;
    }
    return changed;
}

void TCatalogueFiles::MajCanaCodeConstTKR(const QString& ficConstKan, QString& canaCode) const
{
    if (!FFicConst)
        return;
    int kind;
    if (ficConstKan.endsWith(u".kan", Qt::CaseInsensitive))
        kind = TFicConst::IndexOfProt(27, false);
    else if (ficConstKan.endsWith(u".kas", Qt::CaseInsensitive))
        kind = TFicConst::IndexOfProt(32, false);
    else
        return;
    const TStringListConst* list = FFicConst->GetFilesOfTypeEx(kind);
    if (!list)
        return;
    const int index = FFicConst->IndexOf(kind, ficConstKan);
    if (const THeaderFicConst* entry = index >= 0 ? list->Objects(index) : nullptr)
        canaCode = AnsiBytesText(entry->Header.CodeConstrTKR).left(5);
}

} // namespace fer
