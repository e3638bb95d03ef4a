#include "catalogues/fic_const.h"

namespace fer {

int TFicConst::AddKind(const QString& extension)
{
    FKinds.push_back({extension, {}});
    return int(FKinds.size()) - 1;
}

int TFicConst::AddFile(int kind, const QString& fileName, const QString& codeConstTKR)
{
    if (!HasKind(kind))
        return -1;
    FKinds[kind].Files.push_back({fileName, codeConstTKR.left(5)});
    return int(FKinds[kind].Files.size()) - 1;
}

int TFicConst::KindOfFile(const QString& fileName) const
{
    const int dot = fileName.lastIndexOf(u'.');
    if (dot < 0)
        return -1;
    const QString ext = fileName.mid(dot);
    for (int k = 0; k < int(FKinds.size()); ++k)
        if (ext.compare(FKinds[k].Extension, Qt::CaseInsensitive) == 0)
            return k;
    return -1;
}

int TFicConst::IndexOf(int& kind, const QString& fileName) const
{
    if (kind < 0)
        kind = KindOfFile(fileName);
    if (!HasKind(kind) || fileName.isEmpty())
        return -1;
    const auto& files = FKinds[kind].Files;
    for (int i = 0; i < int(files.size()); ++i)
        if (files[i].FileName.compare(fileName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int TFicConst::IndexOfProt(int protKind) const
{
    for (const auto& [prot, kind] : FProtKinds)
        if (prot == protKind)
            return kind;
    return 0;
}

void TFicConst::SetProtKind(int protKind, int kind)
{
    for (auto& entry : FProtKinds)
        if (entry.first == protKind) {
            entry.second = kind;
            return;
        }
    FProtKinds.emplace_back(protKind, kind);
}

const TFicConstEntry* TFicConst::Entry(int kind, int index) const
{
    if (!HasKind(kind) || index < 0 || index >= int(FKinds[kind].Files.size()))
        return nullptr;
    return &FKinds[kind].Files[index];
}

} // namespace fer
