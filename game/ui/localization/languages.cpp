/*
 * Turns the device's language, or the one set in the scene, into a name such as "Spanish (ES)"
 * that picks the text of words, and lets a drop-down change it later. Languages keeps the choice
 * both as an enum value and as a row number, and SetLanguage writes the two before it hands the
 * name to XLocalization. LanguageDropDown reaches it through Languages::instance, so a Languages
 * must exist by the drop-down's first frame; without one the list is left as it is.
 */
#include "game/ui/localization/languages.h"

#include "engine/base/log.h"
#include "engine/host/application.h"
#include "engine/online/analytics.h"
#include "engine/widgets/controls/drop_down.h"
#include "game/ui/localization/x_localization.h"
#include "game/ui/localization/x_localize.h"

namespace tessera {
namespace {

// Fills the drop-down row by row, and OnValueChange casts a row straight back to the enum, so the
// order here must be that of the enum: row 2 is SPANISH in both.
constexpr AvailableLanguages kAll[] = {AvailableLanguages::ENGLISH, AvailableLanguages::PORTUGUESE,
                                       AvailableLanguages::SPANISH, AvailableLanguages::RUSSIAN};

// A device language outside the three cases falls back to English.
AvailableLanguages Of(DeviceLanguage language) {
    switch (language) {
        case DeviceLanguage::Portuguese: return AvailableLanguages::PORTUGUESE;
        case DeviceLanguage::Spanish: return AvailableLanguages::SPANISH;
        case DeviceLanguage::Russian: return AvailableLanguages::RUSSIAN;
        default: return AvailableLanguages::ENGLISH;
    }
}

}  // namespace

// XLocalization puts this name into a path: with the default folder, "Spanish (ES)" leads to
// "Localization/Spanish (ES).txt". A string changed here needs its resource renamed to match.
std::string_view LanguageName(AvailableLanguages language) {
    switch (language) {
        case AvailableLanguages::ENGLISH: return "English (US)";
        case AvailableLanguages::PORTUGUESE: return "Portuguese (BR)";
        case AvailableLanguages::SPANISH: return "Spanish (ES)";
        case AvailableLanguages::RUSSIAN: return "Russian (RUS)";
    }
    return {};
}

void Languages::Describe(Type<Languages>& type) {
    type.Field("languageSelected", &Languages::languageSelected).Field("isAuto", &Languages::isAuto);
    type.State("selectedIndex", &Languages::selectedIndex);
    type.Method("SetLanguage", &Languages::SetLanguage);
}
TESSERA_CLASS(Languages);

void Languages::OnCreate() {
    if (instance && instance != *this) {
        // A second one goes, but still applies its own choice first.
        Destroy(object());
    } else {
        instance = *this;
        object().KeepAcrossScenes();
    }
    Log::Info("[Languages] Init called.");
    // With isAuto the device overrides the languageSelected given by the scene; without it that
    // value is applied as it stands.
    if (isAuto) {
        Log::Info("System language: {}", EnumName(Application::Language()));
        languageSelected = Of(Application::Language());
    }
    selectedIndex = static_cast<int>(languageSelected);
    SetLanguage(languageSelected);
}

void Languages::SetLanguage(AvailableLanguages language) {
    languageSelected = language;
    selectedIndex = static_cast<int>(language);
    const std::string_view name = LanguageName(language);
    // An empty name belongs to no language, so the words in use stay.
    if (!name.empty()) XLocalization::SetLanguage(std::string(name));
    Log::Info("[Languages] Language set to: {}", XLocalization::language());
}

void LanguageDropDown::Describe(Type<LanguageDropDown>& type) {
    type.State("LanguageList", &LanguageDropDown::LanguageList);
    type.Method("OnValueChange", &LanguageDropDown::OnValueChange)
        .Method("SendAnalytics", &LanguageDropDown::SendAnalytics);
}
TESSERA_CLASS(LanguageDropDown);

void LanguageDropDown::OnFirstFrame() {
    if (!Languages::instance) return;
    LanguageList = Get<DropDown>();
    if (!LanguageList) return;
    LanguageList->options.clear();
    for (const AvailableLanguages language : kAll) LanguageList->options.emplace_back(EnumName(language));
    // The rows must be in place before one of them is selected.
    LanguageList->SetValue(Languages::instance->selectedIndex);
}

void LanguageDropDown::OnValueChange() {
    if (!Languages::instance || !LanguageList) return;
    Languages::instance->SetLanguage(static_cast<AvailableLanguages>(LanguageList->value()));
    // SetLanguage has refilled the objects that looked a key up before; this pass also reaches
    // those in the open scenes that have not yet done so.
    XLocalize::LoadAll();
}

void LanguageDropDown::SendAnalytics() {
    if (!Languages::instance || !LanguageList) return;
    // The index comes from Languages, not from the drop-down, so a new choice must have passed
    // through OnValueChange before it is reported.
    const int index = Languages::instance->selectedIndex;
    const std::string option = index >= 0 && index < Size(LanguageList->options) ? LanguageList->options[index] : "";
    Analytics::Send("ChangeLanguageFromMenu", {{"Language", option}});
    Log::Info("Analytics event sent: Change Language, {}", option);
}

}  // namespace tessera
