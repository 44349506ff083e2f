/*
 * Finds out which widget or screen shares its object and writes the current language's words into
 * it. LoadKey runs on creation, again when XLocalization changes the language, and from LoadAll.
 * Word passes the object along with the key, and that is what registers it for the later refills.
 */
#include "game/ui/localization/x_localize.h"

#include "engine/assets/texture.h"
#include "engine/scene/find.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/text/text.h"
#include "game/levels/result/result_screen_controller.h"
#include "game/services/rate_us_manager.h"
#include "game/ui/localization/x_localization.h"
#include "game/ui/menu/daily_reward_manager.h"

namespace tessera {
namespace {

// How many numbered words each screen takes: with 5, Key is followed by 0 to 4. LoadKey and Keys
// share these counts.
constexpr int kRateUsWords = 5;
constexpr int kCalendarWords = 3;
constexpr int kResultWords = 3;

}  // namespace

void XLocalize::Describe(Type<XLocalize>& type) {
    type.Field("Key", &XLocalize::Key);
    type.State("filePath", &XLocalize::filePath);
    type.Method("LoadKey", &XLocalize::LoadKey);
}
TESSERA_CLASS(XLocalize);

std::string XLocalize::Word(const std::string& key) const {
    return XLocalization::Get(object(), key);
}

void XLocalize::FillWords(std::vector<std::string>& words, int count) {
    filePath = Word("FilePath");
    // Lengthens a short list but does not cut a longer one, whose further entries stay as they
    // are.
    if (Size(words) < count) words.resize(count);
    for (int i = 0; i < count; ++i) words[i] = Word(Key + std::to_string(i));
}

// The first match wins, so an object with both a Text and an Image gets just its text. Keys tests
// in the same order, and the two must change together.
void XLocalize::LoadKey() {
    if (const Ref<Text> text = Get<Text>()) {
        text->text = Word(Key);
    } else if (const Ref<RateUsManager> rateUs = Get<RateUsManager>()) {
        FillWords(rateUs->messageText, kRateUsWords);
    } else if (const Ref<DailyRewardManager> calendar = Get<DailyRewardManager>()) {
        FillWords(calendar->dailyWords, kCalendarWords);
    } else if (const Ref<ResultScreenController> result = Get<ResultScreenController>()) {
        FillWords(result->dynamicText, kResultWords);
    } else if (const Ref<Image> image = Get<Image>()) {
        filePath = Word("FilePath");
        // Nothing is put between the two parts, so the word for "FilePath" must end with any
        // separator it needs. Where a word is missing, its key takes its place in the name.
        const std::string name = filePath + Word(Key);
        // A name without a texture empties the picture, so the former language's image does not
        // linger.
        image->texture = Assets::Exists<Texture>(name) ? Assets::Load<Texture>(name) : nullptr;
    }
}

std::vector<std::string> XLocalize::Keys() const {
    int words = 0;
    if (Get<Text>()) {
        return {Key};
    } else if (Get<RateUsManager>()) {
        words = kRateUsWords;
    } else if (Get<DailyRewardManager>()) {
        words = kCalendarWords;
    } else if (Get<ResultScreenController>()) {
        words = kResultWords;
    } else if (Get<Image>()) {
        return {"FilePath", Key};
    } else {
        return {};
    }
    std::vector<std::string> keys = {"FilePath"};
    for (int i = 0; i < words; ++i) keys.push_back(Key + std::to_string(i));
    return keys;
}

void XLocalize::LoadAll() {
    for (const Ref<XLocalize>& localize : Find::AllByType<XLocalize>(Search::All)) {
        if (localize) localize->LoadKey();
    }
}

}  // namespace tessera
