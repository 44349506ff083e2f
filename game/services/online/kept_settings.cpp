/*
 * Chooses between downloaded, kept and built-in settings by trying the texts on the caller's
 * reader, from the newest source to the last resort.
 */
#include "game/services/online/kept_settings.h"

#include "engine/assets/asset.h"
#include "engine/base/log.h"
#include "engine/base/paths.h"
#include "engine/storage/data_files.h"

namespace tessera {

std::string KeptSettings::CopyPath() const {
    return Paths::DataFile(copyFile).string();
}

void KeptSettings::UseNew(const std::string& text, const Reader& read) const {
    // An error page or a cut-off reply must not replace the last good settings.
    if (!text.empty() && read(text)) {
        // Written only after the reader has taken the text, so an unreadable download never
        // replaces the copy.
        DataFiles::Write(copyFile, text);
        return;
    }
    // An empty text means that nothing came, which needs no warning.
    if (!text.empty()) Log::Warning("The {} that came cannot be read; keeping the last", what);
    UseCurrent(read);
}

void KeptSettings::UseCurrent(const Reader& read, const Reader& readBuiltIn) const {
    if (const std::optional<std::string> copy = DataFiles::Read(copyFile)) {
        if (read(*copy)) return;
        Log::Warning("The copy of the {} cannot be read; using the built-in ones", what);
    }
    // Without a built-in file the reader gets an empty text. Its answer is not looked at, as there
    // is nothing further to try.
    const std::string builtIn = Assets::HasFile(builtInFile) ? Assets::ReadText(builtInFile) : "";
    (readBuiltIn ? readBuiltIn : read)(builtIn);
}

}  // namespace tessera
