#pragma once
// Version 5.10.1 to 5.11: the calculation options get their cable-route
// file, busbar trunking its second installation method and proximity block;
// the settings file follows. The other records keep their layout.
#include "converters/old_project_file.h"
#include "converters/side_files.h"

#include <memory>

namespace fer {

class TRules5101To511 : public TStepRules {
public:
    explicit TRules5101To511(TConverterContext ctx) : m_ctx(std::move(ctx)) {}
    void OptCalc(TOptCalcul& o) const override;

private:
    TConverterContext m_ctx;
};

std::unique_ptr<TOldProjectFile> MakeFerFile5101(TConverterContext ctx);

bool ConvertCfg5101(QByteArray& image, TCertify& autentic, const TConverterContext& ctx);
bool ReadNormeInfos5101(QIODevice& file, TNormeInfos& out);

} // namespace fer
