#pragma once
// The settings file "Pravelo.wpa" of the configuration folder: the version
// header and the default project information, preferences and calculation
// options at the offsets they have in a project file. Usable without a
// window: the project window given to the whole-defaults operations is optional.
// Writes replace the file whole (temporary file and rename); the project
// passwords of the preferences are never written into it.
#include "records/certify.h"
#include "helpers/fer_exceptions.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>

namespace fer {

class TProjectDocument;

// The settings file cannot be read.
class EReadCfg : public EFerError {
public:
    using EFerError::EFerError;
};
// The settings file could not be brought to the current version.
class EConvertCfg : public EFerError {
public:
    using EFerError::EFerError;
};

inline constexpr int32_t kWpaFileSize = 18732;
// The most a settings file is read of: larger ones are refused, never read whole.
inline constexpr qint64 kMaxWpaFileSize = 1024 * 1024;

class TSettingsFile {
public:
    explicit TSettingsFile(QString fileName);
    // "Pravelo.wpa" of the program's configuration folder.
    static QString DefaultFileName();

    // Reads `recSize` bytes at `fSeek` (41, 12105, 16810, 18732, 28110) into
    // `rec`, or with -1 fills `child` from the three default blocks. A missing
    // file raises EReadCfg unless `folder` is given (then false, `rec` untouched).
    bool LoadWPA(int32_t fSeek, int32_t recSize, void* rec, const QString& folder = {}, TProjectDocument* child = nullptr);
    bool LoadWPA(TProjectDocument& child) { return LoadWPA(-1, 0, nullptr, {}, &child); }
    // Writes `recSize` bytes of `rec` at `fSeek`, or with -1 the three blocks of `child`.
    bool StoreWPA(int32_t fSeek, int32_t recSize, const void* rec, const TProjectDocument* child = nullptr);
    bool StoreWPA(const TProjectDocument& child) { return StoreWPA(-1, 0, nullptr, &child); }
    // Brings a settings file image whose header is not current to the current
    // version, step by step; true, or raises EConvertCfg (the image then unchanged).
    bool ConvertCFG(TCertify& autentic, QByteArray& image);
    // Repertoire + "Pravelo_" + the workspace name (characters a file name may not hold become "-") + ".wpa".
    static QString GetWPAName(const QString& repertoire, const QString& user);

    // The conversion question ("Convertir le fichier de configuration v%s en v%s ?"); none: yes.
    std::function<bool(const QString& question)> AskConvert;
    // Data-changing conversion steps of older settings files (version 0: a file
    // of the 16-bit era, without a header); none: the program's (below).
    std::function<bool(int version, int revision, QByteArray& image)> ConvertStep;
    // What the running program installs for every settings file: its question and its steps.
    static void SetDefaultConversion(std::function<bool(const QString& question)> ask,
                                     std::function<bool(int version, int revision, QByteArray& image)> step);

    const QString& FileName() const { return FFileName; }

private:
    QString FFileName;
};

} // namespace fer
