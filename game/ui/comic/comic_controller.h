#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tessera {

class Animator;
class AudioSource;
class UIManager;

/// The story before the first mission, page by page and panel by panel; then the village.
class ComicController : public Component {
public:
    Ref<UIManager> UI;
    Ref<Animator> animator;
    /// Seconds that each panel stands before the next joins it.
    float m_TimeBetweenSlides = 2;
    Ref<AudioSource> m_Music;
    /// One for each of `m_Comics`, written into its first text.
    std::vector<std::string> texts;
    /// The frames that close as each page ends.
    std::vector<Ref<Object>> m_Comics;
    /// The pages, each holding its panels as children in the order that they appear.
    std::vector<Ref<Object>> m_ComicImages;

    static void Describe(Type<ComicController>& type);

private:
    void OnEnable() override;

    Routine ShowPages();
    void WriteTexts() const;
};

}  // namespace tessera
