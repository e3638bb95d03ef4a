// The picture commands when each column keeps its own picture in its
// circuit's record (`TRecCir.Img`, bit 1 of `DataUnif.WfStPage`), the column
// mirroring it: inserted or replaced, deleted and copied, each change one
// undo step.
#include "boarddiagram/image_commands.h"

#include "document/project_document.h"
#include "editing/current_distrib_ops.h"

#include <QFileInfo>
#include <cstring>
#include <optional>

namespace fer {

namespace {

constexpr uint8_t kWfImage = 0x02;

} // namespace

bool TImageCommands::insertIntoRecord(TRecCir& rec, int col, int row, QString& file, bool showDialog, bool replace,
                                      const std::function<void(const TRecCir&)>& write)
{
    const auto abs = [this](const QString& f) { return m_host.AbsolutePath ? m_host.AbsolutePath(f) : f; };
    const QString current = rec.Img.FileName.text();
    const bool hadImage = !current.isEmpty();
    // 2-3. A picture already there is replaced after a question, unless the
    // file is the same one or the replacement is forced.
    if (hadImage && !replace) {
        const bool same = !file.isEmpty() && abs(current).compare(abs(file), Qt::CaseInsensitive) == 0;
        if (!same) {
            QString question = QStringLiteral("Le circuit %1 contient déjà le schéma annexe %2.\n\rVoulez-vous remplacer le schéma")
                                   .arg(rec.DataSais.RepCir.text(), QFileInfo(current).fileName());
            if (!file.isEmpty())
                question += QStringLiteral(" par %1").arg(QFileInfo(file).fileName());
            if (!m_host.Confirm || !m_host.Confirm(question))
                return false;
        }
    }
    // 4. The file dialog, from the file given (else the current one) and its folder.
    if (showDialog) {
        const QString initial = abs(file.isEmpty() ? current : file);
        QString folder = initial.isEmpty() ? QString() : QFileInfo(initial).absolutePath();
        if (folder.isEmpty())
            folder = m_host.UserFolder;
        file = m_host.ChoosePicture ? m_host.ChoosePicture(initial, folder) : QString();
        if (file.isEmpty()) {
            m_cancelled = true;
            return false;
        }
    }
    if (file.isEmpty())
        return false;
    // 5. One undo step, closed on every path.
    std::optional<TEditStep> step;
    step.emplace(m_model.Doc, hadImage ? QStringLiteral("Modification schéma annexe")
                                       : QStringLiteral("Insérer schéma annexe"));
    // 6. Proportions; a new picture, or one that now keeps its proportions,
    // takes the default place and scales.
    const QString absolute = abs(file);
    const bool keeps = KeepsProportions(absolute);
    TInsertImg& img = rec.Img;
    if (!hadImage || (!img.Proportional && keeps)) {
        img.x0 = m_host.Defaults.x0;
        img.y0 = DefaultY0(row);
        img.ProportionX = m_host.Defaults.xCoef;
        img.ProportionY = keeps ? m_host.Defaults.xCoef : m_host.Defaults.yCoef;
    }
    img.Proportional = keeps;
    img.FileName.setText((m_host.RelativePath ? m_host.RelativePath(absolute) : absolute).left(260));
    if (img.FileName.isEmpty())
        rec.DataUnif.WfStPage &= uint8_t(~kWfImage);
    else
        rec.DataUnif.WfStPage |= kWfImage;
    // 7. The circuit written.
    write(rec);
    // 8. The column shows the new picture, read again at its next paint.
    if (col >= 1 && col <= m_model.SymbScr.Count()) {
        if (Selected == col)
            Selected = -1;
        TUserData& column = m_model.SymbScr.At(col - 1);
        if (img.FileName.isEmpty())
            column.IsTxt &= uint16_t(~kTxtImage);
        else
            column.IsTxt |= kTxtImage;
        column.Image = img;
        column.Bmp.reset();
        column.IsLoaded = false;
    }
    return true;
}

bool TImageCommands::deleteColumnImage()
{
    const int col = Selected;
    if (columnLocked(col))
        return false;
    TRecCir rec{};
    if (m_model.GetCurrentCir(col, rec) != 0)
        return false;
    {
        TEditStep step(m_model.Doc, QStringLiteral("Suppression schéma annexe"));
        std::memset(&rec.Img, 0, sizeof rec.Img);
        rec.DataUnif.WfStPage &= uint8_t(~kWfImage);
        m_model.SetCurrentCir(col, rec);
        TUserData& column = m_model.SymbScr.At(col - 1);
        column.IsTxt &= uint16_t(~kTxtImage);
        column.Image = rec.Img;
        column.Bmp.reset();
        Selected = -1;
    }
    return true;
}

QByteArray TImageCommands::copyColumnImage() const
{
    if (Selected < 1 || Selected > m_model.SymbScr.Count())
        return {};
    const TInsertImg& img = m_model.SymbScr.At(Selected - 1).Image;
    if (img.FileName.isEmpty())
        return {};
    return QByteArray(reinterpret_cast<const char*>(&img), sizeof img);
}

bool TImageCommands::ApplyColumnProperties(int col, const TPropSchemaModel& edited)
{
    TRecCir rec{};
    if (col < 1 || col > m_model.SymbScr.Count() || m_model.GetCurrentCir(col, rec) != 0 ||
        rec.Img.FileName.isEmpty())
        return false;
    TEditStep step(m_model.Doc, QStringLiteral("Modification schéma annexe"));
    rec.Img = edited.Apply(rec.Img);
    m_model.SetCurrentCir(col, rec);
    m_model.SymbScr.At(col - 1).Image = rec.Img;
    return true;
}

} // namespace fer
