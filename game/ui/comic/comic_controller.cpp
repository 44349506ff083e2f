/*
 * Plays the comic on a timer from the moment its object is enabled, then loads the first mission.
 * `OnEnable` clears the pages, starts `ShowPages` and the music, and fills in the texts.
 * `ShowPages` then turns on one page after another and its panels one by one, and sets animator
 * flags at the end of each page. After the last page it hides the comic and resets the panels for
 * another showing.
 */
#include "game/ui/comic/comic_controller.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/widgets/text/text.h"
#include "game/core/locator.h"
#include "game/ui/shell/ui_loading.h"
#include "game/ui/ui_manager.h"

namespace tessera {
namespace {

constexpr const char* kFirstMission = "Level1";
constexpr float kFirstPageDelay = 0.3f;
constexpr float kLastPanelStands = 0.5f;
constexpr float kPageTurn = 1;

void ShowAll(const std::vector<Ref<Object>>& objects, bool shown) {
    for (const Ref<Object>& each : objects) {
        if (each) each->SetActive(shown);
    }
}

}  // namespace

void ComicController::Describe(Type<ComicController>& type) {
    type.Field("UI", &ComicController::UI)
        .Field("m_TimeBetweenSlides", &ComicController::m_TimeBetweenSlides)
        .Field("m_Music", &ComicController::m_Music)
        .Field("texts", &ComicController::texts)
        .Field("m_Comics", &ComicController::m_Comics)
        .Field("m_ComicImages", &ComicController::m_ComicImages)
        .State("animator", &ComicController::animator);
}
TESSERA_CLASS(ComicController);

void ComicController::OnEnable() {
    if (!UI) UI = Locator::Get<UIManager>();
    ShowAll(m_ComicImages, false);
    StartRoutine("ShowPages", ShowPages());
    if (m_Music) m_Music->Play();
    // Early enough although the routine has been started: `ShowPages` first looks at the animator
    // after several waits.
    animator = Get<Animator>();
    WriteTexts();
}

void ComicController::WriteTexts() const {
    // Stops at the shorter list: with three frames and two texts, the third frame keeps the text
    // it has.
    for (std::size_t i = 0; i < m_Comics.size() && i < texts.size(); ++i) {
        if (!m_Comics[i]) continue;
        if (const Ref<Text> text = m_Comics[i]->GetBelow<Text>(Search::All)) text->text = texts[i];
    }
}

Routine ComicController::ShowPages() {
    co_await Seconds(kFirstPageDelay);
    // Walks over a copy, because the routine waits inside the loop and a change to the list
    // meanwhile would invalidate the iteration. The panels below are copied for the same reason.
    for (const Ref<Object>& page : std::vector(m_ComicImages)) {
        if (!page) continue;
        page->SetActive(true);
        for (const Ref<Object>& panel : std::vector(page->children())) {
            if (panel) panel->SetActive(true);
            // Waits even for a missing panel. At the default of 2 seconds, a page of three panels
            // takes 3 × 2 + 0.5 + 1 = 7.5 seconds.
            co_await Seconds(m_TimeBetweenSlides);
        }
        co_await Seconds(kLastPanelStands);
        // Goes through all the frames at the end of every page, not just those of the page now
        // closing.
        for (const Ref<Object>& frame : m_Comics) {
            if (const Ref<Animator> closing = frame ? frame->Get<Animator>() : Ref<Animator>()) {
                closing->SetBool("endFrame", true);
            }
        }
        if (animator) animator->SetBool("endComics", true);
        co_await Seconds(kPageTurn);
    }
    // Hiding its own object ends this routine, but only after the rest of this step.
    object().SetActive(false);
    // `OnEnable` hides the pages but not their panels. Left on, the panels would all appear
    // together with their page next time.
    for (const Ref<Object>& page : m_ComicImages) {
        if (page) ShowAll(page->children(), false);
    }
    if (UI && UI->Loader()) UI->Loader()->LoadAsync(kFirstMission);
}

}  // namespace tessera
