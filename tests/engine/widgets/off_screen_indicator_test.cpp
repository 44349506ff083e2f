#include "engine/widgets/off_screen_indicator.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using testing::ElementsAre;
using OffScreenIndicatorTest = SceneTest;

TEST_F(OffScreenIndicatorTest, MarksEachTargetOnceAndForgetsTheRemovedAndTheDestroyed) {
    const Ref<OffScreenIndicator> markers = Object::Create("Markers")->Add<OffScreenIndicator>();
    const Ref<Object> near = Object::Create("Near");
    const Ref<Object> far = Object::Create("Far");
    const Ref<Object> lost = Object::Create("Lost");
    for (const Ref<Object>& target : {near, far, near, lost, Ref<Object>()}) markers->AddIndicator(target);
    EXPECT_THAT(markers->targets(), ElementsAre(near, far, lost));

    markers->RemoveIndicator(near);
    DestroyNow(lost);
    markers->RemoveIndicator(Object::Create("Stranger"));
    EXPECT_THAT(markers->targets(), ElementsAre(far));
}

}  // namespace
}  // namespace tessera
