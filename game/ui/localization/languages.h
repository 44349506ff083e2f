#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace tessera {

/// The languages that the game speaks. Their numbers are the rows of the settings' drop-down.
enum class AvailableLanguages { ENGLISH, PORTUGUESE, SPANISH, RUSSIAN };

/// The name of the language's words among the resources ("English (US)"); empty for a number out of range.
std::string_view LanguageName(AvailableLanguages language);

/// The language that the game speaks, chosen from the device's or given by the scene. It is not saved: each run
/// starts again from the device. Only the splash holds one, and it lasts the run.
class Languages : public Component {
public:
    static inline Ref<Languages> instance;

    AvailableLanguages languageSelected = AvailableLanguages::ENGLISH;
    /// Follow the device's language.
    bool isAuto = true;
    int selectedIndex = 0;

    static void Describe(Type<Languages>& type);

    void SetLanguage(AvailableLanguages language);

private:
    void OnCreate() override;
};

/// The settings' choice of language, on a drop-down.
class LanguageDropDown : public Component {
public:
    static void Describe(Type<LanguageDropDown>& type);

    void OnValueChange();
    void SendAnalytics();

private:
    void OnFirstFrame() override;

    Ref<class DropDown> LanguageList;
};

}  // namespace tessera
