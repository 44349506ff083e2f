/*
 * Runs the self-checks that carry values from one object to another, and reports through
 * `IntegrationTestEx`. The two clone checks share `CloneThroughLevelData` and differ in what
 * carries the proxy: the proxy itself, or a holder of the base class. The whole-object and
 * transform checks write a proxy as text, read it back, apply it and then compare the live
 * objects. `TestPastingGameObject` writes no text and asks just whether a paste would be accepted.
 * A check whose references are empty returns without a report.
 */
#include "game/leveldata/level_data_json.h"
#include "game/leveldata/proxies/engine_proxies.h"
#include "game/leveldata/proxy_extensions.h"
#include "game/leveldata/selfcheck/checks.h"
#include "game/leveldata/selfcheck/component_lookup.h"
#include "game/leveldata/selfcheck/fixture_proxies.h"
#include "game/leveldata/selfcheck/integration_test_ex.h"

namespace tessera {
namespace {

/// Copies the source into the fresh carrier `original`, writes it, reads it back and pastes it onto the destination,
/// then copies the pasted component into another fresh carrier from `make`: the check passes when both writings match.
/// `proxyOf` finds the proxy in a carrier, which a read may leave without one.
template <class Carrier, class Make, class FindProxy>
void CloneThroughLevelData(Component& source, Component& destination, LevelDataOptions options, Carrier original,
                           Make make, FindProxy proxyOf) {
    // The carrier must already hold a proxy here, since this call has no null check.
    // `TestCloneGenericComponent` returns before this point when it could not make one.
    proxyOf(original)->CopyComponentValuesIntoProxy(source);
    // The text holds the values as the proxy has them after its own copying step. A proxy that
    // alters values on each copy therefore cannot match: with a growth of 1.3, a walk speed of 4
    // is written as 5.2, pasted as 5.2, and written the second time as 6.76.
    const std::string reference = WriteLevelData(original, options);

    auto read = ReadLevelData<Carrier>(reference, options);
    if (!proxyOf(read)) return;
    proxyOf(read)->PasteProxyValuesIntoComponent(destination);

    // A fresh carrier makes the second text depend on the destination. If `read` were used again,
    // a field that the copy does not fill would keep its value from the text and match without
    // having come from the component.
    Carrier copy = make();
    proxyOf(copy)->CopyComponentValuesIntoProxy(destination);
    IntegrationTestEx::PassIfEqual(reference, WriteLevelData(copy, options));
}

}  // namespace

void TestCloneComponentWithPropertiesProxy::Describe(Type<TestCloneComponentWithPropertiesProxy>& type) {
    type.Field("sourceObject", &TestCloneComponentWithPropertiesProxy::sourceObject);
    type.Field("destinationObject", &TestCloneComponentWithPropertiesProxy::destinationObject);
    type.Field("componentName", &TestCloneComponentWithPropertiesProxy::componentName);
    type.Field("componentIndex", &TestCloneComponentWithPropertiesProxy::componentIndex);
}
TESSERA_CLASS(TestCloneComponentWithPropertiesProxy);

void TestCloneComponentWithPropertiesProxy::OnFirstFrame() {
    const auto [source, destination] =
        ComponentsToClone(sourceObject, destinationObject, componentName, componentIndex);
    // Copying nothing and pasting nowhere would compare two empty proxies, and pass.
    if (!source || !destination) return;

    // The carrier is the proxy itself, so its class is known when reading and no type hint is
    // asked for. The finder returns its address, which is never null.
    CloneThroughLevelData(
        *source, *destination, LevelDataOptions::None, ComponentWithPropertiesProxy(),
        [] { return ComponentWithPropertiesProxy(); }, [](ComponentWithPropertiesProxy& proxy) { return &proxy; });
}

void TestCloneGenericComponent::ComponentProxyHolder::Describe(Type<ComponentProxyHolder>& type) {
    type.Field("proxy", &ComponentProxyHolder::proxy);
}

void TestCloneGenericComponent::Describe(Type<TestCloneGenericComponent>& type) {
    type.Field("sourceObject", &TestCloneGenericComponent::sourceObject);
    type.Field("destinationObject", &TestCloneGenericComponent::destinationObject);
    type.Field("componentName", &TestCloneGenericComponent::componentName);
    type.Field("componentIndex", &TestCloneGenericComponent::componentIndex);
}
TESSERA_CLASS(TestCloneGenericComponent);

Shared<ComponentProxy> TestCloneGenericComponent::CreateProxyObjectFromComponentName() const {
    // A component name of "Spin" asks for the class "SpinProxy".
    return ComponentProxy::Make(componentName + "Proxy");
}

void TestCloneGenericComponent::OnFirstFrame() {
    const auto [source, destination] =
        ComponentsToClone(sourceObject, destinationObject, componentName, componentIndex);
    // The proxy is made before the components are checked, so the warning about a missing class
    // appears even when the source or destination is missing as well.
    ComponentProxyHolder original{CreateProxyObjectFromComponentName()};
    if (!original.proxy) Log::Warning("There is no proxy class for \"{}\"", componentName);
    if (!original.proxy || !source || !destination) return;

    // Held as the base class, the proxy is written with its class, and read back as that class.
    CloneThroughLevelData(
        *source, *destination, LevelDataOptions::TypeHinting, std::move(original),
        [&] { return ComponentProxyHolder{CreateProxyObjectFromComponentName()}; },
        [](const ComponentProxyHolder& holder) { return holder.proxy.get(); });
}

void TestPastingGameObject::Describe(Type<TestPastingGameObject>& type) {
    type.Field("objectToCopy", &TestPastingGameObject::objectToCopy);
    type.Field("objectToPasteOnto", &TestPastingGameObject::objectToPasteOnto);
    type.Field("shouldBeCompatible", &TestPastingGameObject::shouldBeCompatible);
}
TESSERA_CLASS(TestPastingGameObject);

void TestPastingGameObject::OnFirstFrame() {
    if (!objectToCopy || !objectToPasteOnto) return;
    const GameObjectProxy proxy(*objectToCopy);
    // A refused paste is a pass when `shouldBeCompatible` is false, so the check covers both
    // outcomes.
    IntegrationTestEx::PassIfEqual(shouldBeCompatible, proxy.CanPasteOntoGameObject(*objectToPasteOnto));
}

void CopyGameObjectUsingJSON::Describe(Type<CopyGameObjectUsingJSON>& type) {
    type.Field("target", &CopyGameObjectUsingJSON::target).Field("subject", &CopyGameObjectUsingJSON::subject);
}
TESSERA_CLASS(CopyGameObjectUsingJSON);

void CopyGameObjectUsingJSON::OnFirstFrame() {
    if (!target || !subject) return;
    const std::string text = WriteLevelData(GameObjectProxy(*subject), LevelDataOptions::TypeHinting);
    GameObjectExtension::Set(*target, ReadLevelData<GameObjectProxy>(text, LevelDataOptions::TypeHinting));
    // `Matches` makes new proxies from both live objects, so the result depends on what the paste
    // really left on `target` and not just on the text surviving its trip.
    IntegrationTestEx::ReportIfPasses(*subject, *target, GameObjectExtension::Matches(*target, subject.get(), true));
}

void MatchTransforms::Describe(Type<MatchTransforms>& type) {
    type.Field("subject", &MatchTransforms::subject).Field("target", &MatchTransforms::target);
}
TESSERA_CLASS(MatchTransforms);

void MatchTransforms::OnFirstFrame() {
    if (!subject || !target) return;
    const std::string text = WriteLevelData(TransformProxy(*target), LevelDataOptions::None);
    // The empty parent sends `subject` to the scene root with its world placement kept, while the
    // check below compares local placements. `subject` should therefore start at the root or under
    // a parent without any offset, turn or scale: under a parent at x = 10, a target at local x =
    // 2 would leave it at x = 12, and the check would not pass.
    TransformExtension::Set(*subject, ReadLevelData<TransformProxy>(text, LevelDataOptions::None), {});
    IntegrationTestEx::ReportIfPasses(*target, *subject, TransformExtension::Matches(*subject, target.get()));
}

}  // namespace tessera
