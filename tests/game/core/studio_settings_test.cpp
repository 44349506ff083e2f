#include "game/core/build/studio_settings.h"

#include <gtest/gtest.h>

#include "engine/host/application.h"

namespace tessera {
namespace {

TEST(StudioSettingsTest, AnAppsPageEscapesItsIdAndNeedsBothAStoreAndAnId) {
    StudioSettings studio;
    studio.storeHost = "https://store.example";
    EXPECT_EQ(studio.AppPage("org.tessera.sibling"), "https://store.example/store/apps/details?id=org.tessera.sibling");
    // An id that would end the query or add a field of its own stays one value.
    EXPECT_EQ(studio.AppPage("org.tessera sibling&hl=ru"),
              "https://store.example/store/apps/details?id=org.tessera+sibling%26hl%3Dru");
    EXPECT_EQ(studio.StorePage(), studio.AppPage(Application::Identifier()));
    EXPECT_EQ(studio.AppPage(""), "");

    studio.storeHost.clear();
    EXPECT_EQ(studio.AppPage("org.tessera.sibling"), "");
    EXPECT_EQ(studio.StorePage(), "");
}

}  // namespace
}  // namespace tessera
