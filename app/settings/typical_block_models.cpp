#include "settings/typical_block_models.h"

#include "document/typical_block_list.h"
#include "helpers/message_dialogs.h"
#include "helpers/rec_array.h"
#include "records/rec_cir.h"
#include "records/tt_rec.h"

namespace fer {

void TBlocNameModel::FirstInit(const QString& reference, const QString& designation, const QString& infos)
{
    SetName(reference);
    SetDesignation(designation);
    SetInfos(infos);
    FBlockIndex = FBlocks.ExistSchmTyp(reference);
}

bool TBlocNameModel::CanClose(bool ok) const
{
    if (!ok)
        return true;
    if (FName.trimmed().isEmpty())
        return false;
    const int other = FBlocks.ExistSchmTyp(FName.trimmed());
    if (other > 0 && other != FBlockIndex) {
        MessageDlgEx(QStringLiteral("Le schéma '%1' type existe déjà dans la liste (C94)").arg(FName.trimmed()),
                     mtWarning, mbOK | mbHelp, 294);
        return false;
    }
    return true;
}

TBlockDrawing TBlockDrawing::FromBlock(const TCirArray& block)
{
    TBlockDrawing d;
    for (int i = 0; i < block.Count(); ++i) {
        const TTRec rec = block.Items(i);
        if (rec.DebR.tRec < 1 || rec.DebR.tRec > 12)
            continue;
        const TRecCir cir = rec.as<TRecCir>();
        TColumn column{};
        for (int k = 0; k < 10; ++k)
            column[size_t(k)] = cir.DataUnif.Symboles[k];
        d.Columns.push_back(column);
    }
    return d;
}

QStringList BlockDesignations(const TListSchmType& blocks)
{
    QStringList out;
    for (int i = 1; i <= blocks.Count(); ++i)
        out << blocks.GetIdx(i)->Sch.Designation.text();
    return out;
}

} // namespace fer
