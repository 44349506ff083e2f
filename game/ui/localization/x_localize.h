#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tessera {

/// Fills its object from the current language by `Key`: a text with the word itself; a picture with the image that the
/// language keeps under that name; the rate-us pop-up, the reward calendar and the result screen with their few words,
/// under `Key` followed by a digit.
class XLocalize : public Component {
public:
    std::string Key;
    /// Where the language keeps its images: its word for "FilePath".
    std::string filePath;

    static void Describe(Type<XLocalize>& type);

    void LoadKey();
    /// The keys that `LoadKey` looks up for its object, in order; none for an object that it cannot fill.
    std::vector<std::string> Keys() const;
    /// Refills every one in the open scenes, hidden ones too.
    static void LoadAll();

private:
    void OnCreate() override { LoadKey(); }

    std::string Word(const std::string& key) const;
    /// `count` words under `Key` and a digit from 0.
    void FillWords(std::vector<std::string>& words, int count);
};

}  // namespace tessera
