// The main window's typical-block file, as the project windows ask for it,
// and the command that removes a block from it.
#include "mainwindow/block_schema.h"
#include "mainwindow/main_window.h"
#include "mainwindow/typical_block_index.h"

#include "boarddiagram/diagram_thumbnails.h"
#include "circuits/style_chooser_project.h"
#include "circuits/style_list.h"
#include "circuits/style_service.h"
#include "document/typical_block_list.h"
#include "editing/circuit_insertion.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_window.h"
#include "projectwindow/tool_windows.h"

namespace fer {

namespace {

// What a block read into the active project takes from it.
TBlockTarget TargetOf(TMDIChild& doc, TEditStyles& styles)
{
    TBlockTarget target;
    target.PECondT = doc.FOptCalc.OptCalcCab.PECondT;
    target.NbCabPE = doc.FOptCalc.OptCalcCab.NbCabPE;
    target.DefaultMdp = doc.FOptGen.OptDefValues.DefaultMdp.text();
    // The closure keeps a reference to styles, so the target must not outlive that object. An
    // unknown name, or a style whose FStyleStd is not set, returns false and leaves peCond and
    // nbPE as the caller set them.
    target.StandardStyle = [&styles](const QString& name, std::uint8_t& peCond, std::uint8_t& nbPE) {
        const TUnStyle* style = styles.Def().StylesListe().GetItemByname(name);
        if (!style || !style->FStyleStd)
            return false;
        peCond = style->FRec.Cable.PECondTC;
        nbPE = style->FRec.Cable.NbCabPEC;
        return true;
    };
    return target;
}

} // namespace

QStringList TMainFerlan5::TypicalBlockNames() const { return m_blocksSchema ? m_blocksSchema->Names() : QStringList(); }

void InstallTypicalBlockIndex()
{
    // The running main window's index, read when asked (none once it is gone).
    StyleChooserProject().TypicalBlocks = []() -> const TListSchmType* {
        // The cast gives null when there is no main window or the services object is of another
        // class. The pointer returned still belongs to the block index, so it is asked for at each
        // use and not kept.
        const auto* main = dynamic_cast<const TMainFerlan5*>(MainWindowServices());
        return main && main->BlocksSchema() ? &main->BlocksSchema()->SchmTyp() : nullptr;
    };
}

bool TMainFerlan5::AddTypicalBlock(const TCirArray& records)
{
    return m_blocksSchema && m_blocksSchema->AddSchmTyp(records);
}

bool TMainFerlan5::DeleteTypicalBlock(int number) { return m_blocksSchema && m_blocksSchema->DelSchmTyp(number); }

bool TMainFerlan5::RenameTypicalBlock(int number) { return m_blocksSchema && m_blocksSchema->RenSchmTyp(number); }

QString TMainFerlan5::DiagramFormat() const { return m_settings.FormatImage; }

void TMainFerlan5::SetDiagramFormat(const QString& value)
{
    // The image filter is derived from the format, so both settings change together here.
    m_settings.FormatImage = value;
    m_settings.ImageFilter = DiagramFilterOf(value);
}

// Without an active project the records are read as stored. With one, the target supplies its
// cable options, default value and standard styles to the reading.
bool TMainFerlan5::ReadTypicalBlock(int number, TCirArray& records) const
{
    if (!m_blocksSchema)
        return false;
    TMDIChild* child = ActiveChild();
    if (!child)
        return m_blocksSchema->ReadSchmTyp(number, records);
    // Declared before the target, whose closure refers to it, and alive until the read returns.
    TEditStyles styles(*child);
    const TBlockTarget target = TargetOf(*child, styles);
    return m_blocksSchema->ReadSchmTyp(number, records, true, &target);
}

int TMainFerlan5::ChooseTypicalBlock() const
{
    if (!m_blocksSchema)
        return -1;
    TMDIChild* child = ActiveChild();
    // The active project's own symbols come first; the program's serve when there is no project or
    // it has none.
    const TSymboles* symbols = child && child->Bibliot() ? child->Bibliot() : m_symboles.get();
    return m_blocksSchema->ChooseSchmTyp(symbols, const_cast<TMainFerlan5*>(this));
}

void TMainFerlan5::ActCirBlockDelExecute()
{
    TMDIChild* child = ActiveChild();
    // Reset before the chooser opens, so it holds even when the choice is cancelled.
    if (child)
        child->CellToDraw = -1;
    const int number = ChooseTypicalBlock();
    // Block numbers start at 1: the -1 of a missing block file and a 0 both end the command
    // without a deletion.
    if (number < 1 || !m_blocksSchema)
        return;
    m_blocksSchema->DelSchmTyp(number);
    // The tool window lists the blocks too, so it is refilled after the deletion. A project
    // without a frame or tool windows skips this.
    if (child)
        if (auto* frame = qobject_cast<TProjectWindow*>(child->parent()))
            if (TToolWindows* tools = frame->ToolWindows())
                tools->InitLPCShemaType();
}

} // namespace fer
