#pragma once

#include <string>

namespace tessera {

/// The build-version code, which reports and feedback mails quote.
class ReadLoadBVC {
public:
    /// "0" until the first scene has loaded, and in a build without the resource.
    static const std::string& BVC();
    /// The engine calls this; it acts once in a run.
    static void LoadBVC();
};

}  // namespace tessera
